/*
 * Builds the orphaned-files screen as a stack of three pages: a searching page, an empty state and
 * the list. It switches among them whenever the view model reports that its content changed. The
 * constructor wires the toolbar actions and the empty state's button straight to view-model slots.
 * It then reads the title, the page and the toolbar once, so the screen matches the model before
 * any signal arrives. Row actions read their file's path from the view model's rows by row number.
 */
#include "ui/uninstaller/OrphanListScreen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/design/DestructiveAction.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/IndeterminateBar.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/uninstaller/ActionListView.h"
#include "ui/uninstaller/FileListDelegate.h"
#include "ui/uninstaller/RowButton.h"
#include "ui/uninstaller/ToolbarButtonAction.h"
#include "ui/uninstaller/UninstallerStyle.h"
#include "viewmodel/uninstaller/AppFilesPresenter.h"
#include "viewmodel/uninstaller/OrphanListPresenter.h"

namespace sorvane::ui {
namespace {

// Builds the object names listed in the header's note for tests.
QString orphansPart(const char* part) { return QStringLiteral("uninstaller.orphans.") + part; }

}  // namespace

OrphanListScreen::OrphanListScreen(ScreenHost& host, std::unique_ptr<OrphanListViewModel> viewModel,
                                   QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("uninstaller.orphans"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content_ = new QStackedWidget;
    layout->addWidget(content_);

    searching_ = new QWidget;
    searching_->setObjectName(orphansPart("searching"));
    auto* searchingLayout = new QVBoxLayout(searching_);
    searchingLayout->setSpacing(kOrphanList.searchingSpacing);
    searchingLayout->addStretch(1);
    auto* bar = new IndeterminateBar;
    bar->setMaximumWidth(kOrphanList.searchingBarWidth);
    bar->setAccessibleName(OrphanListTexts::scanning());
    searchingLayout->addWidget(bar, 0, Qt::AlignHCenter);
    searchingLayout->addWidget(new QLabel(OrphanListTexts::scanning()), 0, Qt::AlignHCenter);
    searchingLayout->addStretch(1);
    content_->addWidget(searching_);

    // With nothing found, the empty state's button starts a new search through findOrphans.
    empty_ = new EmptyStateView(
        OrphanListTexts::noOrphansTitle(), "checkmark.circle", OrphanListTexts::noOrphans(),
        [this] { viewModel_->findOrphans(); }, OrphanListTexts::scanForOrphans(), Palette::green());
    empty_->setObjectName(orphansPart("empty"));
    content_->addWidget(empty_);
    // makeList sets list_, which showContent later reaches through its parent frame.
    content_->addWidget(makeList());

    OrphanListViewModel& vm = *viewModel_;
    selectAll_ = new QAction(this);
    selectAll_->setObjectName(orphansPart("selectAll"));
    connect(selectAll_, &QAction::triggered, &vm, &OrphanListViewModel::toggleSelectAllOrphans);
    scan_ = new QAction(OrphanListTexts::scanForOrphans(), this);
    scan_->setObjectName(orphansPart("scan"));
    connect(scan_, &QAction::triggered, &vm, &OrphanListViewModel::findOrphans);
    ignore_ = new QAction(this);
    ignore_->setObjectName(orphansPart("ignore"));
    connect(ignore_, &QAction::triggered, &vm, &OrphanListViewModel::ignoreSelectedOrphans);
    remove_ = new ToolbarButtonAction(QString(), Palette::red(), this);
    remove_->setObjectName(orphansPart("remove"));
    connect(remove_, &QAction::triggered, &vm, &OrphanListViewModel::requestOrphanRemoval);
    host.setToolbar({selectAll_, scan_, ignore_, remove_});

    connect(&vm, &OrphanListViewModel::titleChanged, this,
            [this] { this->host().setTitle(viewModel_->title()); });
    connect(&vm, &OrphanListViewModel::contentChanged, this, &OrphanListScreen::showContent);
    connect(&vm, &OrphanListViewModel::toolbarChanged, this, &OrphanListScreen::showToolbar);
    host.setTitle(vm.title());
    showContent();
    showToolbar();
}

OrphanListScreen::~OrphanListScreen() = default;

QWidget* OrphanListScreen::makeList() {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    // With a header side margin of 20 and a row padding of 12, the list sits 8 in, so a row's
    // content starts at 20, in line with the header.
    const int inset = kAppFiles.headerMarginSide - kFileRow.rowPaddingSide;
    layout->setContentsMargins(inset, inset, inset, 0);
    list_ = new ActionListView;
    list_->setObjectName(orphansPart("list"));
    list_->setAccessibleName(OrphanListTexts::orphanedFiles());
    list_->setModel(&viewModel_->rows());
    // The view takes every row's height from a single sizeHint.
    list_->setUniformItemSizes(true);
    // A pink tint, and room for exactly one button, the reveal button. The list is the delegate's
    // parent.
    auto* delegate = new FileListDelegate(Palette::pink(), 1, list_);
    list_->setItemDelegate(delegate);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &OrphanListScreen::showMenu);

    IconButton* reveal =
        makeRowButton(orphansPart("reveal"), "folder", OrphanListTexts::revealInFinder());
    auto* strip = new QWidget;
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(reveal);
    // Any row may show the strip. Its place is the delegate's actions rect for that row, laid out
    // in the list's font and direction, so it lands in the room the delegate left. The last
    // callback builds a list holding revealFileLabel of the row's path.
    list_->setActionStrip(
        strip, [](const QModelIndex&) { return true; },
        [this, delegate](const QRect& row) {
            return delegate->fileRowGeometry(row, list_->font(), list_->layoutDirection()).actions;
        },
        [this](const QModelIndex& row) {
            return QStringList{revealFileLabel(viewModel_->rows().pathAt(row.row()))};
        });
    // The button acts on the list's current action row, not on a captured index; with no action
    // row, actionPath is empty and nothing happens.
    connect(reveal, &QAbstractButton::clicked, this, [this] {
        if (const std::string path = actionPath(); !path.empty()) viewModel_->revealInFinder(path);
    });
    layout->addWidget(list_);
    return frame;
}

std::string OrphanListScreen::actionPath() const {
    const QModelIndex row = list_->actionRow();
    if (!row.isValid()) return {};
    return viewModel_->rows().pathAt(row.row());
}

// For a scroll area the requested position is in viewport coordinates, so both indexAt and
// mapToGlobal go through the viewport; a request off any row opens no menu.
void OrphanListScreen::showMenu(const QPoint& position) {
    const QModelIndex row = list_->indexAt(position);
    if (!row.isValid()) return;
    // The path is captured by value in each action, so the menu acts on that file even if the rows
    // change while it is open.
    const std::string path = viewModel_->rows().pathAt(row.row());
    auto* menu = new QMenu(this);
    // Every request builds a new menu, and WA_DeleteOnClose frees it once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(OrphanListTexts::revealInFinder(), this,
                    [this, path] { viewModel_->revealInFinder(path); });
    menu->addAction(OrphanListTexts::copyPath(), this,
                    [this, path] { viewModel_->copyPathToPasteboard(path); });
    menu->addSeparator();
    menu->addAction(OrphanListTexts::alwaysIgnore(), this,
                    [this, path] { viewModel_->ignoreOrphan(path); });
    QAction* trash = menu->addAction(OrphanListTexts::moveToTrash(), this,
                                     [this, path] { viewModel_->requestRemoval(path); });
    trash->setObjectName(orphansPart("moveToTrash"));
    setDestructive(*trash);
    menu->popup(list_->viewport()->mapToGlobal(position));
}

void OrphanListScreen::showContent() {
    switch (viewModel_->content()) {
        case OrphanListViewModel::Content::searching:
            content_->setCurrentWidget(searching_);
            break;
        case OrphanListViewModel::Content::empty:
            content_->setCurrentWidget(empty_);
            break;
        case OrphanListViewModel::Content::list:
            // The list page is the frame makeList built, reached as the list's parent.
            content_->setCurrentWidget(list_->parentWidget());
            break;
    }
}

// Ignore and Remove share their visibility and enabled state; Scan is never changed here.
void OrphanListScreen::showToolbar() {
    const OrphanListViewModel::Toolbar& toolbar = viewModel_->toolbar();
    selectAll_->setText(toolbar.selectAllTitle);
    selectAll_->setVisible(toolbar.showsSelectAll);
    ignore_->setText(toolbar.ignoreTitle);
    ignore_->setVisible(toolbar.showsSelectionActions);
    ignore_->setEnabled(toolbar.selectionActionsEnabled);
    remove_->setText(toolbar.removeTitle);
    remove_->setVisible(toolbar.showsSelectionActions);
    remove_->setEnabled(toolbar.selectionActionsEnabled);
}

}  // namespace sorvane::ui
