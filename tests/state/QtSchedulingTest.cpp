/*
 * Tests the Qt-backed main-thread executor and timer service against a real Qt event loop. Posted
 * tasks run in later event-loop turns, in posting order, and a task posted while tasks run comes
 * after those already queued. Destroying the executor drops what is still queued. Tasks posted
 * from another thread must be run or destroyed on the main thread. The timer test checks that
 * cancelling, from inside the timer's own task or by dropping its handle, stops all later firings.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "state/MainThreadExecutor.h"
#include "state/QtTimerService.h"
#include "support/HangLimit.h"
#include "support/QtApplication.h"

namespace sorvane {
namespace {

// Runs the event loop until `done` holds; the deadline only guards against a hang.
template <class Predicate>
void runLoopUntil(Predicate done) {
    // processEvents waits at most 50 ms for events, so the deadline is rechecked regularly even
    // when nothing arrives.
    QDeadlineTimer deadline(test::kHangLimitMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

TEST(MainThreadExecutorTest, RunsEveryTaskInALaterTurnInTheOrderPosted) {
    test::coreApplication();
    MainThreadExecutor executor;
    std::vector<std::string> ran;
    executor.post([&] {
        ran.push_back("first");
        executor.post([&] { ran.push_back("posted by first"); });
    });
    executor.post([&] { ran.push_back("second"); });
    // Posting never runs a task inside the call, so nothing has run yet.
    EXPECT_TRUE(ran.empty());
    QCoreApplication::sendPostedEvents();
    // The second send lets the task posted from inside first run too; it still comes after second.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST(MainThreadExecutorTest, DropsWhatIsStillQueuedWhenItGoes) {
    test::coreApplication();
    auto executor = std::make_unique<MainThreadExecutor>();
    bool ran = false;
    executor->post([&] { ran = true; });
    // The executor is destroyed before its events are sent, so the queued task never runs.
    executor.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}

TEST(MainThreadExecutorTest, TasksPostedFromAnotherThreadDieOnTheMainThreadRunOrDropped) {
    test::coreApplication();
    QThread* const mainThread = QThread::currentThread();
    std::atomic<int> diedElsewhere = 0;
    // Counts a death off the main thread; each task holds the only reference to one.
    struct Capture {
        Capture(QThread* thread, std::atomic<int>* counter)
            : mainThread(thread), diedElsewhere(counter) {}
        QThread* mainThread;
        std::atomic<int>* diedElsewhere;
        ~Capture() {
            // Any capture destroyed off the main thread raises the counter, whether it died after
            // its task ran or when the task was dropped.
            if (QThread::currentThread() != mainThread) ++*diedElsewhere;
        }
    };
    auto executor = std::make_unique<MainThreadExecutor>();
    constexpr int kTasks = 2000;
    std::atomic<int> ran = 0;
    // The main thread runs tasks while the worker is still posting, so that a task may be done
    // before its post() has returned.
    std::thread worker([&] {
        for (int i = 0; i < kTasks; ++i) {
            executor->post(
                [capture = std::make_shared<Capture>(mainThread, &diedElsewhere), &ran] { ++ran; });
        }
    });
    // Waits until all 2000 tasks have run; joining only afterwards keeps the worker posting while
    // the loop runs.
    runLoopUntil([&] { return ran == kTasks; });
    worker.join();
    EXPECT_EQ(ran, kTasks);

    std::thread([&] {
        for (int i = 0; i < 10; ++i) {
            executor->post([capture = std::make_shared<Capture>(mainThread, &diedElsewhere)] {});
        }
    }).join();
    // These ten tasks were never run, so destroying the executor on the main thread drops them,
    // and their captures must die here as well.
    executor.reset();
    EXPECT_EQ(diedElsewhere, 0);
}

TEST(QtTimerServiceTest, ATimerCancelledFromItsOwnTaskNeverFiresAgain) {
    test::coreApplication();
    QtTimerService timers;
    int repeats = 0;
    bool once = false;
    std::unique_ptr<TimerHandle> repeating;
    repeating = timers.scheduleRepeating(std::chrono::milliseconds(0), [&] {
        // Cancelling during the second run ends the repeating timer with repeats at 2.
        if (++repeats == 2) repeating->cancel();
    });
    auto single = timers.scheduleOnce(std::chrono::milliseconds(0), [&] { once = true; });
    // Dropping the handle cancels this timer before it fires; FAIL marks the test failed if it
    // ever runs.
    auto cancelled = timers.scheduleOnce(std::chrono::milliseconds(0), [] { FAIL(); });
    cancelled.reset();

    runLoopUntil([&] { return repeats >= 2 && once; });
    // Let any further firing show itself.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(repeats, 2);
    EXPECT_TRUE(once);
}

}  // namespace
}  // namespace sorvane
