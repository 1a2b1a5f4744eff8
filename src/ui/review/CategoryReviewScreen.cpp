/*
 * Builds the review screen of one cleaning category: a header with a scan button, a scan progress
 * line, and a stack that shows the file list page, a no-files state, a scan invitation or an empty
 * page. The constructor builds every widget, connects each change signal of the view model to a
 * show method that rewrites only the widgets it concerns, and then calls each show method once to
 * apply the starting state. Clicks, typing, menu choices and row menus go to the view model, which
 * answers through those same signals, so the screen updates in one direction only.
 */
#include "ui/review/CategoryReviewScreen.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/LinkButton.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/BottomBar.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/PopUpPicker.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SearchField.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/review/CleanupItemList.h"
#include "ui/review/ReviewStyle.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {

// A plain label with its object name and font. Its text is filled in later by the show methods.
QLabel* label(const QString& name, const QFont& font) {
    auto* made = new QLabel;
    made->setObjectName(name);
    made->setFont(font);
    return made;
}

// A label in the secondary label colour.
QLabel* quietLabel(const QString& name, const QFont& font) {
    auto* made = new ToneLabel(LabelTone::secondary);
    made->setObjectName(name);
    made->setFont(font);
    return made;
}

// The pixmap is drawn at the widget's device pixel ratio, so it stays sharp on high-DPI screens.
// Its colour is fixed into the image, so it has to be drawn again when the palette changes.
QIcon symbolIcon(Symbol symbol, qreal size, const QColor& color, const QWidget* widget) {
    return QIcon(symbolPixmap(symbol, size, color, widget->devicePixelRatioF()));
}

// A picker with its label before it, no wider than `maxWidth` together.
QWidget* picker(const QString& title, QComboBox* menu, const QStringList& entries, int maxWidth) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kCategoryReview.menuLabelSpacing);
    auto* caption = new QLabel(title);
    caption->setFont(textStyleFont(TextStyle::subheadline));
    // Making the menu the caption's buddy means the caption's mnemonic moves focus to the menu.
    caption->setBuddy(menu);
    // The order of the entries matters: the activated handlers use the chosen index to pick from
    // the matching list of filters or orders.
    menu->addItems(entries);
    menu->setFont(textStyleFont(TextStyle::subheadline));
    menu->setAccessibleName(title);
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(caption);
    layout->addWidget(menu, 1);
    // The cap covers the caption and the menu together; inside it, the menu takes the spare width.
    box->setMaximumWidth(maxWidth);
    return box;
}

}  // namespace

CategoryReviewScreen::CategoryReviewScreen(ScreenHost& host,
                                           std::unique_ptr<CategoryReviewViewModel> viewModel,
                                           QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("review"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildProgressLine());

    content_ = new QStackedWidget;
    content_->setObjectName(QStringLiteral("review.content"));
    listPage_ = buildListPage();
    // Only the description of this state changes later, through noFilesChanged; its title is fixed
    // when the screen is built.
    const ReviewEmptyState& noFiles = viewModel_->noFiles();
    noFiles_ = new EmptyStateView(noFiles.title, Symbol("checkmark.circle"), noFiles.description,
                                  {}, std::nullopt, Palette::accent());
    noFiles_->setObjectName(QStringLiteral("review.noFiles"));
    // The invitation depends only on the category. A symbol name that does not resolve falls back
    // to "sparkles".
    const ReviewEmptyState invitation = scanInvitationState(viewModel_->category());
    invitation_ = new EmptyStateView(
        invitation.title, Symbol::find(invitation.symbol).value_or(Symbol("sparkles")),
        invitation.description, [this] { viewModel_->scan(); }, invitation.action,
        Palette::accent());
    invitation_->setObjectName(QStringLiteral("review.invitation"));
    nothing_ = new QWidget;
    // All four pages are added to the stack once; showContent only picks which one is current.
    for (QWidget* page : {listPage_, static_cast<QWidget*>(noFiles_),
                          static_cast<QWidget*>(invitation_), nothing_}) {
        content_->addWidget(page);
    }
    layout->addWidget(content_, 1);

    CategoryReviewViewModel& vm = *viewModel_;
    connect(&vm, &CategoryReviewViewModel::headerChanged, this, &CategoryReviewScreen::showHeader);
    connect(&vm, &CategoryReviewViewModel::scanProgressChanged, this,
            &CategoryReviewScreen::showProgress);
    connect(&vm, &CategoryReviewViewModel::contentChanged, this,
            &CategoryReviewScreen::showContent);
    connect(&vm, &CategoryReviewViewModel::filterChanged, this, &CategoryReviewScreen::showFilter);
    connect(&vm, &CategoryReviewViewModel::filterPanelChanged, this,
            &CategoryReviewScreen::showFilterPanel);
    connect(&vm, &CategoryReviewViewModel::footerChanged, this, &CategoryReviewScreen::showFooter);
    connect(&vm, &CategoryReviewViewModel::busyChanged, this, &CategoryReviewScreen::showBusy);
    // Updates only the no-files description, and does not switch pages.
    connect(&vm, &CategoryReviewViewModel::noFilesChanged, this,
            [this] { noFiles_->setDescription(viewModel_->noFiles().description); });

    // Applies the starting state. These calls must come after every widget is built, because each
    // show method dereferences the members it updates.
    showHeader();
    showProgress();
    showContent();
    showFilter();
    showFilterPanel();
    showFooter();
    showBusy();
    paintSymbols();
    // The host's title is taken once, from the header at construction; showHeader later updates
    // only the on-page title.
    host.setTitle(vm.header().title);
}

