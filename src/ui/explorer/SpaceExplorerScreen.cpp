/*
 * Builds the space explorer screen once as a single column holding the cards of every phase.
 * Afterwards it only switches visibility and refreshes texts and specs from the view model's
 * presentation. Phase, result and path changes all call showAll, which reads one
 * SpaceExplorerPresentation and decides which cards are visible. Progress reports instead go
 * through scheduleProgress, which merges a burst of them into one later showProgress. Button
 * clicks and list actions (choose folder, back, reveal, rescan, stop, open or reveal an entry)
 * call the view model directly, and a scan is cancelled when the screen disappears or is
 * destroyed.
 */
#include "ui/explorer/SpaceExplorerScreen.h"
#include "ui/design/BorderedButton.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/IndeterminateBar.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/explorer/ExplorerStyle.h"
#include "ui/explorer/StorageEntryDelegate.h"
#include "ui/explorer/StorageEntryList.h"
#include "ui/kit/Stacks.h"
#include "viewmodel/WindowServices.h"
#include "viewmodel/explorer/EngineStorageMeasurement.h"

namespace sorvane::ui {
namespace {

// The secondary tint has no colour of its own, so it falls through to the palette's secondary
// label colour after the switch.
QColor tintColor(ExplorerTint tint, const QPalette& palette) {
    switch (tint) {
        case ExplorerTint::brand:
            return Palette::brand();
        case ExplorerTint::orange:
            return Palette::orange();
        case ExplorerTint::green:
            return Palette::green();
        case ExplorerTint::secondary:
            break;
    }
    return SystemColors::secondaryLabel(palette);
}

// An unknown symbol name falls back to the folder symbol, so a chip or tile is never left without
// a picture.
Symbol symbolOf(std::string_view name) { return Symbol::find(name).value_or(Symbol("folder")); }

StatusChipSpec chipSpec(const ExplorerChip& chip, const QPalette& palette) {
    return {chip.label, symbolOf(chip.symbol), tintColor(chip.tint, palette)};
}

// A centred label that wraps at `width` (narrower than the card at the smallest window).
QLabel* message(const QString& text, int width, LabelTone tone = LabelTone::primary) {
    QLabel* label = textLabel(text, 13, QFont::Normal, tone);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFixedWidth(width);
    return label;
}

// The prominent controls of this screen take the brand colour, not the desktop's accent.
void tintWithBrand(QWidget* widget) {
    // Only the Highlight role is changed; every other colour of the widget's own palette is kept.
    QPalette tinted = widget->palette();
    tinted.setColor(QPalette::Highlight, Palette::brand());
    widget->setPalette(tinted);
}

}  // namespace

SpaceExplorerScreen::SpaceExplorerScreen(ScreenHost& host,
                                         std::unique_ptr<SpaceExplorerViewModel> viewModel,
                                         QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("explorer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kExplorer.margin, kExplorer.margin, kExplorer.margin,
                               kExplorer.margin);
    layout->setSpacing(kExplorer.blockSpacing);
    layout->addWidget(buildHeader());
    layout->addWidget(buildLocationBar());

    // Every phase's blocks sit in this one column (a card keeps its shadow outside the frame
    // the column gives it only as a direct item); showAll() shows those of the current phase.
    layout->addWidget(buildIdleCard(), 1);
    layout->addWidget(buildProgressCard());
    layout->addWidget(buildStatusCard(), 1);
    buildResult(layout);
    // The filler takes up the leftover height when the visible cards do not stretch: during
    // progress and for an empty result (see showAll). This keeps those cards at the top of the
    // column.
    filler_ = new QWidget;
    filler_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(filler_, 1);

    host.setTitle(ExplorerTexts::title());
    host.setToolbar({});

    SpaceExplorerViewModel& vm = *viewModel_;
    connect(&vm, &SpaceExplorerViewModel::phaseChanged, this, &SpaceExplorerScreen::showAll);
    connect(&vm, &SpaceExplorerViewModel::resultChanged, this, &SpaceExplorerScreen::showAll);
    connect(&vm, &SpaceExplorerViewModel::pathChanged, this, &SpaceExplorerScreen::showAll);
    connect(&vm, &SpaceExplorerViewModel::progressChanged, this,
            &SpaceExplorerScreen::scheduleProgress);
    // The first showAll runs before any signal arrives, so only the current phase's cards are
    // visible from the start.
    showAll();
}

SpaceExplorerScreen::~SpaceExplorerScreen() {
    // Stops any running measurement before the view model goes away with this screen.
    viewModel_->cancelScan();
    // The list shows the view model's entries, and the view model member is destroyed before the
    // base class deletes the child list. Detaching the model first keeps the list from pointing at
    // a destroyed model during that gap.
    list_->setModel(nullptr);
}

// Leaving the screen stops the measurement; the results already shown stay as they are.
void SpaceExplorerScreen::disappeared() { viewModel_->cancelScan(); }

QWidget* SpaceExplorerScreen::buildHeader() {
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kExplorer.headerSpacing);
    layout->addWidget(new IconTile(
        {"internaldrive", Palette::brand(), kExplorer.headerTileSize, kExplorer.headerTileCorner}));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(textLabel(ExplorerTexts::title(), kExplorer.titleSize, QFont::Bold));
    QLabel* subtitle = textLabel(ExplorerTexts::subtitle(), kExplorer.subtitleSize, QFont::Normal,
                                 LabelTone::secondary);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    layout->addLayout(titles, 1);
    // The text is empty here; showAll sets the button's text and enabled state from the
    // presentation.
    folderButton_ = new ProminentButton(QString());
    folderButton_->setObjectName(QStringLiteral("explorer.chooseFolder"));
    folderButton_->setSymbol(Symbol("folder.badge.plus"));
    folderButton_->setLarge(true);
    tintWithBrand(folderButton_);
    connect(folderButton_, &QPushButton::clicked, this, [this] { viewModel_->chooseFolder(); });
    layout->addWidget(folderButton_, 0, Qt::AlignVCenter);
    return header;
}

