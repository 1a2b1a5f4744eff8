/*
 * Tests two onboarding scene models on a fake timer service, where time moves only through
 * timers.advance, so each test can stop at an exact moment. The first is the full disk access
 * demo: a looping run of frames over three rows, where only the middle row changes and the loop
 * restarts every 4.7 s. The tests also cover stopping, restarting and a reduce-motion mode that
 * schedules nothing. The second is the ready scene's confetti: it fires once, 350 ms after the
 * badge appears, and is stored in the defaults, so a later showing no longer offers it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <vector>

#include "support/WindowTestKit.h"
#include "viewmodel/onboarding/FullDiskAccessDemo.h"
#include "viewmodel/onboarding/ReadySceneModel.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

class FullDiskAccessDemoTest : public ::testing::Test {
protected:
    // Every frame the picture shows from now on.
    void record() {
        // The demo is the connection's context, so the slot goes away with it; only frames emitted
        // after this call are recorded.
        QObject::connect(&demo, &FullDiskAccessDemo::frameChanged, &demo,
                         [this] { shown.push_back(demo.frame()); });
    }

    test::FakeTimerService timers;
    // Declared after the timers it is given, so they exist when it is built.
    FullDiskAccessDemo demo{timers};
    std::vector<DemoFrame> shown;
};

TEST_F(FullDiskAccessDemoTest, TheOwnRowLightsUpThenSwitchesOnAndShowsTheCheckEveryCycle) {
    struct Moment {
        std::chrono::milliseconds at;
        bool highlighted;
        bool on;
        bool check;
    };
    // Times from the start; the second cycle begins at 4.7 s.
    const std::vector<Moment> moments{
        {0ms, false, false, false},   {1000ms, true, false, false}, {1600ms, false, true, false},
        {2500ms, false, true, true},  {4600ms, false, true, true},  {4700ms, false, false, false},
        {5400ms, true, false, false}, {7200ms, false, true, true},
    };
    demo.start(false);
    std::chrono::milliseconds now{0};
    for (const Moment& moment : moments) {
        // advance is relative, so each step moves only by the gap since the previous moment.
        timers.advance(moment.at - now);
        now = moment.at;
        const std::array<DemoRow, 3> rows = demo.rows();
        SCOPED_TRACE(moment.at.count());
        EXPECT_EQ(rows[1].name, QStringLiteral("Velvoro"));
        EXPECT_EQ(rows[1].highlighted, moment.highlighted);
        EXPECT_EQ(rows[1].granted, moment.on);
        EXPECT_EQ(rows[1].showsCheck, moment.check);
        // The outer rows never change: granted throughout, never highlighted or checked, and never
        // marked as this app's row.
        for (const DemoRow& other : {rows[0], rows[2]}) {
            EXPECT_TRUE(other.granted);
            EXPECT_FALSE(other.highlighted || other.showsCheck || other.isSorvane);
        }
    }
    EXPECT_EQ(demo.rows()[0].name, QStringLiteral("Finder"));
    EXPECT_EQ(demo.rows()[2].name, QStringLiteral("Terminal"));
}

TEST_F(FullDiskAccessDemoTest, AStopThenStartLeavesOneLoopAndAStopLeavesNone) {
    demo.start(false);
    timers.advance(1000ms);
    EXPECT_EQ(demo.frame(), DemoFrame::highlight);

    // Stopping and starting again must drop the first loop's pending steps rather than stack a
    // second loop on top.
    demo.stop();
    demo.start(false);
    record();
    // One cycle's steps and its restart are pending, nothing of the first loop.
    EXPECT_EQ(timers.activeTimers(), 6u);
    // 7000 ms is one full 4.7 s cycle plus 2.3 s of the next, so the list ends part-way through
    // the second cycle.
    timers.advance(4700ms + 2300ms);
    EXPECT_EQ(shown, (std::vector<DemoFrame>{
                         DemoFrame::idle, DemoFrame::highlight, DemoFrame::toggleOn,
                         DemoFrame::granted, DemoFrame::hold, DemoFrame::idle, DemoFrame::idle,
                         DemoFrame::highlight, DemoFrame::toggleOn, DemoFrame::granted}));

    // After a stop, no frame arrives and no timer is left, however much time passes.
    demo.stop();
    shown.clear();
    timers.advance(20s);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(timers.activeTimers(), 0u);
}

TEST_F(FullDiskAccessDemoTest, UnderReduceMotionItRestsOnItsLastFrameWithNothingScheduled) {
    // With reduce motion on, the demo jumps straight to the final frame, row granted and checked.
    demo.start(true);
    EXPECT_EQ(demo.frame(), DemoFrame::hold);
    EXPECT_EQ(timers.activeTimers(), 0u);
    EXPECT_TRUE(demo.rows()[1].granted);
    EXPECT_TRUE(demo.rows()[1].showsCheck);
    EXPECT_FALSE(demo.rows()[1].highlighted);
}

class ReadySceneModelTest : public ::testing::Test {
protected:
    // Each call is a new showing over the same defaults and timers, so a flag stored by one
    // showing is seen by the next.
    std::unique_ptr<ReadySceneModel> showing() {
        return std::make_unique<ReadySceneModel>(system.defaults, timers);
    }
    bool hasSeen() const {
        // An absent key reads as false, which is how fresh defaults look.
        return system.defaults.boolean("Sorvane.HasSeenWelcomeConfetti").valueOr(false);
    }

    test::TestSystem system;
    test::FakeTimerService timers;
};

TEST_F(ReadySceneModelTest, TheConfettiFiresOnceAfterItsDelayAndNeverShowsAgain) {
    auto first = showing();
    EXPECT_TRUE(first->carriesConfetti());
    QSignalSpy fired(first.get(), &ReadySceneModel::fireConfettiChanged);
    first->badgeAppeared();
    // 349 ms plus 1 ms puts the delay at exactly 350 ms, with nothing fired or stored one
    // millisecond early.
    timers.advance(349ms);
    EXPECT_FALSE(first->fireConfetti());
    EXPECT_FALSE(hasSeen());
    timers.advance(1ms);
    EXPECT_TRUE(first->fireConfetti());
    EXPECT_EQ(fired.count(), 1);
    EXPECT_TRUE(hasSeen());
    // Firing writes the flag once, at the moment it fires.
    EXPECT_EQ(system.defaults.writeCount(), 1u);
    // Storing the flag during the showing keeps its layer.
    EXPECT_TRUE(first->carriesConfetti());
    first->badgeDisappeared();
    first.reset();

    // The flag is already stored, so this showing carries no confetti and schedules nothing when
    // the badge appears.
    auto second = showing();
    EXPECT_FALSE(second->carriesConfetti());
    second->badgeAppeared();
    EXPECT_EQ(timers.activeTimers(), 0u);
    timers.advance(5s);
    EXPECT_FALSE(second->fireConfetti());
    EXPECT_EQ(system.defaults.writeCount(), 1u);
}

TEST_F(ReadySceneModelTest, LeavingBeforeTheDelayCancelsItAndTheNextShowingOffersItAgain) {
    auto first = showing();
    first->badgeAppeared();
    timers.advance(300ms);
    // Leaving at 300 ms, before the 350 ms delay, cancels the pending fire, so nothing is stored.
    first->badgeDisappeared();
    first.reset();
    timers.advance(5s);
    EXPECT_FALSE(hasSeen());

    auto second = showing();
    EXPECT_TRUE(second->carriesConfetti());
    second->badgeAppeared();
    // A showing that goes away while pending leaves nothing behind either.
    second.reset();
    timers.advance(5s);
    EXPECT_FALSE(hasSeen());
    EXPECT_EQ(system.defaults.writeCount(), 0u);
}

}  // namespace
}  // namespace sorvane