CategoryReviewScreen::~CategoryReviewScreen() = default;

QWidget* CategoryReviewScreen::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kCategoryReview.headerPadding, kCategoryReview.headerPadding,
                            kCategoryReview.headerPadding, kCategoryReview.headerPadding);
    row->setSpacing(kCategoryReview.headerSpacing);

    const ReviewHeader& start = viewModel_->header();
    // The header tile's symbol falls back to "sparkles" when the category's symbol name does not
    // resolve.
    icon_ = new IconTile({Symbol::find(start.symbol).value_or(Symbol("sparkles")),
                          Palette::accent(), kCategoryReview.iconSize, kCategoryReview.iconCorner});
    row->addWidget(icon_, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(kCategoryReview.headerTextSpacing);
    title_ = label(QStringLiteral("review.header.title"),
                   systemFont(kCategoryReview.titleSize, kCategoryReview.titleWeight));
    description_ = quietLabel(QStringLiteral("review.header.description"),
                              systemFont(kCategoryReview.descriptionSize));
    description_->setWordWrap(true);
    found_ = quietLabel(QStringLiteral("review.header.found"),
                        systemFont(kCategoryReview.foundSize, kCategoryReview.foundWeight));
    texts->addWidget(title_);
    texts->addWidget(description_);
    texts->addWidget(found_);
    row->addLayout(texts, 1);
    row->addSpacing(kCategoryReview.headerSpacing);

    // The button starts with no text; showHeader sets its title and enabled state.
    scan_ = new BorderedButton(QString(), ControlSize::large);
    scan_->setObjectName(QStringLiteral("review.header.scan"));
    scan_->setMinimumHeight(kCategoryReview.largeControlHeight);
    connect(scan_, &QPushButton::clicked, this, [this] { viewModel_->scan(); });
    row->addWidget(scan_, 0, Qt::AlignTop);
    return header;
}

QWidget* CategoryReviewScreen::buildProgressLine() {
    // The whole line is hidden by showProgress whenever there is no scan progress text.
    progress_ = new QWidget;
    progress_->setObjectName(QStringLiteral("review.progress"));
    auto* row = new QHBoxLayout(progress_);
    row->setContentsMargins(kCategoryReview.horizontalPadding, 0, kCategoryReview.horizontalPadding,
                            kCategoryReview.progressBottom);
    row->setSpacing(kCategoryReview.progressSpacing);
    progressIndicator_ = new ActivityIndicator;
    progressText_ =
        quietLabel(QStringLiteral("review.progress.text"), textStyleFont(TextStyle::callout));
    auto* stop = new BorderedButton(ReviewTexts::stopScan());
    stop->setObjectName(QStringLiteral("review.progress.stop"));
    connect(stop, &QPushButton::clicked, this, [this] { viewModel_->stopScan(); });
    row->addWidget(progressIndicator_);
    row->addWidget(progressText_);
    row->addStretch(1);
    row->addWidget(stop);
    return progress_;
}

