/*
 * Tests the dashboard screen end to end: its view model is built over the kit's app state, alerts,
 * clock and timers, and each navigation request is recorded. Scans and cleans are driven through
 * the kit's fake scanner and cleaner, and settle runs the fakes, deferred deletions and a few
 * event turns. The screen then shows its idle, scanning, results, cleaning or completion block.
 * The tests follow that cycle and check focus handoff between blocks, tool-card navigation and
 * hover tint, and that tool-card explanations are not clipped with a taller font. They also check
 * that path reports repaint only the ticker, and that the disk card and header follow fresh data
 * and the clock.
 */
#include "ui/dashboard/DashboardScreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFontInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "support/RecordingScreenHost.h"
#include "support/ScanDriver.h"
#include "support/WindowTestKit.h"
#include "ui/dashboard/CategoryResultRow.h"
#include "ui/dashboard/DashboardBlocks.h"
#include "ui/dashboard/DashboardIdleBlock.h"
#include "ui/dashboard/DashboardToolCard.h"
#include "ui/dashboard/ScanPathTicker.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Palette.h"
#include "ui/design/StatusChip.h"
#include "ui/design/StorageDonut.h"
#include "ui/design/ToneLabel.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

using sorvane::test::scannedItem;
// Decimal gigabyte, matching the "3 GB" and "125 GB" texts the screen shows for multiples of it.
constexpr int64_t kGB = 1'000'000'000;