QWidget* SpaceExplorerScreen::buildLocationBar() {
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kExplorer.locationSpacing);

    auto* back = new IconButton(Symbol("chevron.left"), ExplorerTexts::back(), 13);
    back->setFrameSide(kExplorer.backButtonSize);
    back_ = back;
    back_->setObjectName(QStringLiteral("explorer.location.back"));
    connect(back_, &QAbstractButton::clicked, this, [this] { viewModel_->goBack(); });
    layout->addWidget(back_);

    layout->addWidget(
        new SymbolView("folder.fill", kExplorer.locationSymbolSize, Palette::brand()));

    path_ = new ToneLabel(LabelTone::primary);
    path_->setElideMode(Qt::ElideMiddle);
    path_->setTextOrder(TextOrder::leftToRight);
    path_->setObjectName(QStringLiteral("explorer.location.path"));
    // Monospace system font at kExplorer.pathSize pixels; the pixel size is applied after the
    // point size.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(kExplorer.pathSize * 0.75);
    mono.setPixelSize(static_cast<int>(kExplorer.pathSize));
    mono.setWeight(QFont::Medium);
    path_->setFont(mono);
    // The path can be selected with the mouse so it can be copied, but it cannot be edited.
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(path_, 1);
    layout->addSpacing(kExplorer.locationMinimumGap);

    auto* reveal = new LinkButton(ExplorerTexts::showInFinder());
    reveal->setSymbol(Symbol("arrow.forward.square"));
    reveal->setObjectName(QStringLiteral("explorer.location.reveal"));
    connect(reveal, &QAbstractButton::clicked, this, [this] {
        // Nothing happens when the view model has no current folder.
        if (const auto folder = viewModel_->currentFolder()) viewModel_->reveal(*folder);
    });
    layout->addWidget(reveal);

    auto* rescan = new LinkButton(ExplorerTexts::rescan());
    rescan->setSymbol(Symbol("arrow.clockwise"));
    locationRescan_ = rescan;
    locationRescan_->setObjectName(QStringLiteral("explorer.location.rescan"));
    connect(locationRescan_, &QAbstractButton::clicked, this,
            [this] { viewModel_->rescanSpaceExplorerFolder(); });
    layout->addWidget(locationRescan_);

    location_ = new CardSurface({.padding = kExplorer.locationPadding,
                                 .elevation = CardElevation::flat,
                                 .tint = Palette::brand()},
                                content);
    location_->setObjectName(QStringLiteral("explorer.location"));
    return location_;
}

