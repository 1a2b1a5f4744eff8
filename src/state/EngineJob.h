#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"

namespace sorvane {

// Runs one blocking engine operation on the pool and brings what it reports back to the main
// thread, to a receiver held weakly:
//
//   job_ = runEngineJobWithProgress<DuplicateScanProgress>(
//       pool, mainQueue, this,
//       [finder, folder](std::stop_token stop, const auto& report) {
//           return finder->scan(folder, report, stop);
//       },
//       [token](Screen& self, const DuplicateScanProgress& p) { if (self.isCurrent(token)) … },
//       [token](Screen& self, DuplicateScanOutcome outcome) { if (self.isCurrent(token)) … });
//
// - `work(stop, report)` runs on the pool and returns the result; it must not throw. It is
//   destroyed there, so it captures only what any thread may release (engines, values).
// - Reports are coalesced: `report` keeps the latest value and posts one delivery while none is
//   pending, so at most one report per main-thread turn reaches the receiver however fast the
//   engine reports, and the latest one always does, before the result.
// - `onProgress` and `onResult` run on the main thread, and only while the receiver exists; they
//   are destroyed on the main thread. A result is delivered also after cancel() (it is what the
//   engine returned when stopped); a receiver compares its generation token to drop stale ones.
// - The returned job stops the operation through its stop token on cancel(). Dropping it does
//   not stop anything: the operation always runs to its end.
// `mainQueue` must outlive the operation; the pool must run every task it is given.

namespace detail {

template <class Receiver, class Progress, class Result>
class EngineRun final : public RunningJob,
                        public std::enable_shared_from_this<EngineRun<Receiver, Progress, Result>> {
public:
    using ProgressHandler = std::function<void(Receiver&, const Progress&)>;
    using ResultHandler = std::function<void(Receiver&, Result)>;

    EngineRun(Executor& mainQueue, Receiver* receiver, ProgressHandler onProgress,
              ResultHandler onResult)
        : mainQueue_(mainQueue),
          receiver_(receiver),
          onProgress_(std::move(onProgress)),
          onResult_(std::move(onResult)) {}

    void cancel() override { stop_.request_stop(); }
    bool isFinished() const override { return end_.isFinished(); }
    void whenFinished(Task task) override { end_.whenFinished(std::move(task)); }

    Executor& mainQueue() { return mainQueue_; }
    std::stop_token token() const { return stop_.get_token(); }

    // On the worker.
    void report(const Progress& progress) {
        {
            std::lock_guard lock(mutex_);
            latest_ = progress;
            if (deliveryPending_) return;
            deliveryPending_ = true;
        }
        mainQueue_.post([self = this->shared_from_this()] { self->deliverProgress(); });
    }

    // On the main thread.
    void finish(Result result) {
        if (receiver_) onResult_(*receiver_, std::move(result));
        // Nothing more reaches the receiver; the handlers' captures go now, on this thread.
        onProgress_ = nullptr;
        onResult_ = nullptr;
        end_.finish();
    }

private:
    void deliverProgress() {
        std::optional<Progress> progress;
        {
            std::lock_guard lock(mutex_);
            progress.swap(latest_);
            deliveryPending_ = false;
        }
        if (progress && receiver_ && onProgress_) onProgress_(*receiver_, *progress);
    }

    Executor& mainQueue_;
    QPointer<Receiver> receiver_;
    ProgressHandler onProgress_;
    ResultHandler onResult_;
    std::stop_source stop_;
    JobEnd end_;

    std::mutex mutex_;
    std::optional<Progress> latest_;
    bool deliveryPending_ = false;
};

// Reports are discarded.
struct NoProgress {};

template <class Progress, class Receiver, class Work, class OnProgress, class OnResult>
auto startEngineRun(Executor& pool, Executor& mainQueue, Receiver* receiver, Work work,
                    OnProgress onProgress, OnResult onResult) {
    using Report = std::function<void(const Progress&)>;
    using Result = std::decay_t<std::invoke_result_t<Work&, std::stop_token, const Report&>>;
    using Run = EngineRun<Receiver, Progress, Result>;
    auto run =
        std::make_shared<Run>(mainQueue, receiver, std::move(onProgress), std::move(onResult));
    pool.post([run, work = std::move(work)]() mutable {
        // Taken out of the task, so that the last reference to the run is never dropped here.
        std::shared_ptr<Run> job = std::move(run);
        auto result = [&] {
            const Report report = [raw = job.get()](const Progress& progress) {
                raw->report(progress);
            };
            return std::make_shared<Result>(work(job->token(), report));
        }();
        Executor& main = job->mainQueue();
        main.post([job = std::move(job), result = std::move(result)] {
            job->finish(std::move(*result));
        });
    });
    return std::shared_ptr<RunningJob>(std::move(run));
}

}  // namespace detail

// `work(std::stop_token, const std::function<void(const Progress&)>& report)` → Result;
// `onProgress(Receiver&, const Progress&)`; `onResult(Receiver&, Result)`.
template <class Progress, class Receiver, class Work, class OnProgress, class OnResult>
std::shared_ptr<RunningJob> runEngineJobWithProgress(Executor& pool, Executor& mainQueue,
                                                     Receiver* receiver, Work work,
                                                     OnProgress onProgress, OnResult onResult) {
    return detail::startEngineRun<Progress>(pool, mainQueue, receiver, std::move(work),
                                            std::move(onProgress), std::move(onResult));
}

// `work(std::stop_token)` → Result; `onResult(Receiver&, Result)`.
template <class Receiver, class Work, class OnResult>
std::shared_ptr<RunningJob> runEngineJob(Executor& pool, Executor& mainQueue, Receiver* receiver,
                                         Work work, OnResult onResult) {
    return detail::startEngineRun<detail::NoProgress>(
        pool, mainQueue, receiver,
        [work = std::move(work)](std::stop_token stop,
                                 const std::function<void(const detail::NoProgress&)>&) mutable {
            return work(std::move(stop));
        },
        [](Receiver&, const detail::NoProgress&) {}, std::move(onResult));
}

}  // namespace sorvane
