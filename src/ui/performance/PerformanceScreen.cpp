/*
 * Builds the performance screen over a PerformanceViewModel that the screen takes over as a Qt
 * child. The constructor stacks a header, the live resources card, a loading card, a failure card
 * and three inspection cards in a scrolling page, and gives the host a title and a Refresh toolbar
 * action. showContent maps the view model's load state onto which cards are visible and what they
 * hold, first at construction and then on every contentChanged. The Activity Monitor button, Try
 * Again and Refresh call into the view model, and appeared and disappeared are forwarded to it.
 */
#include "ui/performance/PerformanceScreen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/IconTile.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/kit/ScrollingPage.h"
#include "ui/kit/Stacks.h"
#include "ui/performance/InspectionCards.h"
#include "ui/performance/LiveResourcesCard.h"
#include "ui/performance/PerformanceStyle.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {}  // namespace

// Ownership moves from the unique_ptr to Qt's object tree: release hands over the raw pointer and
// setParent on the next line makes the screen responsible for deleting it.
PerformanceScreen::PerformanceScreen(ScreenHost& host,
                                     std::unique_ptr<PerformanceViewModel> viewModel,
                                     QWidget* parent)
    : Screen(host, parent), viewModel_(viewModel.release()) {
    viewModel_->setParent(this);
    setObjectName(QStringLiteral("performance"));
    // The page holds every card below as a block and limits their width to pageMaxWidth.
    auto* page = new ScrollingPage(kPerformance.pageMaxWidth);

    auto* header = new QWidget;
    QHBoxLayout* headerLayout = row(kPerformance.headerSpacing, header);
    headerLayout->setContentsMargins(0, 0, 0, kPerformance.headerBottom);
    headerLayout->addWidget(
        new IconTile({"gauge.with.dots.needle.67percent", Palette::brand(),
                      kPerformance.headerTileSize, kPerformance.headerTileCorner}));
    QVBoxLayout* titles = column(kPerformance.titleSpacing);
    titles->addWidget(
        new ToneLabel(PerformanceTexts::title(), systemFont(kPerformance.titleSize, QFont::Bold)));
    auto* subtitle = new ToneLabel(PerformanceTexts::subtitle(),
                                   systemFont(kPerformance.subtitleSize), LabelTone::secondary);
    subtitle->setWrapping(true);
    titles->addWidget(subtitle);
    headerLayout->addLayout(titles, 1);
    auto* activity = new BorderedButton(PerformanceTexts::openActivityMonitor());
    activity->setObjectName(QStringLiteral("performance.openActivityMonitor"));
    // The button only forwards the click; opening the monitor is the view model's work.
    connect(activity, &QPushButton::clicked, this, [this] { viewModel_->openActivityMonitor(); });
    headerLayout->addWidget(activity);
    page->addBlock(header);

    // The card keeps a reference to the view model's live resources part, which lives as long as
    // viewModel_, a child of this screen.
    page->addBlock(new LiveResourcesCard(viewModel_->liveResources()));

    auto* loading = new QWidget;
    QHBoxLayout* loadingLayout = row(kPerformance.loadingSpacing, loading);
    loadingLayout->addWidget(new ActivityIndicator(ControlSize::small));
    loadingLayout->addWidget(
        new ToneLabel(PerformanceTexts::loading(), QFont(), LabelTone::secondary), 1);
    // The flat card wrapping the spinner row; showContent shows it for both the idle and the
    // loading state.
    loading_ = new CardSurface(
        {.padding = kPerformance.loadingPadding, .elevation = CardElevation::flat}, loading);
    loading_->setObjectName(QStringLiteral("performance.loading"));
    page->addBlock(loading_);

    auto* failure = new QWidget;
    QHBoxLayout* failureLayout = row(kPerformance.failureSpacing, failure);
    failureLayout->addWidget(
        new IconTile({"exclamationmark.triangle.fill", Palette::orange(),
                      kPerformance.failureTileSize, kPerformance.failureTileCorner}),
        0, Qt::AlignTop);
    QVBoxLayout* failureText = column(kPerformance.failureTextSpacing);
    failureText->addWidget(
        new ToneLabel(PerformanceTexts::failureTitle(),
                      systemFont(kPerformance.failureTitleSize, QFont::DemiBold)));
    // Starts empty; showContent sets its text from content.failure on every update.
    failureMessage_ =
        new ToneLabel({}, systemFont(kPerformance.failureMessageSize), LabelTone::secondary);
    failureMessage_->setObjectName(QStringLiteral("performance.failure.message"));
    failureMessage_->setWrapping(true);
    failureText->addWidget(failureMessage_);
    failureLayout->addLayout(failureText, 1);
    auto* tryAgain = new BorderedButton(PerformanceTexts::tryAgain());
    tryAgain->setObjectName(QStringLiteral("performance.failure.tryAgain"));
    // Try Again and the Refresh action both call loadInspection, so a failed load is retried the
    // same way a manual refresh starts one.
    connect(tryAgain, &QPushButton::clicked, this, [this] { viewModel_->loadInspection(); });
    failureLayout->addWidget(tryAgain, 0, Qt::AlignTop);
    failure_ = new CardSurface({.padding = kPerformance.failurePadding,
                                .elevation = CardElevation::standard,
                                .tint = Palette::orange()},
                               failure);
    failure_->setObjectName(QStringLiteral("performance.failure"));
    page->addBlock(failure_);

    // The three result cards are built once and afterwards only shown, hidden or given new data by
    // showContent.
    issues_ = new IssuesCard;
    startup_ = new InspectionListCard(InspectionListCard::Kind::startupItems, *viewModel_);
    snapshots_ = new InspectionListCard(InspectionListCard::Kind::snapshots, *viewModel_);
    page->addBlock(issues_);
    page->addBlock(startup_);
    page->addBlock(snapshots_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    refresh_ = new QAction(PerformanceTexts::refresh(), this);
    refresh_->setObjectName(QStringLiteral("performance.refresh"));
    refresh_->setToolTip(PerformanceTexts::refreshToolTip());
    setLabelSymbolIcon(*refresh_, "arrow.clockwise", kBorderedButton.regular.fontSize, *this);
    connect(refresh_, &QAction::triggered, this, [this] { viewModel_->loadInspection(); });
    // Title and toolbar go to the host during construction; the toolbar holds only the Refresh
    // action.
    host.setTitle(PerformanceTexts::title());
    host.setToolbar({refresh_});

    // The first content is applied before connecting, so the cards match the view model's state
    // from the start.
    showContent();
    connect(viewModel_, &PerformanceViewModel::contentChanged, this,
            &PerformanceScreen::showContent);
}

PerformanceScreen::~PerformanceScreen() = default;

// The screen's own visibility is what reaches the view model here; the live resources card reports
// its own through its visibility hooks.
void PerformanceScreen::appeared() { viewModel_->appeared(); }
void PerformanceScreen::disappeared() { viewModel_->disappeared(); }

void PerformanceScreen::showContent() {
    using LoadState = PerformanceViewModel::LoadState;
    const PerformanceViewModel::Content& content = viewModel_->content();
    // Idle counts as loading, so the loading card is already up before the first load starts.
    loading_->setVisible(content.state == LoadState::idle || content.state == LoadState::loading);
    failure_->setVisible(content.state == LoadState::failed);
    // Set in every state, so the label always carries the view model's current failure text, even
    // while its card is hidden.
    failureMessage_->setText(content.failure);
    // Needs both the loaded state and a present inspection; a loaded state without one shows none
    // of the result cards, and the dereferences below stay behind this check.
    const bool loaded = content.state == LoadState::loaded && content.inspection;
    // The issues card also needs a non-empty list, while the startup and snapshot cards show
    // whenever a result is loaded.
    issues_->setVisible(loaded && !content.inspection->issues.empty());
    startup_->setVisible(loaded);
    snapshots_->setVisible(loaded);
    // Data is handed over only when loaded; hidden cards keep whatever they last showed.
    if (loaded) {
        issues_->setIssues(content.inspection->issuesLabel, content.inspection->issues);
        startup_->setInspection(*content.inspection);
        snapshots_->setInspection(*content.inspection);
    }
    // Refresh follows the view model's refreshEnabled flag on every update.
    refresh_->setEnabled(content.refreshEnabled);
}

// Makes a new view model per call from the window's services: the system monitor, the desktop,
// outliving work, and an inspection service over a freshly made performance inspector, the pool
// and the main queue.
Screen* makePerformanceScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    return new PerformanceScreen(
        context.host, std::make_unique<PerformanceViewModel>(
                          services.systemMonitor(), services.desktop(), services.outlivingWork(),
                          makeEngineInspectionService(services.makePerformanceInspector(),
                                                      services.pool(), services.mainQueue())));
}

}  // namespace sorvane::ui