QWidget* CategoryReviewScreen::buildListPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("review.list.page"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildFilterPanel());
    layout->addWidget(new Divider);

    listStack_ = new QStackedWidget;
    // The list shows the view model's items model; rows are indexes into that model.
    list_ = new CleanupItemList(viewModel_->items());
    list_->setObjectName(QStringLiteral("review.list"));
    list_->setAccessibleName(viewModel_->header().title);
    connect(list_, &CleanupItemList::revealRequested, this,
            [this](int row) { viewModel_->revealRow(row); });
    connect(list_, &CleanupItemList::menuRequested, this, &CategoryReviewScreen::openRowMenu);
    const ReviewEmptyState none = noMatchingFilesState();
    noMatches_ = new EmptyStateView(
        none.title, Symbol("line.3.horizontal.decrease.circle"), none.description,
        [this] { viewModel_->clearFilters(); }, none.action, Palette::accent());
    noMatches_->setObjectName(QStringLiteral("review.noMatches"));
    // The stack holds the list and the no-matches state; showFilterPanel switches between them.
    listStack_->addWidget(list_);
    listStack_->addWidget(noMatches_);
    layout->addWidget(listStack_, 1);
    layout->addWidget(buildFooter());
    return page;
}

QWidget* CategoryReviewScreen::buildFilterPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kCategoryReview.horizontalPadding, 0,
                               kCategoryReview.horizontalPadding, kCategoryReview.panelBottom);
    layout->setSpacing(kCategoryReview.panelSpacing);

    search_ =
        new SearchField(ReviewTexts::searchPlaceholder(), ReviewTexts::searchAccessibleName());
    search_->setObjectName(QStringLiteral("review.search"));
    // Any change of the text, typed or set by assistive technology; the screen's own write-back
    // of the same query is not a change.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The query is compared as a std::string with the filter's query. When showFilter writes
        // the same text back, the signal fires again but no setQuery follows, so the two never
        // loop.
        if (text.toStdString() != viewModel_->filter().query) viewModel_->setQuery(text);
    });
    search_->clearButton()->setObjectName(QStringLiteral("review.search.clear"));
    search_->clearButton()->setName(ReviewTexts::clearSearch());
    layout->addWidget(search_);

    auto* menus = new QHBoxLayout;
    menus->setSpacing(kCategoryReview.menuSpacing);
    size_ = new PopUpPicker;
    size_->setObjectName(QStringLiteral("review.size"));
    age_ = new PopUpPicker;
    age_->setObjectName(QStringLiteral("review.age"));
    order_ = new PopUpPicker;
    order_->setObjectName(QStringLiteral("review.order"));
    menus->addWidget(picker(ReviewTexts::sizeLabel(), size_, sizeMenuEntries(),
                            kCategoryReview.sizeMenuMaxWidth));
    menus->addWidget(
        picker(ReviewTexts::ageLabel(), age_, ageMenuEntries(), kCategoryReview.ageMenuMaxWidth));
    menus->addStretch(1);
    menus->addWidget(picker(ReviewTexts::orderLabel(), order_, orderMenuEntries(),
                            kCategoryReview.orderMenuMaxWidth));
    connect(size_, &QComboBox::activated, this, [this](int index) {
        // activated is emitted only when the user chooses an item, not on setCurrentIndex, so
        // showFilter's write-back does not call the setters again. The index relies on
        // sizeMenuEntries lining up with allCleanupSizeFilters; the same holds for age and order.
        viewModel_->setSizeFilter(allCleanupSizeFilters()[static_cast<size_t>(index)]);
    });
    connect(age_, &QComboBox::activated, this, [this](int index) {
        viewModel_->setAgeFilter(allCleanupAgeFilters()[static_cast<size_t>(index)]);
    });
    connect(order_, &QComboBox::activated, this, [this](int index) {
        viewModel_->setOrder(allCleanupSortOrders()[static_cast<size_t>(index)]);
    });
    layout->addLayout(menus);

    auto* countsRow = new QHBoxLayout;
    counts_ = quietLabel(QStringLiteral("review.counts"), textStyleFont(TextStyle::caption));
    // Text and enabled state come from showFilterPanel.
    selectVisible_ = new LinkButton(QString());
    selectVisible_->setObjectName(QStringLiteral("review.selectVisible"));
    connect(selectVisible_, &QPushButton::clicked, this,
            [this] { viewModel_->toggleVisibleSelection(); });
    countsRow->addWidget(counts_);
    countsRow->addStretch(1);
    countsRow->addWidget(selectVisible_);
    layout->addLayout(countsRow);
    return panel;
}

