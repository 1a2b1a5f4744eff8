/*
 * Drives PerformanceScreen with a fake inspection service whose inspections and deletions stay
 * pending until a test finishes them, and with a recording host that keeps the toolbar actions the
 * screen installs. Showing the screen starts an inspection. loaded() completes the newest
 * inspection with a triple of startup items, snapshots and issues, then lets the layout catch up.
 * Tests then read the loading, list, issues and failure parts by object name. Snapshot deletion
 * goes through the desktop kit's alert, which a test answers by button title.
 */
#include "ui/performance/PerformanceScreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include "support/FakeInspectionService.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/DetailSizes.h"
#include "ui/performance/InspectionCards.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class PerformanceScreenTest : public test::WidgetTest {
protected:
    PerformanceScreenTest() {
        // The screen is created here rather than in-class because its view model needs inspector's
        // handle and host. Both are declared earlier and so are already built. Declared last,
        // screen is destroyed first.
        screen = std::make_unique<PerformanceScreen>(
            host, std::make_unique<PerformanceViewModel>(
                      kit.services().systemMonitor(), kit.desktop.services(),
                      kit.services().outlivingWork(), inspector->handle()));
        screen->resize(kDetailDefaultSize);
    }
    template <class T = QWidget>
    T* part(const char* name) {
        T* found = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool shown(const char* name) { return part(name)->isVisibleTo(screen.get()); }
    // The refresh control is found by its title among the actions the host recorded.
    QAction* refresh() { return host.toolbarAction(QStringLiteral("Refresh")); }
    void loaded(PerformanceInspection inspection) {
        // Finishes the most recent inspection, so after a deletion it is the pending inspection
        // that gets answered, not inspection 0.
        inspector->inspections.finish(inspector->inspections.last(), std::move(inspection));
        // Widgets added to a shown layout appear in the next turn.
        QCoreApplication::processEvents();
    }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::shared_ptr<sorvane::test::FakeInspectionService> inspector =
        std::make_shared<sorvane::test::FakeInspectionService>();
    std::unique_ptr<PerformanceScreen> screen;
};

TEST_F(PerformanceScreenTest, ShowingLoadsAndTheListsShowWhatTheInspectionFound) {
    screen->show();
    // Until the inspection answers, only the loading state shows and refresh stays disabled.
    EXPECT_TRUE(shown("performance.loading"));
    EXPECT_FALSE(refresh()->isEnabled());
    EXPECT_EQ(refresh()->toolTip(),
              QStringLiteral("Inspect startup items and local snapshots again"));

    const PerformanceSnapshot verified{"com.apple.TimeMachine.2024-03-04-090500.local",
                                       PerformanceSnapshot::Kind::timeMachine, std::nullopt};
    const PerformanceSnapshot unverified{"com.apple.TimeMachine.broken.local",
                                         PerformanceSnapshot::Kind::timeMachine, std::nullopt};
    // No startup items, two snapshots and no issues: the startup card shows its empty state with
    // "0 found", and the snapshot card counts both snapshots.
    loaded({{}, {verified, unverified}, {}});
    EXPECT_FALSE(shown("performance.loading"));
    EXPECT_TRUE(refresh()->isEnabled());
    EXPECT_FALSE(shown("performance.issues"));
    EXPECT_EQ(part<StatusChip>("performance.startup.count")->spec().label,
              QStringLiteral("0 found"));
    EXPECT_TRUE(shown("performance.startup.empty"));
    EXPECT_EQ(part<StatusChip>("performance.snapshots.count")->spec().label,
              QStringLiteral("2 found"));
    EXPECT_TRUE(shown("performance.snapshots.footnote"));

    const auto rows = screen->findChildren<SnapshotRow*>();
    ASSERT_EQ(rows.size(), 2);
    std::vector<BorderedButton*> deletes;
    for (SnapshotRow* row : rows) {
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("performance.snapshot.row.size"))->text(),
                  QStringLiteral("Size unavailable"));
        auto* button =
            row->findChild<BorderedButton*>(QStringLiteral("performance.snapshot.row.delete"));
        // Hidden delete buttons are skipped, and exactly one of the two rows offers deletion.
        if (button->isVisibleTo(screen.get())) deletes.push_back(button);
    }
    ASSERT_EQ(deletes.size(), 1u);

    // Deleting: the button spins and stays disabled until the lists are inspected again.
    deletes[0]->click();
    // Clicking delete first raises a confirmation alert. Only pressing its "Delete Snapshot"
    // button starts the deletion.
    kit.desktop.alerts.press(QStringLiteral("Delete Snapshot"));
    EXPECT_TRUE(deletes[0]->isBusy());
    EXPECT_FALSE(deletes[0]->isEnabled());
    // While busy, the button keeps its label and shows a spinner instead.
    EXPECT_EQ(deletes[0]->text(), QStringLiteral("Delete"));
    // Completing deletion 0 with no error leads to a fresh inspection. loaded() answers that one
    // with only the other snapshot, bringing the count to 1.
    inspector->deletions.finish(0, std::nullopt);
    loaded({{}, {unverified}, {}});
    EXPECT_EQ(part<StatusChip>("performance.snapshots.count")->spec().label,
              QStringLiteral("1 found"));
}