// The dashboard's view model over the kit's composition.
std::unique_ptr<DashboardViewModel> dashboardModel(sorvane::test::WindowTestKit& kit,
                                                   DashboardViewModel::Navigate navigate) {
    // Builds the view model from the services of one kit; the callback receives every section the
    // screen asks to open.
    WindowServices& services = kit.services();
    return std::make_unique<DashboardViewModel>(services.appState(), kit.desktop.alerts,
                                                services.context().clock(), services.timers(),
                                                std::move(navigate));
}

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Counts paint events and returns false, so the widget still receives and handles them.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class DashboardScreenTest : public test::WidgetTest {
protected:
    // Each test starts with the screen shown at its default size and with its first layout
    // settled.
    DashboardScreenTest() {
        screen.resize(kDetailDefaultSize);
        screen.show();
        settle();
    }
    AppState& state() { return kit.services().appState(); }
    // Returns a driver that runs a scan through the kit's scanner and reports the given items as
    // found.
    sorvane::test::ScanDriver scan(std::vector<CleanableItem> found) {
        return sorvane::test::ScanDriver(kit.state, state(), std::move(found));
    }
    // Runs the fakes' work and the window's events.
    void settle() {
        kit.settle();
        // Replaced blocks are deleted later; flushing them here keeps old blocks out of findChild
        // results.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Layouts settle over a few turns: a block shown anew lays out its nested parts in turn.
        for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
    }
    template <class T = QWidget>
    T* part(const QString& name) {
        // A missing part records a test failure and returns null, which the caller must not use.
        T* found = screen.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const char* name) { return part<ToneLabel>(QString::fromLatin1(name))->text(); }
    void click(QWidget* widget) {
        // ASSERT in a void helper returns from it only, so the calling test goes on after the
        // failure.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::vector<AppSection> navigated;
    // Declared after kit and navigated because the screen's construction uses both.
    DashboardScreen screen{host, dashboardModel(kit, [this](const AppSection& section) {
                               navigated.push_back(section);
                           })};
};

TEST_F(DashboardScreenTest, TheConfirmButtonStartsTheCapturedClean) {
    // The screen reports its title to the host once, at construction.
    EXPECT_EQ(host.titles, std::vector<QString>{QStringLiteral("Smart Care")});
    EXPECT_EQ(text("dashboard.title"), QStringLiteral("Smart Care"));
    ASSERT_NE(dynamic_cast<DashboardIdleBlock*>(screen.block()), nullptr);

    click(part("dashboard.hero.scan"));
    ASSERT_NE(dynamic_cast<ScanningBlock*>(screen.block()), nullptr);
    EXPECT_EQ(part<StatusChip>("dashboard.chip")->spec().label, QStringLiteral("Scanning"));
    scan({scannedItem("/c/a", 3 * kGB), scannedItem("/t/b", kGB, CleaningCategory::trashBins)})
        .finishAll();
    settle();
    ASSERT_NE(dynamic_cast<ResultsBlock*>(screen.block()), nullptr);
    EXPECT_EQ(text("dashboard.results.title"), QStringLiteral("Scan complete"));

    // Clicking a row's check box changes the selection only.
    click(part<QCheckBox>("dashboard.row.Trash Bins.check"));
    EXPECT_TRUE(navigated.empty());
    EXPECT_EQ(state().selectedItemCount(CleaningCategory::trashBins), 0);
    auto* clean = part<QPushButton>("dashboard.results.clean");
    EXPECT_EQ(clean->text(), QStringLiteral("Clean 3 GB"));

    click(clean);
    sorvane::test::RecordingAlerts& alerts = kit.desktop.alerts;
    ASSERT_NE(alerts.latestOpen(), nullptr);
    EXPECT_EQ(alerts.latestOpen()->request.title, QStringLiteral("Permanently delete 3 GB?"));
    // The clean starts only when the alert's confirming button is pressed, and it receives only
    // the selected item.
    alerts.press(QStringLiteral("Clean selected items"));
    settle();
    ASSERT_EQ(kit.state.cleaner.cleans.count(), 1u);
    ASSERT_EQ(kit.state.cleaner.cleans[0].items.size(), 1u);
    EXPECT_EQ(kit.state.cleaner.cleans[0].items[0].path, "/c/a");
    ASSERT_NE(dynamic_cast<CleaningBlock*>(screen.block()), nullptr);

    CleanupOutcome outcome;
    outcome.freedBytes = 3 * kGB;
    outcome.cleanedCount = 1;
    outcome.removedPaths = {"/c/a"};
    // Completing the fake clean with 3 GB freed moves the screen to the completion block; with no
    // error in the outcome, no error label is built.
    kit.state.cleaner.cleans.finish(0, outcome);
    settle();
    ASSERT_NE(dynamic_cast<CompletionBlock*>(screen.block()), nullptr);
    EXPECT_EQ(text("dashboard.completion.title"), QStringLiteral("Cleanup complete"));
    EXPECT_EQ(screen.findChild<QWidget*>(QStringLiteral("dashboard.completion.error")), nullptr);
    click(part("dashboard.completion.done"));
    EXPECT_NE(dynamic_cast<DashboardIdleBlock*>(screen.block()), nullptr);
}

// Space on a button that goes away with its block hands the focus to the control of the block
// that takes its place, round the whole cycle; without a control (the cleanup running) the focus
// waits on the block's title for "Done".
TEST_F(DashboardScreenTest, TheFocusMovesToTheControlThatReplacedTheButtonPressed) {
    // Activating the window lets focusWidget report the focus given to the screen's controls.
    screen.activateWindow();
    settle();
    // Presses Space on whatever holds the focus, then settles so that any block replacement and
    // focus handoff has run.
    const auto pressSpace = [this] {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        settle();
    };
    const auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QStringLiteral("nothing");
    };
    part("dashboard.hero.scan")->setFocus(Qt::TabFocusReason);
    pressSpace();
    EXPECT_EQ(focusedName(), QStringLiteral("dashboard.scanning.stop"));

    scan({scannedItem("/c/a", 3 * kGB)}).finishAll();
    settle();
    EXPECT_EQ(focusedName(), QStringLiteral("dashboard.results.clean"));

    pressSpace();
    kit.desktop.alerts.press(QStringLiteral("Clean selected items"));
    settle();
    ASSERT_NE(dynamic_cast<CleaningBlock*>(screen.block()), nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The cleaning block has no control, so the focus only needs to be somewhere inside the new
    // block.
    EXPECT_TRUE(screen.block()->isAncestorOf(QApplication::focusWidget()))
        << focusedName().toStdString();

    CleanupOutcome outcome;
    outcome.cleanedCount = 1;
    kit.state.cleaner.cleans.finish(0, outcome);
    settle();
    EXPECT_EQ(focusedName(), QStringLiteral("dashboard.completion.done"));
    pressSpace();
    EXPECT_EQ(focusedName(), QStringLiteral("dashboard.hero.scan"));

    // A focus outside the block stays where it is.
    QPushButton outside(QStringLiteral("Outside"), &screen);
    outside.show();
    outside.setFocus(Qt::TabFocusReason);
    // Clicking by code leaves the focus on the outside button, and the block change must not take
    // it from there.
    part<QAbstractButton>("dashboard.hero.scan")->click();
    settle();
    ASSERT_NE(dynamic_cast<ScanningBlock*>(screen.block()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &outside);
}

TEST_F(DashboardScreenTest, ToolCardsAndRowsOpenTheirDestinations) {
    auto* idle = dynamic_cast<DashboardIdleBlock*>(screen.block());
    ASSERT_NE(idle, nullptr);
    std::vector<AppSection> expected;
    // Clicking the cards in the idle block's order must ask for their destinations in the order of
    // dashboardTools().
    for (DashboardToolCard* card : idle->toolCards()) click(card);
    for (const ToolCardSpec& tool : dashboardTools()) expected.push_back(tool.destination);
    EXPECT_EQ(navigated, expected);
    // A card reads as its title.
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(part("dashboard.tool.apps"));
    EXPECT_EQ(card->role(), QAccessible::Button);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Uninstaller"));

    // The pointer over a card tints it at once; leaving takes the tint away.
    auto* performance = part<DashboardToolCard>("dashboard.tool.performance");
    auto* surface = performance->findChild<CardSurface*>();
    // Sends enter and leave events straight to the card, so no real pointer movement is needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(performance, &enter);
    EXPECT_EQ(surface->spec().tint, Palette::cyan());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(performance, &leave);
    EXPECT_EQ(surface->spec().tint, std::nullopt);

    navigated.clear();
    // A finished scan with one large file builds a results row whose open button navigates to that
    // category.
    scan({scannedItem("/l/a", kGB, CleaningCategory::largeFiles)}).run();
    settle();
    QWidget* large = part("dashboard.row.Large & Old Files.open");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(large)->text(QAccessible::Name),
              QStringLiteral("Large & Old Files"));
    click(large);
    EXPECT_EQ(navigated, std::vector{AppSection::cleaning(CleaningCategory::largeFiles)});
}

// The desktop's own font has taller lines than the tests' fixed one: with it, a card whose height
// followed its one-line size hint cut the explanation's second line through its glyphs.
TEST_F(WidgetTest, EveryToolCardShowsItsExplanationWholeAtEveryWidth) {
    const QFont fixed = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Noto Sans")));
    if (QFontInfo(QApplication::font()).family() != QStringLiteral("Noto Sans")) {
        QApplication::setFont(fixed);
        GTEST_SKIP() << "Noto Sans is not installed";
    }
    {
        sorvane::test::WindowTestKit kit;
        sorvane::test::RecordingScreenHost host;
        DashboardScreen screen{host, dashboardModel(kit, [](const AppSection&) {})};
        screen.show();
        // Checks the narrowest size, the default size and widths between and beyond them.
        for (int width :
             {kDetailMinimumSize.width(), 790, kDetailDefaultSize.width(), 1000, 1300}) {
            screen.resize(width, kDetailDefaultSize.height());
            for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
            for (auto* card : screen.findChildren<DashboardToolCard*>()) {
                // Takes the card's last ToneLabel as its explanation.
                ToneLabel* detail = card->findChildren<ToneLabel*>().constLast();
                const QFontMetricsF metrics(detail->font());
                const qsizetype lines = detail->visibleLines(detail->width()).size();
                EXPECT_LE(lines, 2);
                // Needed height: the lines' spacing minus one trailing leading; the 0.5 added to
                // the height allows for the height being whole pixels.
                const qreal needed = lines * metrics.lineSpacing() - metrics.leading();
                EXPECT_GE(detail->height() + 0.5, needed)
                    << card->objectName().toStdString() << " at " << width;
                // Inside the card's visible face.
                const auto* surface = card->findChild<CardSurface*>();
                // The explanation must lie inside the card's drawn face, not merely inside the
                // widget.
                const QRect inCard(detail->mapTo(surface, QPoint()), detail->size());
                EXPECT_TRUE(surface->cardRect().contains(inCard))
                    << card->objectName().toStdString() << " at " << width;
            }
        }
    }
    QApplication::setFont(fixed);
}

TEST_F(DashboardScreenTest, PathsRedrawTheTickerAndNothingElse) {
    sorvane::test::ScanDriver driver =
        scan({scannedItem("/c/a", kGB), scannedItem("/j/a", 5, CleaningCategory::systemJunk),
              scannedItem("/i/a", 7, CleaningCategory::aiApps)});
    // Finishing each of the three areas while the scan stays running lists one row per area, with
    // a divider between each pair.
    driver.start();
    for (int i = 0; i < 3; ++i) driver.finishNext();
    settle();
    auto* block = dynamic_cast<ScanningBlock*>(screen.block());
    ASSERT_NE(block, nullptr);
    // Found so far: three rows, two dividers, check boxes locked while the scan runs.
    ASSERT_EQ(block->list()->rows().size(), 3u);
    EXPECT_EQ(block->list()->dividerCount(), 2);
    EXPECT_FALSE(part<QCheckBox>("dashboard.row.User Cache.check")->isEnabled());
    EXPECT_EQ(part<ToneLabel>("dashboard.scanning.found.subtitle")->text(),
              QStringLiteral("3 items"));

    auto* ticker = part<ScanPathTicker>("dashboard.ticker");
    EXPECT_EQ(ticker->shownText(), QStringLiteral("Preparing the next area\u2026"));
    // QPointer would become null if the row were rebuilt, which the check after the reports relies
    // on.
    const QPointer<CategoryResultRow> row = block->list()->rows()[0];
    PaintCounter rowPaints(row);
    PaintCounter linePaints(part("dashboard.ticker.path"));
    // Lets the paints caused by layout happen first; the row's counter is then reset, so only
    // paints from path reports count.
    settle();
    rowPaints.count = 0;
    const size_t current = kit.state.scanner.scans.last();
    // Each of 200 path reports is settled on its own, giving the row a chance to repaint each
    // time.
    for (int i = 0; i < 200; ++i) {
        kit.state.scanner.reportPath(current, "/Users/me/Library/Caches/" + std::to_string(i));
        settle();
    }
    EXPECT_EQ(ticker->shownText(), QStringLiteral("/Users/me/Library/Caches/199"));
    EXPECT_EQ(ticker->accessibleDescription(), QStringLiteral("/Users/me/Library/Caches/199"));
    EXPECT_GT(linePaints.count, 0);
    // The line repainted but the row never did, and the block and its first row are the same
    // objects, so nothing was rebuilt.
    EXPECT_EQ(rowPaints.count, 0);
    EXPECT_EQ(screen.block(), block);
    EXPECT_EQ(block->list()->rows()[0], row.data());
    // The row was there to be painted: it paints when it changes.
    row->update();
    settle();
    EXPECT_GT(rowPaints.count, 0);

    // A path longer than the line keeps its start and its end.
    std::string deep = "/Users/me";
    // Forty levels make a path far wider than the ticker's line.
    for (int i = 0; i < 40; ++i) deep += "/level" + std::to_string(i);
    kit.state.scanner.reportPath(current, deep + "/last.cache");
    settle();
    EXPECT_TRUE(ticker->shownText().startsWith(QStringLiteral("/Users/me/level0")));
    EXPECT_TRUE(ticker->shownText().endsWith(QStringLiteral("/last.cache")));
    // The shown text keeps the path's first segments and its file name, with the character 0x2026
    // in the text between them.
    EXPECT_TRUE(ticker->shownText().contains(QChar(0x2026)));
}

TEST_F(DashboardScreenTest, TheDiskCardRefreshesAndHighlightsTheHoveredSlice) {
    const size_t reads = kit.state.scanner.diskReads.count();
    auto* refresh = part<QAbstractButton>("dashboard.disk.refresh");
    EXPECT_EQ(refresh->accessibleName(), QStringLiteral("Refresh disk information"));
    EXPECT_EQ(refresh->toolTip(), QStringLiteral("Refresh disk information"));
    click(refresh);
    // The refresh asks the fake scanner for exactly one more disk read, which the test then
    // completes.
    ASSERT_EQ(kit.state.scanner.diskReads.count(), reads + 1);
    kit.state.scanner.diskReads.finish(reads, {.totalSpace = 500 * kGB,
                                               .freeSpace = 125 * kGB,
                                               .usedSpace = 350 * kGB,
                                               .purgeableSpace = 25 * kGB});
    settle();
    // Used plus purgeable is 350 + 25 = 375 GB of 500, which gives 75%; 125 GB stays free.
    EXPECT_EQ(text("dashboard.disk.percent"), QStringLiteral("75%"));
    EXPECT_EQ(text("dashboard.disk.available"), QStringLiteral("125 GB available"));
    // The card groups its figures (a card of its own kind reads as a card too).
    EXPECT_EQ(QAccessible::queryAccessibleInterface(part("dashboard.disk"))->role(),
              QAccessible::Grouping);
    QWidget* free = part("dashboard.disk.legend.free");
    EXPECT_EQ(free->accessibleDescription(), QStringLiteral("125 GB"));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // Hovering a legend entry highlights the slice with that entry's ID in the donut, and the view
    // model records the same ID.
    QCoreApplication::sendEvent(free, &enter);
    auto* donut = part<StorageDonut>("dashboard.disk.donut");
    EXPECT_EQ(donut->highlightedID(), QStringLiteral("free"));
    EXPECT_EQ(screen.viewModel().hoveredSegment(), QStringLiteral("free"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(free, &leave);
    EXPECT_EQ(donut->highlightedID(), std::nullopt);
}

TEST_F(DashboardScreenTest, TheHeaderFollowsTheStateAndTheClock) {
    EXPECT_EQ(text("dashboard.subtitle"),
              QStringLiteral("A clear view of reclaimable storage and the tools that manage it."));
    EXPECT_EQ(text("dashboard.lastActivity"), QStringLiteral("No scan run yet"));
    // The probe reports no full disk access, so after the refresh the chip shows limited access.
    kit.state.accessProbe.answer(false);
    state().refreshFullDiskAccess();
    settle();
    EXPECT_EQ(part<StatusChip>("dashboard.chip")->spec().label, QStringLiteral("Limited access"));

    scan({}).run();
    settle();
    const QString justNow = text("dashboard.lastActivity");
    // The clock moves two minutes, and the one-minute timer fires to rewrite the relative time of
    // the last scan.
    kit.state.system.clock.advance(std::chrono::minutes(2));
    kit.state.timers.advance(std::chrono::minutes(1));
    settle();
    EXPECT_NE(text("dashboard.lastActivity"), justNow);
    // Nothing was found: the empty card in place of the list.
    EXPECT_EQ(text("dashboard.results.empty.title"), QStringLiteral("Nothing to clean"));
    // An empty result shows the empty card and hides both the list and the clean button.
    EXPECT_FALSE(part("dashboard.results.list")->isVisible());
    EXPECT_FALSE(part("dashboard.results.clean")->isVisible());
}

}  // namespace
}  // namespace sorvane::ui