QWidget* CategoryReviewScreen::buildFooter() {
    auto* footer = new BottomBar;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(
        kCategoryReview.horizontalPadding, kCategoryReview.footerVerticalPadding,
        kCategoryReview.horizontalPadding, kCategoryReview.footerVerticalPadding);
    row->setSpacing(kCategoryReview.footerSpacing);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kCategoryReview.footerTextSpacing);
    selected_ =
        label(QStringLiteral("review.footer.selected"),
              systemFont(kCategoryReview.footerTitleSize, kCategoryReview.footerTitleWeight));
    note_ = quietLabel(QStringLiteral("review.footer.note"), textStyleFont(TextStyle::caption));
    texts->addWidget(selected_);
    texts->addWidget(note_);
    row->addLayout(texts, 1);
    clearSelection_ = new LinkButton(ReviewTexts::clearSelection());
    clearSelection_->setObjectName(QStringLiteral("review.footer.clearSelection"));
    connect(clearSelection_, &QPushButton::clicked, this, [this] { viewModel_->clearSelection(); });
    reviewRemoval_ = new ProminentButton(ReviewTexts::reviewRemoval());
    reviewRemoval_->setObjectName(QStringLiteral("review.footer.reviewRemoval"));
    reviewRemoval_->setSymbol(Symbol("trash"));
    reviewRemoval_->setLarge(true);
    reviewRemoval_->setLabelStyle(kCategoryReview.footerTitleSize,
                                  kCategoryReview.footerTitleWeight);
    // Tinted with the accent also where the desktop's palette has another highlight.
    QPalette tinted = reviewRemoval_->palette();
    tinted.setColor(QPalette::Highlight, Palette::accent());
    reviewRemoval_->setPalette(tinted);
    connect(reviewRemoval_, &QPushButton::clicked, this, [this] { viewModel_->reviewRemoval(); });
    row->addWidget(clearSelection_);
    row->addWidget(reviewRemoval_);
    return footer;
}

void CategoryReviewScreen::showHeader() {
    const ReviewHeader& header = viewModel_->header();
    title_->setText(header.title);
    description_->setText(header.description);
    // found_ is hidden when the header has no count, and its text is cleared so no stale count
    // remains.
    found_->setVisible(header.found.has_value());
    found_->setText(header.found.value_or(QString()));
    scan_->setText(header.scanButton);
    scan_->setEnabled(header.scanEnabled);
}

void CategoryReviewScreen::showProgress() {
    const std::optional<QString>& text = viewModel_->scanProgress();
    // The progress line is shown only while the view model gives a progress text; an empty
    // optional hides it.
    progress_->setVisible(text.has_value());
    progressText_->setText(text.value_or(QString()));
}

void CategoryReviewScreen::showContent() {
    switch (viewModel_->content()) {
        case ReviewContent::list:
            content_->setCurrentWidget(listPage_);
            break;
        case ReviewContent::emptyResult:
            content_->setCurrentWidget(noFiles_);
            break;
        case ReviewContent::invitation:
            content_->setCurrentWidget(invitation_);
            break;
        case ReviewContent::nothing:
            content_->setCurrentWidget(nothing_);
            break;
    }
}

