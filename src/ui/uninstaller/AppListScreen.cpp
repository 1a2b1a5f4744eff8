/*
 * Builds the uninstaller screen and keeps it in step with AppListViewModel. The view model's
 * signals choose the list page (loading, table or empty), the chosen row, the Uninstall action and
 * the detail page. The search field, the table's selection, header clicks and the toolbar actions
 * feed input back into the view model. A private table and delegate paint each row with an icon
 * that grows under the pointer and ring the whole current row. showSelection and
 * tableSelectionChanged share showingSelection_, so a selection pushed from the view model is not
 * sent back as the user's choice. resizeEvent sizes the splitter until the user drags its divider.
 */
#include "ui/uninstaller/AppListScreen.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/SearchField.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/TableHeader.h"
#include "ui/design/Theme.h"
#include "ui/uninstaller/AppFilesPane.h"
#include "ui/uninstaller/ToolbarButtonAction.h"
#include "ui/uninstaller/UninstallerStyle.h"

namespace sorvane::ui {
namespace {

// Prefixes a part's name with the screen's object name; for example, "split" gives
// "uninstaller.apps.split".
QString appsPart(const char* part) { return QStringLiteral("uninstaller.apps.") + part; }

// The table's cells: the application's icon, grown while the pointer is over it, beside its
// name; its size in the secondary colour.
class AppCellDelegate final : public QStyledItemDelegate {
public:
    explicit AppCellDelegate(QTableView* table) : QStyledItemDelegate(table), table_(table) {}

    // Every row is the icon's side plus padding above and below, the same height that makeList
    // fixes on the vertical header; the width stays the base class's.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<int>(kAppList.rowIconSide) + 2 * kAppList.rowVerticalPadding);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        // initStyleOption fills the cell's text and icon from the model; they are cleared below so
        // that the style paints only the background and selection.
        initStyleOption(&cell, index);
        // The selection and the alternate rows come from the style; the content is drawn here,
        // and the table rings the whole current row rather than the style a cell.
        cell.text.clear();
        cell.icon = QIcon();
        // Without the focus flag the style draws no per-cell focus frame; AppTable::paintEvent
        // draws its own ring round the row instead.
        cell.state &= ~QStyle::State_HasFocus;
        table_->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, table_);
        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // Six pixels of inset on each side keep the icon and text off the cell's edges.
        const QRect content = option.rect.adjusted(6, 0, -6, 0);
        QRectF text(content);
        if (index.column() == AppTableModel::applicationColumn) {
            const qreal side = kAppList.rowIconSide;
            QRectF icon(content.left(), content.center().y() - side / 2 + 0.5, side, side);
            // The text starts past the icon and its spacing; for a side of 32 and a spacing of 8,
            // it starts 40 pixels into the content.
            text.setLeft(static_cast<int>(content.left() + side + kAppList.rowIconSpacing));
            // Right to left, the icon leads from the right, the name beside it.
            placeRowParts(option.direction, QRectF(content), {&icon, &text});
            // The cursor is read at paint time and mapped into the viewport, the coordinate space
            // of option.rect and of the icon's rect.
            const QPoint pointer = table_->viewport()->mapFromGlobal(QCursor::pos());
            // With reduced motion on, or the pointer outside the viewport or off the icon, the
            // icon stays at its plain side.
            if (!ReduceMotion::enabled() && table_->viewport()->underMouse() &&
                icon.contains(pointer)) {
                // Growing about the saved centre keeps the icon in place; a scale of 1.2 on a
                // 32-pixel side gives 38.4, or 3.2 pixels past each edge.
                const QPointF center = icon.center();
                icon.setSize(icon.size() * kAppList.rowIconHoverScale);
                icon.moveCenter(center);
            }
            index.data(Qt::DecorationRole).value<QIcon>().paint(painter, icon.toRect());
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                     : SystemColors::label(option.palette));
        } else {
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                     : SystemColors::secondaryLabel(option.palette));
        }
        painter->setFont(option.font);
        // The text is cut with an ellipsis at the right to fit the text rect, whose width is
        // rounded to whole pixels.
        const QString shown = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight,
                                                            qRound(text.width()));
        // A name, and a byte count, each in its own direction.
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          drawnInOrder(shown, TextOrder::firstStrong));
        painter->restore();
    }

private:
    QTableView* table_;
};

// The table of applications: one Tab stop whose arrows move the chosen row, the current row ringed
// whole while the keyboard focus is on the table.
class AppTable final : public QTableView {
public:
    // Tab leaves the table instead of moving cell by cell, so the whole table is a single Tab
    // stop.
    AppTable() { setTabKeyNavigation(false); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        const QModelIndex current = currentIndex();
        // The ring is drawn only when there is a current row and the focus is shown as keyboard
        // focus.
        if (!current.isValid() || !showsKeyboardFocus(*this)) return;
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        // The chosen row is filled with the accent.
        strokeFocusRingOnFill(painter, rowRect(current), kFocusRing.cornerRadius, palette());
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        // The ring goes round the whole row, where the view repaints only the current cell.
        for (const QModelIndex& row : {previous, current}) {
            if (row.isValid()) viewport()->update(rowRect(row));
        }
    }

private:
    // A row's rect is the union of its first and last cells, so it spans every column.
    QRect rowRect(const QModelIndex& index) const {
        return visualRect(index.siblingAtColumn(0))
            .united(visualRect(index.siblingAtColumn(model()->columnCount() - 1)));
    }
};

}  // namespace

