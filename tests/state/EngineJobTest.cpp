/*
 * Tests the engine job helpers, which run work on one executor and hand its progress reports and
 * result to a receiver through another. Most tests drive two manual executors by hand, so the
 * order of pool runs and main runs decides what the receiver hears; the last test uses a real
 * thread pool and the Qt main thread. While a delivery is still pending on the main executor,
 * later reports replace its value instead of posting again. A job counts as finished once its
 * result step has run on the main executor, whether or not the receiver still exists.
 */
#include "state/EngineJob.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "state/MainThreadExecutor.h"
#include "state/ThreadPoolExecutor.h"
#include "support/HangLimit.h"
#include "support/ManualScheduling.h"
#include "support/QtApplication.h"

namespace sorvane {
namespace {

// What a receiver heard, in order: "progress N" and "result N".
struct Heard {
    // One vector holds every callback, so a single comparison checks both the order and which
    // values survived coalescing.
    std::vector<std::string> events;
    void progress(int value) { events.push_back("progress " + std::to_string(value)); }
    void result(int value) { events.push_back("result " + std::to_string(value)); }
};

class EngineJobTest : public ::testing::Test {
protected:
    // A job whose work reports each of `reports`, then returns `result` (or -1 when stopped).
    std::shared_ptr<RunningJob> start(std::vector<int> reports, int result) {
        // The work reads the stop token only after reporting, so a cancel made before the pool
        // runs turns the result into -1.
        return runEngineJobWithProgress<int>(
            pool, main, receiver.get(),
            [reports, result](std::stop_token stop, const std::function<void(const int&)>& report) {
                for (int value : reports) report(value);
                return stop.stop_requested() ? -1 : result;
            },
            [this](QObject&, const int& value) { heard.progress(value); },
            [this](QObject&, int value) { heard.result(value); });
    }

    test::ManualExecutor pool;
    test::ManualExecutor main;
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
    Heard heard;
};

TEST_F(EngineJobTest, ReportsReachTheMainThreadCoalescedAndAlwaysTheLatestBeforeTheResult) {
    auto job = start({1, 2, 3}, 7);
    // Running the pool runs the whole work function: the three reports and the return of 7.
    pool.runAll();
    // One delivery for the three reports, then the result.
    EXPECT_EQ(main.pending(), 2u);
    EXPECT_TRUE(heard.events.empty());
    // The work has returned, but the job is not finished until the main executor runs the result
    // step.
    EXPECT_FALSE(job->isFinished());
    main.runAll();
    // Reports 1 and 2 were overwritten before any delivery ran, so only 3 arrives, and it arrives
    // ahead of the result.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress 3", "result 7"}));
    EXPECT_TRUE(job->isFinished());
}

TEST_F(EngineJobTest, AReportAfterADeliveryPostsTheNextOne) {
    std::vector<int> delivered;
    auto job = runEngineJobWithProgress<int>(
        pool, main, receiver.get(),
        [&](std::stop_token, const std::function<void(const int&)>& sink) {
            sink(1);
            // Taking the pending report 1 here means the next report has no delivery to join, so
            // it posts a new one.
            main.runAll();  // the main thread takes the first report meanwhile
            sink(2);
            sink(3);
            return 0;
        },
        [&](QObject&, const int& value) { delivered.push_back(value); }, [](QObject&, int) {});
    pool.runAll();
    main.runAll();
    // 1 came from the first delivery; 2 and 3 shared the second one, where 3 replaced 2.
    EXPECT_EQ(delivered, (std::vector<int>{1, 3}));
}

TEST_F(EngineJobTest, AGoneReceiverHearsNothingButTheJobStillEndsAndSaysSo) {
    auto job = start({1}, 7);
    bool finished = false;
    job->whenFinished([&] { finished = true; });
    // The receiver is gone before any step runs, so the progress and result callbacks are skipped,
    // but the finish still happens.
    receiver.reset();
    pool.runAll();
    main.runAll();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(finished);
    // Asked afterwards: at once.
    bool late = false;
    // A callback registered after the job finished runs inside whenFinished itself, without an
    // executor turn.
    job->whenFinished([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(EngineJobTest, CancelReachesTheWorkThroughItsStopTokenAndTheResultStillArrives) {
    auto job = start({}, 7);
    // The cancel comes before the pool runs, so the work's only stop check sees it and returns -1;
    // the result callback still gets that value.
    job->cancel();
    pool.runAll();
    main.runAll();
    EXPECT_EQ(heard.events, std::vector<std::string>{"result -1"});
}

TEST_F(EngineJobTest, WithoutProgressTheResultComesBackAlone) {
    std::vector<std::string> results;
    auto job = runEngineJob(
        pool, main, receiver.get(), [](std::stop_token) { return std::string("done"); },
        [&](QObject&, std::string value) { results.push_back(value); });
    pool.runAll();
    main.runAll();
    EXPECT_EQ(results, std::vector<std::string>{"done"});
}

TEST(EngineJobThreadsTest, OnRealThreadsTheLastReportAndTheResultArriveOnTheMainThread) {
    test::coreApplication();
    MainThreadExecutor main;
    QObject receiver;
    std::vector<int> progress;
    std::optional<int> result;
    bool offMainThread = false;
    std::shared_ptr<RunningJob> job;
    {
        // The pool lives only in this inner scope and is destroyed before the checks below.
        ThreadPoolExecutor pool(2);
        job = runEngineJobWithProgress<int>(
            pool, main, &receiver,
            [](std::stop_token, const std::function<void(const int&)>& report) {
                // 100,000 reports from a worker thread give the main thread many chances to take a
                // delivery while reports are still arriving.
                for (int i = 1; i <= 100'000; ++i) report(i);
                return 42;
            },
            [&](QObject&, const int& value) {
                offMainThread |= QThread::currentThread() != receiver.thread();
                progress.push_back(value);
            },
            [&](QObject&, int value) {
                offMainThread |= QThread::currentThread() != receiver.thread();
                result = value;
            });
        const QDeadlineTimer deadline(test::kHangLimitMs);
        // processEvents runs the posted deliveries; the deadline only stops a hang.
        while (!result && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }
    ASSERT_EQ(result, 42);
    EXPECT_FALSE(offMainThread);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100'000);
    // Sorted progress shows that no delivery carries an older value than one delivered before it.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(job->isFinished());
}

}  // namespace
}  // namespace sorvane