void CategoryReviewScreen::showFilter() {
    const CleanupReviewFilter& filter = viewModel_->filter();
    const QString query = QString::fromStdString(filter.query);
    // Only a change from elsewhere (the clear buttons) is written back, so typing keeps its
    // cursor.
    if (search_->text() != query) search_->setText(query);
    // Each enum value is used directly as the menu index, so the order of the enum must match the
    // order of the menu entries.
    size_->setCurrentIndex(static_cast<int>(filter.size));
    age_->setCurrentIndex(static_cast<int>(filter.age));
    order_->setCurrentIndex(static_cast<int>(filter.order));
}

void CategoryReviewScreen::showFilterPanel() {
    const FilterPanelPresentation& panel = viewModel_->filterPanel();
    // The clear button's visibility follows the view model, not the field's text.
    search_->clearButton()->setVisible(panel.clearSearchVisible);
    counts_->setText(panel.counts);
    selectVisible_->setText(panel.selectVisible);
    selectVisible_->setEnabled(panel.selectVisibleEnabled);
    // Shows the no-matches state in place of the list while the filters hide every file.
    listStack_->setCurrentWidget(panel.noMatches ? static_cast<QWidget*>(noMatches_) : list_);
}

void CategoryReviewScreen::showFooter() {
    const ReviewFooter& footer = viewModel_->footer();
    selected_->setText(footer.selected);
    note_->setText(footer.note);
    clearSelection_->setVisible(footer.clearSelectionVisible);
    clearSelection_->setEnabled(footer.clearSelectionEnabled);
    reviewRemoval_->setEnabled(footer.reviewRemovalEnabled);
}

// The list stays disabled while the view model is busy, and other controls are left as they are.
void CategoryReviewScreen::showBusy() { list_->setEnabled(!viewModel_->isBusy()); }

void CategoryReviewScreen::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // Colours drawn into pixmaps do not follow palette changes, so the symbols are drawn again
    // whenever the palette changes.
    if (event->type() == QEvent::PaletteChange) paintSymbols();
}

void CategoryReviewScreen::paintSymbols() {
    const QColor label = SystemColors::label(palette());
    // The accent colour is set for the Active and Inactive groups only, so these links keep the
    // palette's Disabled text colour when turned off.
    for (QPushButton* borderless : {selectVisible_, clearSelection_}) {
        QPalette colors = borderless->palette();
        colors.setColor(QPalette::Active, QPalette::ButtonText, Palette::accent());
        colors.setColor(QPalette::Inactive, QPalette::ButtonText, Palette::accent());
        borderless->setPalette(colors);
    }
    // The scan icon is drawn in the current label colour at the description size
    // (descriptionSize).
    scan_->setIcon(
        symbolIcon(Symbol("arrow.clockwise"), kCategoryReview.descriptionSize, label, this));
}

void CategoryReviewScreen::openRowMenu(int row, QPoint globalPosition) {
    const std::vector<CleanupRowMenuEntry> entries = viewModel_->menuForRow(row);
    // A row with no menu entries opens no menu at all.
    if (entries.empty()) return;
    // The item's id is taken when the menu opens. Entries act on that id, not on the row, so the
    // choice still reaches the same item if the rows change while the menu is open.
    const Uuid item = viewModel_->items().item(row).id;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("review.rowMenu"));
    // The menu is deleted once it closes, so opening a new menu each time does not pile up menus.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CleanupRowMenuEntry& entry : entries) {
        if (entry.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(entry.title);
        action->setEnabled(entry.enabled);
        connect(action, &QAction::triggered, this,
                [this, item, chosen = entry.action] { viewModel_->chooseMenuEntry(item, chosen); });
    }
    // popup returns at once; each choice is handled later through its action's triggered signal.
    menu->popup(globalPosition);
}

// Builds a new review view model for the category, over the window's app state, context and
// desktop services.
Screen* makeCategoryReviewScreen(CleaningCategory category, const ScreenContext& context) {
    WindowServices& services = context.services;
    return new CategoryReviewScreen(
        context.host, std::make_unique<CategoryReviewViewModel>(
                          category, services.appState(), services.context(), services.desktop()));
}

}  // namespace sorvane::ui