QWidget* SpaceExplorerScreen::buildIdleCard() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(kExplorer.centredSpacing, content);
    layout->addStretch(1);
    layout->addWidget(new IconTile({"folder", Palette::brand(), kExplorer.idleTileSize,
                                    kExplorer.idleTileCorner}),
                      0, Qt::AlignHCenter);
    layout->addWidget(textLabel(ExplorerTexts::idleTitle(), 15, QFont::DemiBold), 0,
                      Qt::AlignHCenter);
    layout->addWidget(
        message(ExplorerTexts::idleMessage(), kExplorer.idleMessageWidth, LabelTone::secondary), 0,
        Qt::AlignHCenter);
    layout->addWidget(textLabel(ExplorerTexts::exclusions(), kExplorer.footnoteSize, QFont::Normal,
                                LabelTone::tertiary),
                      0, Qt::AlignHCenter);
    layout->addStretch(1);
    idle_ = new CardSurface({.padding = kExplorer.centredCardPadding,
                             .elevation = CardElevation::standard,
                             .tint = Palette::brand()},
                            content);
    idle_->setObjectName(QStringLiteral("explorer.idle"));
    return idle_;
}

QWidget* SpaceExplorerScreen::buildProgressCard() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(kExplorer.progressSpacing, content);

    QHBoxLayout* top = row(kExplorer.headerSpacing);
    top->addWidget(new ActivityIndicator, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(textLabel(ExplorerTexts::measuring(), 13, QFont::DemiBold));
    progressItem_ = new ToneLabel({}, systemFont(12), LabelTone::tertiary);
    progressItem_->setElideMode(Qt::ElideMiddle);
    progressItem_->setTextOrder(TextOrder::firstStrong);
    progressItem_->setObjectName(QStringLiteral("explorer.progress.item"));
    titles->addWidget(progressItem_);
    top->addLayout(titles, 1);
    auto* stop = new BorderedButton(ExplorerTexts::stop());
    stop->setObjectName(QStringLiteral("explorer.progress.stop"));
    connect(stop, &QPushButton::clicked, this, [this] { viewModel_->cancelScan(); });
    top->addWidget(stop, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    // No total is known in advance.
    layout->addWidget(new IndeterminateBar(Palette::brand()));

    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("explorer.progress.chips"));
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(kExplorer.chipSpacing);
    // Four chips are created up front; showProgress fills as many as the progress card has and
    // hides the rest.
    for (int i = 0; i < 4; ++i) {
        progressChips_.push_back(new StatusChip({}));
        chipRow->addWidget(progressChips_.back());
    }
    chipRow->addStretch(1);
    layout->addWidget(chips);

    auto* card = new CardSurface({.padding = kExplorer.progressPadding,
                                  .elevation = CardElevation::standard,
                                  .tint = Palette::brand()},
                                 content);
    card->setObjectName(QStringLiteral("explorer.progress"));
    progress_ = card;
    return progress_;
}

QWidget* SpaceExplorerScreen::buildStatusCard() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(kExplorer.centredSpacing, content);
    layout->addStretch(1);
    statusTile_ = new IconTile(
        {"stop.circle", Palette::brand(), kExplorer.statusTileSize, kExplorer.statusTileCorner});
    layout->addWidget(statusTile_, 0, Qt::AlignHCenter);
    statusTitle_ = textLabel({}, 15, QFont::DemiBold);
    statusTitle_->setObjectName(QStringLiteral("explorer.status.title"));
    layout->addWidget(statusTitle_, 0, Qt::AlignHCenter);
    statusMessage_ = message({}, kExplorer.statusMessageWidth, LabelTone::secondary);
    statusMessage_->setObjectName(QStringLiteral("explorer.status.message"));
    layout->addWidget(statusMessage_, 0, Qt::AlignHCenter);
    auto* rescan = new ProminentButton(ExplorerTexts::rescan());
    rescan->setObjectName(QStringLiteral("explorer.status.rescan"));
    tintWithBrand(rescan);
    connect(rescan, &QPushButton::clicked, this,
            [this] { viewModel_->rescanSpaceExplorerFolder(); });
    layout->addWidget(rescan, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto* card = new CardSurface(
        {.padding = kExplorer.centredCardPadding, .elevation = CardElevation::standard}, content);
    card->setObjectName(QStringLiteral("explorer.status"));
    status_ = card;
    return status_;
}

