/*
 * Tests the coordinator that asks for Full Disk Access. A request records its context and failed
 * paths, opens a prompt, and polls the access probe on a repeating one-second timer until access
 * appears or the prompt is dismissed. Checks are posted, and their answers reach the coordinator
 * only when the kit's queues are settled, so the fake timers and settle() together move time
 * forward. When polling sees a grant, the coordinator plays one haptic, keeps the prompt open one
 * more second, and only then runs the request's callback once. A newer request, a dismissal, or
 * destroying the coordinator ends the older request's pending work.
 */
#include "state/PermissionCoordinator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Context = PermissionCoordinator::PromptContext;

class PermissionCoordinatorTest : public ::testing::Test {
protected:
    // Access is missing unless a test says otherwise.
    PermissionCoordinatorTest() { kit.accessProbe.answer(false); }

    // Wires the coordinator to the kit's fakes, so the test controls the probe's answer, time,
    // both queues, feedback and opened addresses.
    std::unique_ptr<PermissionCoordinator> make() {
        return std::make_unique<PermissionCoordinator>(kit.accessProbe, kit.mainQueue,
                                                       kit.background, kit.timers, kit.feedback,
                                                       kit.services().openAddress);
    }
    // A grant callback that counts its runs.
    std::function<void()> counting() {
        return [this] { ++calls; };
    }
    // Time passes and the main thread catches up with what the timers posted.
    void elapse(std::chrono::milliseconds step) {
        // Advancing only fires the timers that are due; settle then runs the checks they posted
        // and the main-thread steps that follow.
        kit.timers.advance(step);
        kit.settle();
    }
    int haptics() const {
        // Counts only the haptic events among all feedback, so other feedback does not disturb the
        // count.
        return static_cast<int>(
            std::count(kit.feedback.events.begin(), kit.feedback.events.end(), "haptic"));
    }

    test::StateTestKit kit;
    int calls = 0;
};

TEST_F(PermissionCoordinatorTest,
       AccessAlreadyPresentRunsTheCallbackInsideTheCallAndClosesAnOlderRequest) {
    auto coordinator = make();
    EXPECT_FALSE(coordinator->hasFullDiskAccess());
    int first = 0;
    coordinator->requestAccess(Context::cleanup(2), {"/a", "/b"}, [&first] { ++first; });
    EXPECT_TRUE(coordinator->isRequesting());
    // The one active timer is the polling for the first request.
    EXPECT_EQ(kit.timers.activeTimers(), 1u);

    kit.accessProbe.answer(true);
    // With access present, the callback runs inside requestAccess, so calls is already 1 before
    // any settle.
    coordinator->requestAccess(Context::uninstall("Editor", 1), {"/c"}, counting());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(coordinator->hasFullDiskAccess());
    // The older request's sheet and timer end with it.
    EXPECT_FALSE(coordinator->isRequesting());
    EXPECT_EQ(kit.timers.activeTimers(), 0u);
    // The new request's context and paths replace the older ones, even though no prompt is shown
    // for it.
    EXPECT_EQ(coordinator->context(), Context::uninstall("Editor", 1));
    EXPECT_EQ(coordinator->failedItemPaths(), std::vector<std::string>{"/c"});

    elapse(5s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, 0);
    // No haptic plays: it follows only a grant seen while polling, not access already present at
    // request time.
    EXPECT_EQ(haptics(), 0);
}