// Both panes are built before the signals are connected. The current title, list page, selection,
// Uninstall state and detail page are then applied once, because the signals report only later
// changes.
AppListScreen::AppListScreen(ScreenHost& host, std::unique_ptr<AppListViewModel> viewModel,
                             QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("uninstaller.apps"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    split_ = new QSplitter(Qt::Horizontal);
    QSplitter* split = split_;
    split->setObjectName(appsPart("split"));
    // Neither pane can be dragged down to zero width.
    split->setChildrenCollapsible(false);
    split->addWidget(makeList());
    split->addWidget(makeDetail());
    // Only the detail pane takes extra width when the splitter grows.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The first sizes give the files twice the list's width; resizeEvent replaces them until the
    // divider is dragged.
    split->setSizes({kAppList.listIdealWidth, kAppList.listIdealWidth * 2});
    // Once the user has dragged the divider, the width is theirs.
    connect(split, &QSplitter::splitterMoved, this, [this] { dividerMoved_ = true; });
    layout->addWidget(split);

    refresh_ = new QAction(AppListTexts::refresh(), this);
    refresh_->setObjectName(appsPart("refresh"));
    refresh_->setIcon(
        QIcon(symbolPixmap("arrow.clockwise", 16, SystemColors::label(palette()), 2)));
    connect(refresh_, &QAction::triggered, viewModel_.get(),
            &AppListViewModel::reloadInstalledApps);
    // showUninstall later keeps the action's text, enabled state and visibility in step with the
    // view model.
    uninstall_ = new ToolbarButtonAction(viewModel_->uninstall().title, Palette::red(), this);
    uninstall_->setObjectName(appsPart("uninstall"));
    connect(uninstall_, &QAction::triggered, viewModel_.get(),
            &AppListViewModel::uninstallSelectedFiles);
    host.setToolbar({refresh_, uninstall_});

    AppListViewModel& vm = *viewModel_;
    connect(&vm, &AppListViewModel::titleChanged, this,
            [this] { this->host().setTitle(viewModel_->title()); });
    connect(&vm, &AppListViewModel::listContentChanged, this, &AppListScreen::showListContent);
    connect(&vm, &AppListViewModel::selectionChanged, this, &AppListScreen::showSelection);
    connect(&vm, &AppListViewModel::uninstallChanged, this, &AppListScreen::showUninstall);
    // The detail pane shows the files pane only while the files view model has an application, and
    // the placeholder otherwise.
    connect(&vm.files(), &AppFilesViewModel::hasAppChanged, this, [this] {
        detail_->setCurrentWidget(viewModel_->files().hasApp() ? static_cast<QWidget*>(files_)
                                                               : placeholder_);
    });
    host.setTitle(vm.title());
    showListContent();
    showSelection();
    showUninstall();
    detail_->setCurrentWidget(vm.files().hasApp() ? static_cast<QWidget*>(files_) : placeholder_);
}

AppListScreen::~AppListScreen() = default;

QWidget* AppListScreen::makeList() {
    const AppListMetrics& m = kAppList;
    auto* pane = new QWidget;
    // The list pane's width stays between these bounds, whatever the splitter asks for.
    pane->setMinimumWidth(m.listMinimumWidth);
    pane->setMaximumWidth(m.listMaximumWidth);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    search_ = new SearchField(AppListTexts::searchApps(), AppListTexts::searchApps());
    search_->setObjectName(appsPart("search"));
    // Each edit of the search text goes straight to the view model.
    connect(search_, &QLineEdit::textChanged, viewModel_.get(), &AppListViewModel::setSearchText);
    auto* searchFrame = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchFrame);
    searchLayout->setContentsMargins(m.searchMargin, m.searchMargin, m.searchMargin,
                                     m.searchMargin);
    searchLayout->addWidget(search_);
    layout->addWidget(searchFrame);

    // The list stack holds three pages, loading, table and empty; showListContent picks one of
    // them.
    list_ = new QStackedWidget;
    loading_ = new QWidget;
    loading_->setObjectName(appsPart("loading"));
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->setSpacing(m.loadingSpacing);
    loadingLayout->addStretch(1);
    auto* spinner = new ActivityIndicator(ControlSize::regular);
    spinner->setAccessibleName(AppListTexts::loading());
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* loadingText = new QLabel(AppListTexts::loading());
    loadingLayout->addWidget(loadingText, 0, Qt::AlignHCenter);
    loadingLayout->addStretch(1);
    list_->addWidget(loading_);

    table_ = new AppTable;
    table_->setObjectName(appsPart("table"));
    table_->setAccessibleName(AppListTexts::installedApps());
    table_->setModel(&viewModel_->apps());
    table_->setItemDelegate(new AppCellDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only whole single rows are selectable, so tableSelectionChanged sees at most one selected
    // row.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setFrameShape(QFrame::NoFrame);
    table_->setMouseTracking(true);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setHorizontalHeader(new TableHeader(table_));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is fixed to the delegate's sizeHint height, so every row is the same size.
    table_->verticalHeader()->setDefaultSectionSize(static_cast<int>(m.rowIconSide) +
                                                    2 * m.rowVerticalPadding);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(AppTableModel::applicationColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(AppTableModel::sizeColumn, QHeaderView::Fixed);
    // The size column fits "999.99 MB" in the table's font, with 24 pixels to spare.
    header->resizeSection(
        AppTableModel::sizeColumn,
        table_->fontMetrics().horizontalAdvance(QStringLiteral("999.99 MB")) + 24);
    header->setMinimumSectionSize(m.sizeColumnWidth);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The indicator is set before the connection below is made, so this first indicator triggers
    // no sort.
    header->setSortIndicator(AppTableModel::applicationColumn, Qt::AscendingOrder);
    // The model sorts for the view model on a header click; the indicator only shows it.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { viewModel_->apps().sort(column, order); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AppListScreen::tableSelectionChanged);
    // A model reset clears the view's selection, so the view model's choice is applied again
    // afterwards.
    connect(&viewModel_->apps(), &QAbstractItemModel::modelReset, this,
            &AppListScreen::showSelection);
    list_->addWidget(table_);

    empty_ = new EmptyStateView(
        AppListTexts::noAppsTitle(), "square.grid.2x2", AppListTexts::noApps(),
        [this] { viewModel_->reloadInstalledApps(); }, AppListTexts::retry());
    empty_->setObjectName(appsPart("empty"));
    list_->addWidget(empty_);
    layout->addWidget(list_, 1);
    return pane;
}

QWidget* AppListScreen::makeDetail() {
    detail_ = new QStackedWidget;
    detail_->setMinimumWidth(kAppList.filesMinimumWidth);
    placeholder_ =
        new EmptyStateView(AppListTexts::selectAppTitle(), "cursorarrow.click.2",
                           AppListTexts::selectApp(), {}, std::nullopt, Palette::purple());
    placeholder_->setObjectName(appsPart("placeholder"));
    detail_->addWidget(placeholder_);
    // The files pane holds a reference to the view model's files view model.
    files_ = new AppFilesPane(viewModel_->files());
    detail_->addWidget(files_);
    return detail_;
}

// Each appearance of the screen is passed on to the view model.
void AppListScreen::appeared() { viewModel_->appeared(); }

void AppListScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // Once the divider has been dragged, resizing keeps the user's widths.
    if (dividerMoved_) return;
    // The list's ideal width, given up towards its minimum where the files need the room.
    const AppListMetrics& m = kAppList;
    const int available = width() - split_->handleWidth();
    const int list =
        std::clamp(available - m.filesPreferredWidth, m.listMinimumWidth, m.listIdealWidth);
    split_->setSizes({list, available - list});
}

void AppListScreen::showListContent() {
    switch (viewModel_->listContent()) {
        case AppListViewModel::ListContent::loading:
            list_->setCurrentWidget(loading_);
            break;
        case AppListViewModel::ListContent::table:
            list_->setCurrentWidget(table_);
            break;
        case AppListViewModel::ListContent::empty:
            list_->setCurrentWidget(empty_);
            break;
    }
}

void AppListScreen::showSelection() {
    const std::optional<Uuid>& id = viewModel_->selection();
    // The row is -1 when nothing is chosen, or when the table has no row for the chosen id; either
    // way the table's selection is cleared.
    const int row = id ? viewModel_->apps().rowOf(*id) : -1;
    // While the flag is set, tableSelectionChanged ignores the signals that these selection
    // changes raise, so they are not sent back to the view model.
    showingSelection_ = true;
    if (row < 0) {
        table_->clearSelection();
    } else {
        // Not QTableView::selectRow: right to left it looks for the row's first cell one pixel
        // past the viewport's edge, finds none, and leaves no current row and the old choice.
        const QModelIndex first = viewModel_->apps().index(row, 0);
        // ClearAndSelect with Rows replaces any old choice with the whole row and makes its first
        // cell current.
        table_->selectionModel()->setCurrentIndex(
            first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(first);
    }
    showingSelection_ = false;
}

void AppListScreen::tableSelectionChanged() {
    // Changes made by showSelection are skipped.
    if (showingSelection_) return;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        viewModel_->selectRow(std::nullopt);
        return;
    }
    // The selected row's number is used as an index into the model's applications, and the view
    // model is given that application's id.
    viewModel_->selectRow(viewModel_->apps().apps().at(static_cast<size_t>(rows.first().row())).id);
}

void AppListScreen::showUninstall() {
    const AppListViewModel::Uninstall& uninstall = viewModel_->uninstall();
    uninstall_->setText(uninstall.title);
    // Uninstall is both disabled and hidden whenever the view model reports it as not enabled.
    uninstall_->setEnabled(uninstall.enabled);
    uninstall_->setShown(uninstall.enabled);
}

}  // namespace sorvane::ui
