#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <memory>
#include <string>
#include <vector>

#include "state/MainThreadExecutor.h"
#include "state/QtTimerService.h"
#include "support/QtApplication.h"

namespace sorvane {
namespace {

TEST(MainThreadExecutorTest, RunsEveryTaskInALaterTurnInTheOrderPosted) {
    test::coreApplication();
    MainThreadExecutor executor;
    std::vector<std::string> ran;
    executor.post([&] {
        ran.push_back("first");
        executor.post([&] { ran.push_back("posted by first"); });
    });
    executor.post([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST(MainThreadExecutorTest, DropsWhatIsStillQueuedWhenItGoes) {
    test::coreApplication();
    auto executor = std::make_unique<MainThreadExecutor>();
    bool ran = false;
    executor->post([&] { ran = true; });
    executor.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}

// Runs the event loop until `done` holds; the deadline only guards against a hang.
template <class Predicate>
void runLoopUntil(Predicate done) {
    QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

TEST(QtTimerServiceTest, ATimerCancelledFromItsOwnTaskNeverFiresAgain) {
    test::coreApplication();
    QtTimerService timers;
    int repeats = 0;
    bool once = false;
    std::unique_ptr<TimerHandle> repeating;
    repeating = timers.scheduleRepeating(std::chrono::milliseconds(0), [&] {
        if (++repeats == 2) repeating->cancel();
    });
    auto single = timers.scheduleOnce(std::chrono::milliseconds(0), [&] { once = true; });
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