TEST_F(PermissionCoordinatorTest,
       AGrantSeenByTheTimerClosesTheSheetOneSecondLaterAndRunsTheCallbackOnce) {
    auto coordinator = make();
    coordinator->requestAccess(Context::cleanup(3), {"/x"}, counting());
    // The request's immediate check answers false, so the prompt stays open and polling continues.
    kit.settle();  // the immediate check finds no access
    EXPECT_TRUE(coordinator->isRequesting());
    elapse(3s);
    EXPECT_TRUE(coordinator->isRequesting());

    kit.accessProbe.answer(true);
    // The next one-second tick sees the grant and plays the haptic, but the callback waits.
    elapse(1s);
    EXPECT_EQ(haptics(), 1);
    EXPECT_TRUE(coordinator->hasFullDiskAccess());
    // The sheet stays open for a second to show the grant.
    EXPECT_TRUE(coordinator->isRequesting());
    EXPECT_EQ(calls, 0);

    // 999 ms after the grant was seen, the callback still waits; the final 1 ms reaches the
    // one-second close.
    elapse(999ms);
    EXPECT_EQ(calls, 0);
    elapse(1ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(coordinator->isRequesting());
    // Closing resets the context to general and clears the failed paths.
    EXPECT_EQ(coordinator->context(), Context::general());
    EXPECT_TRUE(coordinator->failedItemPaths().empty());
    EXPECT_EQ(kit.timers.activeTimers(), 0u);

    elapse(10s);
    // Ten more seconds bring no second callback or haptic, so the timers stopped with the close.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(haptics(), 1);
}

// Each step drives the coordinator after a request made without access; the callback must run
// exactly the expected number of times, however the grant, refreshes and dismissals interleave.
TEST_F(PermissionCoordinatorTest, TheCallbackRunsAtMostOnceAcrossTicksRefreshesAndDismissals) {
    enum class Step { grant, tick, refresh, restartPolling, dismissRun, dismissDrop, wait };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int expectedCalls;
        bool stillRequesting;
    };
    // In tick then refresh, the tick sees the grant, and the refresh after it must not start a
    // second finishing step; the five-second wait covers the one-second close, so the callback
    // runs once and the prompt is closed.
    const std::vector<Case> cases = {
        {"tick then refresh", {Step::grant, Step::tick, Step::refresh, Step::wait}, 1, false},
        {"refresh then tick",
         {Step::tick, Step::grant, Step::refresh, Step::tick, Step::wait},
         1,
         false},
        // A second immediate check after the grant was seen keeps the pending finishing step.
        {"polling restarted after the grant",
         {Step::tick, Step::grant, Step::tick, Step::restartPolling, Step::wait},
         1,
         false},
        {"dismiss with callback while the grant's step is pending",
         {Step::tick, Step::grant, Step::tick, Step::dismissRun, Step::wait},
         1,
         false},
        {"dismiss without callback while the grant's step is pending",
         {Step::tick, Step::grant, Step::tick, Step::dismissDrop, Step::wait},
         0,
         false},
        {"dismiss with callback while waiting",
         {Step::tick, Step::dismissRun, Step::wait},
         1,
         false},
        {"dismiss without callback while waiting",
         {Step::tick, Step::dismissDrop, Step::grant, Step::wait},
         0,
         false},
        {"no grant", {Step::tick, Step::tick, Step::refresh, Step::wait}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StateTestKit local;
        local.accessProbe.answer(false);
        PermissionCoordinator coordinator(local.accessProbe, local.mainQueue, local.background,
                                          local.timers, local.feedback,
                                          local.services().openAddress);
        int runs = 0;
        coordinator.requestAccess(Context::cleanup(1), {"/x"}, [&runs] { ++runs; });
        for (Step step : c.steps) {
            switch (step) {
                case Step::grant:
                    local.accessProbe.answer(true);
                    break;
                case Step::tick:
                    // Settling before and after the advance lets an earlier posted check finish
                    // first, and lets the tick's own check finish afterwards.
                    local.settle();
                    local.timers.advance(1000ms);
                    local.settle();
                    break;
                case Step::refresh:
                    coordinator.refreshAccessState();
                    local.settle();
                    break;
                case Step::restartPolling:
                    coordinator.startPolling();
                    local.settle();
                    break;
                case Step::dismissRun:
                    // Dismissing with true runs the callback at once, even without access; false
                    // drops it for good.
                    coordinator.dismissPrompt(true);
                    break;
                case Step::dismissDrop:
                    coordinator.dismissPrompt(false);
                    break;
                case Step::wait:
                    local.timers.advance(5000ms);
                    local.settle();
                    break;
            }
        }
        EXPECT_EQ(runs, c.expectedCalls);
        EXPECT_EQ(coordinator.isRequesting(), c.stillRequesting);
    }
}

TEST_F(PermissionCoordinatorTest, ASecondRequestReplacesTheFirstWhoseCallbackNeverRuns) {
    auto coordinator = make();
    int first = 0;
    coordinator->requestAccess(Context::cleanup(1), {"/a"}, [&first] { ++first; });
    kit.settle();
    coordinator->requestAccess(Context::cleanup(2), {"/a", "/b"}, counting());
    kit.settle();
    // One timer: the second request replaced the first one's polling instead of adding to it.
    EXPECT_EQ(kit.timers.activeTimers(), 1u);
    kit.accessProbe.answer(true);
    elapse(1s);  // the tick sees the grant
    elapse(1s);  // the sheet closes
    // first never runs, even though access arrives, because the second request replaced it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(PermissionCoordinatorTest, WorkOfAnEndedRequestDoesNothing) {
    auto coordinator = make();
    coordinator->requestAccess(Context::cleanup(1), {"/a"}, counting());
    // Advancing without settling leaves the tick's check queued, so it runs only after the
    // dismissal.
    kit.timers.advance(1000ms);  // a tick posts its check, which has not run yet
    coordinator->dismissPrompt(false);
    kit.accessProbe.answer(true);
    // The late check now answers true but belongs to the ended request, so no haptic and no
    // callback follow.
    kit.settle();
    elapse(3s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(haptics(), 0);
    EXPECT_FALSE(coordinator->isRequesting());

    // And nothing runs once the coordinator is gone.
    kit.accessProbe.answer(false);
    coordinator->requestAccess(Context::cleanup(1), {"/a"}, counting());
    coordinator->refreshAccessState();
    // The coordinator is destroyed while the check queued by refreshAccessState is still waiting,
    // and the grant that follows must reach nothing.
    coordinator.reset();
    kit.accessProbe.answer(true);
    elapse(3s);
    EXPECT_EQ(calls, 0);
}

TEST_F(PermissionCoordinatorTest, HeadlinesFollowTheContext) {
    auto coordinator = make();
    const std::vector<std::pair<Context, std::string>> cases = {
        {Context::general(), "Grant Full Disk Access"},
        {Context::cleanup(1), "1 item(s) need Full Disk Access"},
        {Context::cleanup(12), "12 item(s) need Full Disk Access"},
        {Context::uninstall("Safari", 3), "Uninstalling Safari: 3 file(s) need Full Disk Access"},
    };
    for (const auto& [context, headline] : cases) {
        // Empty paths and an empty callback are enough here, since only the headline is read; each
        // request replaces the one before.
        coordinator->requestAccess(context, {}, {});
        EXPECT_EQ(coordinator->promptHeadline(), headline);
    }
}

TEST_F(PermissionCoordinatorTest, OpeningTheSettingsHandsTheirAddressToTheDesktop) {
    auto coordinator = make();
    coordinator->openFullDiskAccessSettings();
    // The address is handed unchanged to the services' openAddress.
    EXPECT_EQ(kit.openedAddresses,
              std::vector<std::string>{
                  "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"});
}

}  // namespace
}  // namespace sorvane
