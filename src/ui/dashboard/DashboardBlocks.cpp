/*
 * Builds the four blocks the dashboard shows for a scan or cleanup in progress or finished: the
 * live scan, the scan results, the running cleanup and the finished cleanup. Each constructor
 * creates its labels and controls, arranges them inside a CardSurface in a blockColumn, and fills
 * them once from the view model. The first three then connect the view model's matching change
 * signal to a show method that copies the current presentation into those widgets again. The
 * completion block reads its presentation once and is never refreshed. Buttons and result lists
 * act by calling view model slots, so no block changes its own state directly.
 */
#include "ui/dashboard/DashboardBlocks.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "ui/dashboard/CategoryResultRow.h"
#include "ui/dashboard/DashboardSectionHeader.h"
#include "ui/dashboard/DashboardStyle.h"
#include "ui/dashboard/DashboardTint.h"
#include "ui/dashboard/ScanPathTicker.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/CountUpBytes.h"
#include "ui/design/IconTile.h"
#include "ui/design/LinearProgressBar.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ScanningGauge.h"
#include "ui/design/SuccessMedal.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/kit/Stacks.h"

namespace sorvane::ui {
namespace {

// A block's own layout: it leaves its cards room for their shadows (the page column leaves as
// much less around the block).
QVBoxLayout* blockColumn(QWidget* block) {
    // The layout is installed on `block` itself, so every card added to it is a child of the block
    // and may draw its shadow into the margin set below.
    auto* layout = column(kDashboardPage.sectionSpacing, block);
    const int room = kDashboardPage.cardAllowance;
    layout->setContentsMargins(room, room, room, room);
    return layout;
}

// The gauge is stroked inside its widget: the widget is the ring's frame plus its line.
ScanningGauge* gauge(double progress, const QString& label, int frame) {
    auto* gauge = new ScanningGauge(progress, Palette::brand(), label);
    // The ring's stroke is centred on the frame, so half of it falls outside on each side; adding
    // the whole line width, rounded up, keeps it unclipped. For example, a 120 frame with a 2.5
    // line gives a 123 × 123 widget.
    const int side = frame + static_cast<int>(std::ceil(kGauge.lineWidth));
    gauge->setFixedSize(side, side);
    return gauge;
}

ResultListCard* resultList(DashboardViewModel& viewModel) {
    // Both lambdas hold `viewModel` by reference, so the view model must outlive the list;
    // checking or opening a row only informs the view model, and the rows change when it publishes
    // new ones.
    return new ResultListCard(
        [&viewModel](CleaningCategory category, bool selected) {
            viewModel.setCategorySelected(category, selected);
        },
        [&viewModel](CleaningCategory category) { viewModel.openCategory(category); });
}

IconTileSpec summaryTile(const ResultsPresentation& results, const QPalette& palette) {
    // Falls back to the "checklist" symbol when the presentation names one that Symbol::find does
    // not know.
    return {Symbol::find(results.symbol).value_or(Symbol("checklist")),
            dashboardTint(results.tint, palette), kDashboardBlock.summaryTileSize,
            kDashboardBlock.summaryTileCorner};
}

}  // namespace

// The initializers follow the order the members are declared in, so `viewModel_` is bound before
// anything reads it; `stop_` starts null and is set once the stop button exists.
ScanningBlock::ScanningBlock(DashboardViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      ticker_(viewModel.scanTicker()),
      gauge_(gauge(0, DashboardTexts::scanningGauge(), kDashboardBlock.scanGaugeFrame)),
      category_(new ToneLabel(QString(), systemFont(kDashboardBlock.scanCategorySize,
                                                    kDashboardBlock.scanCategoryWeight))),
      progress_(new LinearProgressBar(Palette::brand())),
      stop_(nullptr),
      found_(new DashboardSectionHeader(QStringLiteral("dashboard.scanning.found"),
                                        DashboardTexts::foundSoFar(), QString())),
      list_(resultList(viewModel)) {
    // The object names here and below are the ones the header promises for lookup in tests.
    setObjectName(QStringLiteral("dashboard.scanning"));
    gauge_->setObjectName(QStringLiteral("dashboard.scanning.gauge"));
    category_->setObjectName(QStringLiteral("dashboard.scanning.category"));
    category_->setColor(Palette::brand());
    progress_->setObjectName(QStringLiteral("dashboard.scanning.progress"));
    progress_->setAccessibleName(DashboardTexts::scanningYourMac());
    progress_->setMaximumWidth(kDashboardBlock.scanProgressMaximumWidth);
    list_->setObjectName(QStringLiteral("dashboard.scanning.list"));

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kDashboardBlock.scanSpacing);
    row->addWidget(gauge_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kDashboardBlock.scanTextSpacing);
    texts->addWidget(new ToneLabel(
        DashboardTexts::scanningYourMac(),
        tracked(systemFont(kDashboardBlock.scanTitleSize, kDashboardBlock.scanTitleWeight),
                kDashboardBlock.scanTitleTracking)));
    texts->addWidget(category_);
    // The ticker widget is built from `ticker_`, a member of this block, so its source exists as
    // long as the block does.
    texts->addWidget(new ScanPathTicker(ticker_));
    texts->addWidget(progress_);
    auto* stop = new QHBoxLayout;
    stop->setSpacing(kDashboardBlock.stopSpacing);
    auto* stopButton = new BorderedButton(DashboardTexts::stopScan());
    stopButton->setObjectName(QStringLiteral("dashboard.scanning.stop"));
    // The block does not react to the click itself: the view model stops the scan and publishes
    // the new state.
    connect(stopButton, &QPushButton::clicked, &viewModel_, &DashboardViewModel::stopScan);
    stop->addWidget(stopButton);
    // Kept so focusTarget can hand the keyboard focus to this button.
    stop_ = stopButton;
    auto* note = new ToneLabel(DashboardTexts::stopNote(), systemFont(kDashboardBlock.stopNoteSize),
                               LabelTone::tertiary);
    note->setWordWrap(true);
    // Stretch 1 gives the note the width left after the button, so it wraps instead of squeezing
    // the button.
    stop->addWidget(note, 1);
    texts->addLayout(stop);
    row->addLayout(texts, 1);
    // The card spans the column; its content keeps to the leading edge.
    auto* card = new CardSurface({.padding = kDashboardBlock.scanPadding,
                                  .elevation = CardElevation::standard,
                                  .tint = Palette::brand()},
                                 content);

    auto* layout = blockColumn(this);
    layout->addWidget(card);
    layout->addWidget(found_);
    layout->addWidget(list_);
    // The stretch takes any spare height below the list, keeping the cards at the top of the
    // block.
    layout->addStretch(1);

    // Filling before connecting makes the block show the current state at once; later changes
    // arrive through scanningChanged.
    showScanning();
    connect(&viewModel_, &DashboardViewModel::scanningChanged, this, &ScanningBlock::showScanning);
}

void ScanningBlock::showScanning() {
    const ScanningPresentation& scanning = viewModel_.scanning();
    gauge_->setProgress(scanning.progress);
    category_->setText(scanning.category);
    progress_->setFill(scanning.progress);
    found_->setVisible(scanning.showsFound);
    found_->setSubtitle(scanning.foundSubtitle);
    list_->setVisible(scanning.showsFound);
    // Rows are set even while the list is hidden, so it is current when showsFound turns true.
    list_->setRows(scanning.rows);
}

// `summary_`, `scanAgain_` and `empty_` start null and are set further down once their widgets are
// built; `tile_` can already read palette() because the QWidget base is constructed first.
ResultsBlock::ResultsBlock(DashboardViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      summary_(nullptr),
      tile_(new IconTile(summaryTile(viewModel.results(), palette()))),
      title_(new ToneLabel(QString(), tracked(systemFont(kDashboardBlock.summaryTitleSize,
                                                         kDashboardBlock.summaryTitleWeight),
                                              kDashboardBlock.summaryTitleTracking))),
      text_(new ToneLabel(QString(), systemFont(kDashboardBlock.summaryTextSize),
                          LabelTone::secondary)),
      selected_(new CountUpBytes(viewModel.results().selectedBytes)),
      clean_(new ProminentButton(QString())),
      scanAgain_(nullptr),
      // Shown as given, not looked up.
      listHeader_(
          new DashboardSectionHeader(QStringLiteral("dashboard.results.listHeader"), QString(),
                                     QStringLiteral("Open a category to review individual items"))),
      list_(resultList(viewModel)),
      empty_(nullptr),
      emptyTitle_(new ToneLabel(
          QString(), systemFont(kDashboardBlock.emptyTitleSize, kDashboardBlock.emptyTitleWeight))),
      emptyMessage_(new ToneLabel(QString(), systemFont(kDashboardBlock.emptyTextSize),
                                  LabelTone::secondary)) {
    setObjectName(QStringLiteral("dashboard.results"));
    title_->setObjectName(QStringLiteral("dashboard.results.title"));
    text_->setObjectName(QStringLiteral("dashboard.results.summary"));
    text_->setWordWrap(true);
    // A longer language's title takes a second line rather than widening the card.
    title_->setWordWrap(true);
    selected_->setObjectName(QStringLiteral("dashboard.results.selected"));
    selected_->setFont(systemFont(kDashboardBlock.selectedSize, kDashboardBlock.selectedWeight));
    clean_->setObjectName(QStringLiteral("dashboard.results.clean"));
    clean_->setSymbol(Symbol("trash"));
    clean_->setLarge(true);
    clean_->setTint(Palette::brand());
    connect(clean_, &QPushButton::clicked, &viewModel_, &DashboardViewModel::requestClean);
    list_->setObjectName(QStringLiteral("dashboard.results.list"));
    emptyTitle_->setObjectName(QStringLiteral("dashboard.results.empty.title"));
    emptyMessage_->setObjectName(QStringLiteral("dashboard.results.empty.message"));
    emptyMessage_->setWordWrap(true);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kDashboardBlock.summarySpacing);
    row->addWidget(tile_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kDashboardBlock.summaryTextSpacing);
    // The stretches above and below keep the title and summary together, centred beside the tile.
    texts->addStretch(1);
    texts->addWidget(title_);
    texts->addWidget(text_);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    auto* selectedColumn = new QVBoxLayout;
    selectedColumn->setSpacing(kDashboardBlock.selectedSpacing);
    selectedColumn->addWidget(
        new ToneLabel(DashboardTexts::selected(), systemFont(kDashboardBlock.selectedCaptionSize),
                      LabelTone::secondary),
        0, Qt::AlignRight);
    selectedColumn->addWidget(selected_, 0, Qt::AlignRight);
    // The caption and the byte count both align right, so their right edges match.
    row->addLayout(selectedColumn);
    auto* actions = new QVBoxLayout;
    actions->setSpacing(kDashboardBlock.actionsSpacing);
    actions->addWidget(clean_, 0, Qt::AlignHCenter);
    auto* again = new LinkButton(DashboardTexts::scanAgain());
    again->setObjectName(QStringLiteral("dashboard.results.scanAgain"));
    connect(again, &QPushButton::clicked, &viewModel_, &DashboardViewModel::startFullScan);
    actions->addWidget(again, 0, Qt::AlignHCenter);
    scanAgain_ = again;
    row->addLayout(actions);
    // The card is made without a tint; showResults sets it from the presentation.
    summary_ = new CardSurface(
        {.padding = kDashboardBlock.summaryPadding, .elevation = CardElevation::standard}, content);

    auto* emptyContent = new QWidget;
    auto* emptyRow = new QHBoxLayout(emptyContent);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->setSpacing(kDashboardBlock.emptySpacing);
    emptyRow->addWidget(new SuccessMedal(Palette::green(), kDashboardBlock.emptyMedal), 0,
                        Qt::AlignVCenter);
    auto* emptyTexts = new QVBoxLayout;
    emptyTexts->setSpacing(kDashboardBlock.emptyTextSpacing);
    // The two lines stay together, centred beside the medal.
    emptyTexts->addStretch(1);
    emptyTexts->addWidget(emptyTitle_);
    emptyTexts->addWidget(emptyMessage_);
    emptyTexts->addStretch(1);
    emptyRow->addLayout(emptyTexts, 1);
    empty_ = new CardSurface(
        {.padding = kDashboardBlock.emptyPadding, .elevation = CardElevation::flat}, emptyContent);
    empty_->setObjectName(QStringLiteral("dashboard.results.empty"));

    auto* layout = blockColumn(this);
    layout->addWidget(summary_);
    layout->addWidget(listHeader_);
    layout->addWidget(list_);
    layout->addWidget(empty_);
    layout->addStretch(1);

    showResults();
    connect(&viewModel_, &DashboardViewModel::resultsChanged, this, &ResultsBlock::showResults);
}

void ResultsBlock::showResults() {
    const ResultsPresentation& results = viewModel_.results();
    // The spec is copied, only its tint changed and written back, so the padding and elevation
    // given at construction stay.
    CardSpec spec = summary_->spec();
    spec.tint = dashboardTint(results.tint, palette());
    summary_->setSpec(spec);
    tile_->setSpec(summaryTile(results, palette()));
    title_->setText(results.title);
    text_->setText(results.summary);
    selected_->setBytes(results.selectedBytes);
    // Left out, not disabled, while nothing is selected.
    clean_->setVisible(results.cleanLabel.has_value());
    // An absent label leaves the hidden button with empty text rather than keeping an old one.
    clean_->setText(results.cleanLabel.value_or(QString()));
    // The header and list show only with results, the empty card only without them, so exactly one
    // of the two appears.
    listHeader_->setVisible(results.hasResults);
    listHeader_->setTitle(results.listTitle);
    list_->setVisible(results.hasResults);
    list_->setRows(results.rows);
    empty_->setVisible(!results.hasResults);
    emptyTitle_->setText(results.emptyTitle);
    emptyMessage_->setText(results.emptyMessage);
}

QWidget* ResultsBlock::focusTarget() const {
    // isHidden reflects only the button's own hiding in showResults, not whether the block is on
    // screen yet, so the choice is correct even before the block is shown.
    return clean_->isHidden() ? scanAgain_ : static_cast<QWidget*>(clean_);
}

CleaningBlock::CleaningBlock(DashboardViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      gauge_(gauge(viewModel.cleanProgress(), DashboardTexts::cleaningGauge(),
                   kDashboardBlock.cleanGaugeFrame)),
      title_(new ToneLabel(
          DashboardTexts::cleaningSelectedItems(),
          systemFont(kDashboardBlock.cleanTitleSize, kDashboardBlock.cleanTitleWeight))),
      progress_(new LinearProgressBar(Palette::brand())) {
    setObjectName(QStringLiteral("dashboard.cleaning"));
    gauge_->setObjectName(QStringLiteral("dashboard.cleaning.gauge"));
    progress_->setObjectName(QStringLiteral("dashboard.cleaning.progress"));
    progress_->setAccessibleName(DashboardTexts::cleaningSelectedItems());
    progress_->setMaximumWidth(kDashboardBlock.cleanProgressMaximumWidth);

    auto* content = new QWidget;
    auto* stack = column(kDashboardBlock.cleanSpacing, content);
    // With the stretches at the top and bottom, the gauge, texts and bar sit centred within the
    // minimum height set below.
    stack->addStretch(1);
    stack->addWidget(gauge_, 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kDashboardBlock.cleanTextSpacing);
    title_->setAlignment(Qt::AlignHCenter);
    texts->addWidget(title_);
    auto* note = new ToneLabel(DashboardTexts::keepOpen(),
                               systemFont(kDashboardBlock.cleanTextSize), LabelTone::secondary);
    note->setAlignment(Qt::AlignHCenter);
    texts->addWidget(note);
    stack->addLayout(texts);
    // As wide as it may be up to its limit, centred.
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    // Against stretch 1 on either side, factor 1000 gives the bar nearly all spare width until it
    // reaches the maximum set above; after that the two side stretches share the rest equally,
    // keeping it centred.
    bar->addWidget(progress_, 1000);
    bar->addStretch(1);
    stack->addLayout(bar);
    stack->addStretch(1);
    content->setMinimumHeight(kDashboardBlock.cleanMinimumHeight);
    auto* card = new CardSurface({.padding = kDashboardBlock.cleanPadding,
                                  .elevation = CardElevation::standard,
                                  .tint = Palette::brand()},
                                 content);

    auto* layout = blockColumn(this);
    layout->addWidget(card);
    layout->addStretch(1);
    // Shows the current progress before listening for changes, like the other blocks.
    showProgress();
    connect(&viewModel_, &DashboardViewModel::cleanProgressChanged, this,
            &CleaningBlock::showProgress);
}

// Titles usually take no focus; the caller is relied on to make the title focusable if it moves
// the focus here.
QWidget* CleaningBlock::focusTarget() const { return title_; }

void CleaningBlock::showProgress() {
    gauge_->setProgress(viewModel_.cleanProgress());
    progress_->setFill(viewModel_.cleanProgress());
}

CompletionBlock::CompletionBlock(DashboardViewModel& viewModel, QWidget* parent)
    : QWidget(parent), done_(nullptr) {
    setObjectName(QStringLiteral("dashboard.completion"));
    const CompletionPresentation& completion = viewModel.completion();
    // One tint serves both the medal and the card, so they always match.
    const QColor tint = dashboardTint(completion.tint, palette());

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kDashboardBlock.completionSpacing);
    row->addWidget(new SuccessMedal(tint, kDashboardBlock.completionMedal), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kDashboardBlock.completionTextSpacing);
    texts->addStretch(1);
    auto* title = new ToneLabel(
        completion.title,
        systemFont(kDashboardBlock.completionTitleSize, kDashboardBlock.completionTitleWeight));
    title->setObjectName(QStringLiteral("dashboard.completion.title"));
    title->setWordWrap(true);
    texts->addWidget(title);
    // The reclaimed size and its caption appear only when the presentation carries a value.
    if (completion.reclaimedBytes) {
        auto* reclaimed = new CountUpBytes(*completion.reclaimedBytes);
        reclaimed->setObjectName(QStringLiteral("dashboard.completion.reclaimed"));
        reclaimed->setFont(
            systemFont(kDashboardBlock.reclaimedSize, kDashboardBlock.reclaimedWeight));
        texts->addWidget(reclaimed);
        texts->addWidget(new ToneLabel(DashboardTexts::reclaimed(),
                                       systemFont(kDashboardBlock.reclaimedCaptionSize),
                                       LabelTone::secondary));
    }
    // The failure text appears only when present and is held to a fixed number of lines so a long
    // message cannot stretch the card.
    if (completion.error) {
        auto* error = new ToneLabel(*completion.error, systemFont(kDashboardBlock.errorSize),
                                    LabelTone::secondary);
        error->setObjectName(QStringLiteral("dashboard.completion.error"));
        error->setMaximumLines(kDashboardBlock.errorLines);
        texts->addWidget(error);
    }
    // Added after whichever of the optional lines appeared, so "Done" keeps the same distance from
    // the text above it.
    texts->addSpacing(kDashboardBlock.doneExtraSpace);
    auto* done = new ProminentButton(DashboardTexts::done());
    done->setObjectName(QStringLiteral("dashboard.completion.done"));
    done->setLarge(true);
    done->setTint(Palette::brand());
    connect(done, &QPushButton::clicked, &viewModel, &DashboardViewModel::dismissCompletion);
    texts->addWidget(done, 0, Qt::AlignLeft);
    done_ = done;
    texts->addStretch(1);
    row->addLayout(texts, 1);
    content->setMinimumHeight(kDashboardBlock.completionMinimumHeight);
    auto* card = new CardSurface({.padding = kDashboardBlock.completionPadding,
                                  .elevation = CardElevation::standard,
                                  .tint = tint},
                                 content);

    auto* layout = blockColumn(this);
    layout->addWidget(card);
    layout->addStretch(1);
}

}  // namespace sorvane::ui