void SpaceExplorerScreen::buildResult(QVBoxLayout* layout) {
    // Header card: the total, the four counts and the completeness chip.
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(kExplorer.resultSpacing);
    auto* totals = new QVBoxLayout;
    totals->setSpacing(2);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("explorer.result.total"));
    QFont big = systemFont(kExplorer.totalSize, QFont::Bold);
    total_->setFont(big);
    QPalette brand = total_->palette();
    brand.setColor(QPalette::WindowText, Palette::brand());
    total_->setPalette(brand);
    totals->addWidget(total_);
    totals->addWidget(textLabel(ExplorerTexts::totalCaption(), kExplorer.footnoteSize,
                                QFont::Normal, LabelTone::secondary));
    headerRow->addLayout(totals);
    headerRow->addWidget(Divider::rule(Qt::Vertical, kExplorer.dividerHeight), 0, Qt::AlignVCenter);
    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("explorer.result.chips"));
    QVBoxLayout* chipRows = column(kExplorer.chipSpacing, chips);
    // Builds a 2×2 grid whose four chips showAll fills in order from the result's counts.
    for (int r = 0; r < 2; ++r) {
        QHBoxLayout* chipRow = row(kExplorer.chipSpacing);
        for (int c = 0; c < 2; ++c) {
            resultChips_.push_back(new StatusChip({}));
            chipRow->addWidget(resultChips_.back());
        }
        chipRow->addStretch(1);
        chipRows->addLayout(chipRow);
    }
    headerRow->addWidget(chips, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    completeness_ = new StatusChip({});
    completeness_->setObjectName(QStringLiteral("explorer.result.completeness"));
    headerRow->addWidget(completeness_, 0, Qt::AlignVCenter);
    result_ = new CardSurface({.padding = kExplorer.resultPadding,
                               .elevation = CardElevation::standard,
                               .tint = Palette::brand()},
                              header);
    result_->setObjectName(QStringLiteral("explorer.result"));
    layout->addWidget(result_);

    // The empty card, in place of the list when no entry was measured.
    auto* empty = new QWidget;
    auto* emptyRow = new QHBoxLayout(empty);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->setSpacing(kExplorer.centredSpacing);
    emptyRow->addWidget(new IconTile(
        {"folder", Palette::brand(), kExplorer.emptyTileSize, kExplorer.emptyTileCorner}));
    auto* emptyTexts = new QVBoxLayout;
    emptyTexts->setSpacing(2);
    emptyTexts->addWidget(textLabel(ExplorerTexts::emptyTitle(), 13, QFont::DemiBold));
    QLabel* emptyMessage =
        textLabel(ExplorerTexts::emptyMessage(), 13, QFont::Normal, LabelTone::secondary);
    emptyMessage->setWordWrap(true);
    emptyTexts->addWidget(emptyMessage);
    emptyRow->addLayout(emptyTexts, 1);
    emptyCard_ = new CardSurface(
        {.padding = kExplorer.emptyPadding, .elevation = CardElevation::flat}, empty);
    emptyCard_->setObjectName(QStringLiteral("explorer.result.empty"));
    layout->addWidget(emptyCard_);

    listHeader_ = new SectionHeader(ExplorerTexts::largestItems());
    layout->addWidget(listHeader_);
    list_ = new StorageEntryList(viewModel_->entries());
    list_->setObjectName(QStringLiteral("explorer.result.entries"));
    list_->setAccessibleName(ExplorerTexts::largestItems());
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMouseTracking(true);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto open = [this](int row) {
        // Only folders open; the view model ignores the other kinds.
        viewModel_->openEntry(viewModel_->entries().entry(row));
    };
    connect(list_, &QListView::clicked, this, [this, open](const QModelIndex& index) {
        // When the row delegate's takeRevealClick() returns true, this click is not also taken as
        // an open.
        if (list_->rowDelegate().takeRevealClick()) return;
        open(index.row());
    });
    // Keyboard or other open requests from the list go through the same open path as a click.
    connect(list_, &StorageEntryList::openRequested, this, open);
    connect(list_, &StorageEntryList::revealRequested, this,
            [this](int row) { viewModel_->reveal(viewModel_->entries().entry(row).url); });
    connect(list_, &QWidget::customContextMenuRequested, this,
            &SpaceExplorerScreen::showContextMenu);
    layout->addWidget(list_, 1);
}

void SpaceExplorerScreen::showContextMenu(const QPoint& position) {
    // A right-click below the last row or outside any row shows no menu.
    const QModelIndex index = list_->indexAt(position);
    if (!index.isValid()) return;
    // The entry is copied by value, so the menu's actions still work if the list changes while the
    // menu is open.
    const StorageEntry entry = viewModel_->entries().entry(index.row());
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The open action is offered only for folders; every entry gets the reveal action.
    if (entry.kind == StorageEntry::Kind::directory) {
        menu->addAction(ExplorerTexts::openFolder(), this,
                        [this, entry] { viewModel_->openEntry(entry); });
    }
    menu->addAction(ExplorerTexts::showInFinder(), this,
                    [this, url = entry.url] { viewModel_->reveal(url); });
    // The position is in viewport coordinates, the same ones indexAt used, so it is mapped from
    // the viewport to place the menu.
    menu->popup(list_->viewport()->mapToGlobal(position));
}