TEST_F(PerformanceScreenTest, IssuesStartCollapsedAndRowsTintWhileHovered) {
    screen->show();
    // The triple holds one system-agent startup item with no declared program, no snapshots, and
    // two issues, each a title and a detail.
    loaded({{{"job",
              std::nullopt,
              {},
              "/Library/LaunchAgents/job.plist",
              PerformanceStartupDomain::systemAgent,
              false,
              {}}},
            {},
            {{"Could not read /Library/LaunchDaemons", "Permission denied"},
             {"Could not inspect x.plist", "The launch item is not a property-list dictionary."}}});
    auto* issues = part<IssuesCard>("performance.issues");
    EXPECT_TRUE(issues->isVisibleTo(screen.get()));
    auto* toggle = part<QAbstractButton>("performance.issues.toggle");
    // The toggle's label carries the issue count, 2 here, while the list stays hidden until the
    // toggle is clicked.
    EXPECT_EQ(toggle->text(), QStringLiteral("Some information could not be read (2)"));
    EXPECT_FALSE(shown("performance.issues.list"));
    toggle->click();
    EXPECT_TRUE(shown("performance.issues.list"));
    // With no snapshots, the footnote gives way to the empty state.
    EXPECT_FALSE(shown("performance.snapshots.footnote"));
    EXPECT_TRUE(shown("performance.snapshots.empty"));

    auto* row = part<StartupItemRow>("performance.startup.row");
    EXPECT_EQ(part<QLabel>("performance.startup.row.program")->text(),
              QStringLiteral("Program not declared in this plist"));
    // Enter and Leave are sent directly, so hover tracking is checked without moving a real
    // pointer.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(row, &enter);
    EXPECT_TRUE(row->isHovering());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(row, &leave);
    EXPECT_FALSE(row->isHovering());
    // Reveal passes the item's plist path to the desktop workspace, which records it.
    part<QAbstractButton>("performance.startup.row.reveal")->click();
    EXPECT_EQ(kit.desktop.workspace.revealed,
              std::vector<std::string>{"/Library/LaunchAgents/job.plist"});
}

TEST_F(PerformanceScreenTest, AStoppedInspectionOffersTryAgain) {
    screen->show();
    // No loaded() here: inspection 0 is finished with a timeout failure, and the message names the
    // tool that timed out.
    inspector->inspections.finish(
        0, PerformanceFailure(PerformanceInspectorError::timedOut("tmutil")));
    EXPECT_TRUE(shown("performance.failure"));
    EXPECT_EQ(part<QLabel>("performance.failure.message")->text(),
              QStringLiteral("tmutil did not finish within the allowed time."));
    // Try again starts a fresh inspection, so the fake service now holds two and the loading state
    // returns.
    part<QAbstractButton>("performance.failure.tryAgain")->click();
    EXPECT_TRUE(shown("performance.loading"));
    EXPECT_EQ(inspector->inspections.count(), 2u);
}

}  // namespace
}  // namespace sorvane::ui