void SpaceExplorerScreen::showAll() {
    // A single presentation decides everything below; the sections under a location or a content
    // kind are updated only while they apply.
    const SpaceExplorerPresentation p = viewModel_->presentation();
    folderButton_->setText(p.folderButton);
    folderButton_->setEnabled(p.folderButtonEnabled);
    // With no location (e.g. before a folder is chosen), the whole location bar is hidden.
    location_->setVisible(p.location.has_value());
    if (p.location) {
        path_->setText(p.location->path);
        back_->setEnabled(p.location->backEnabled);
        locationRescan_->setEnabled(p.location->rescanEnabled);
    }
    idle_->setVisible(p.content == ExplorerContent::idle);
    progress_->setVisible(p.content == ExplorerContent::progress);
    status_->setVisible(p.content == ExplorerContent::status);
    const bool showsResult = p.content == ExplorerContent::result;
    result_->setVisible(showsResult);
    // For a result, either the empty card or the header and list are shown, never both. With an
    // empty result the filler also shows, so the empty card stays under the result header instead
    // of stretching.
    emptyCard_->setVisible(showsResult && p.result.empty);
    listHeader_->setVisible(showsResult && !p.result.empty);
    list_->setVisible(showsResult && !p.result.empty);
    filler_->setVisible(p.content == ExplorerContent::progress || (showsResult && p.result.empty));
    switch (p.content) {
        case ExplorerContent::idle:
            break;
        case ExplorerContent::progress:
            // Refreshed at once on entering the progress phase, not only on the next report.
            showProgress();
            break;
        case ExplorerContent::status: {
            // The tile and the card share the status tint, so a status of one colour tints both.
            const QColor tint = tintColor(p.status.tint, palette());
            statusTile_->setSpec({symbolOf(p.status.symbol), tint, kExplorer.statusTileSize,
                                  kExplorer.statusTileCorner});
            status_->setSpec({.padding = kExplorer.centredCardPadding,
                              .elevation = CardElevation::standard,
                              .tint = tint});
            statusTitle_->setText(p.status.title);
            statusMessage_->setText(p.status.message);
            break;
        }
        case ExplorerContent::result: {
            total_->setText(p.result.total);
            // The loop is bounded by both lists: surplus counts are ignored, and chips beyond the
            // counts keep their earlier spec.
            for (size_t i = 0; i < resultChips_.size() && i < p.result.counts.size(); ++i) {
                resultChips_[i]->setSpec(chipSpec(p.result.counts[i], palette()));
            }
            // The completeness chip is set on every result refresh.
            completeness_->setSpec(chipSpec(p.result.completeness, palette()));
            break;
        }
    }
}

void SpaceExplorerScreen::scheduleProgress() {
    // However often reports arrive, the labels change once per displayed frame.
    if (pendingProgress_) return;
    pendingProgress_ = AnimationClock::shared().after(0, [this] {
        // The marker is cleared before showProgress, so a report arriving during or after it
        // queues a new update.
        pendingProgress_.reset();
        showProgress();
    });
}

void SpaceExplorerScreen::showProgress() {
    // Also reached directly from showAll. Clearing the marker here lets the next report schedule a
    // fresh update.
    pendingProgress_.reset();
    // A queued update that runs after the scan ended, or a call outside scanning, changes nothing.
    if (viewModel_->phase() != SpaceExplorerPhase::scanning) return;
    const std::optional<StorageScanProgress>& report = viewModel_->progress();
    // Before the first report, nullptr is passed so presentProgress builds the card without
    // counts.
    const ExplorerProgressCard card = presentProgress(report ? &*report : nullptr);
    progressItem_->setText(card.currentItem);
    for (size_t i = 0; i < progressChips_.size(); ++i) {
        const bool shown = i < card.chips.size();
        // A chip is given a new spec only when it will be shown; a hidden chip keeps its old spec.
        if (shown) progressChips_[i]->setSpec(chipSpec(card.chips[i], palette()));
        progressChips_[i]->setVisible(shown);
    }
}

// Builds the measurement from the window's services and passes it to a new view model. The view
// model holds the measurement through a shared pointer, and the screen owns the view model.
Screen* makeSpaceExplorerScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    auto measurement = std::make_shared<EngineStorageMeasurement>(
        services.makeStorageExplorer(), services.pool(), services.mainQueue());
    return new SpaceExplorerScreen(
        context.host, std::make_unique<SpaceExplorerViewModel>(
                          std::move(measurement), services.desktop(), services.context().home()));
}

}  // namespace sorvane::ui
