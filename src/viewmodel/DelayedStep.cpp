#include "viewmodel/DelayedStep.h"

#include <vector>

namespace sorvane {
namespace {

class DelayedStep final : public RunningJob {
public:
    DelayedStep(TimerService& timers, std::chrono::milliseconds delay, Task task)
        : task_(std::move(task)) {
        // The handle belongs to this job: destroying the job cancels the timer.
        timer_ = timers.scheduleOnce(delay, [this] {
            const Task run = std::move(task_);
            run();
            finish();
        });
    }

    void cancel() override {
        if (finished_) return;
        task_ = nullptr;
        finish();
    }
    bool isFinished() const override { return finished_; }
    void whenFinished(Task task) override {
        if (finished_) {
            task();
        } else {
            waiters_.push_back(std::move(task));
        }
    }

private:
    void finish() {
        finished_ = true;
        timer_.reset();
        // A waiter may release this job: nothing of it is touched afterwards.
        std::vector<Task> waiters = std::move(waiters_);
        for (Task& waiter : waiters) waiter();
    }

    Task task_;
    std::unique_ptr<TimerHandle> timer_;
    bool finished_ = false;
    std::vector<Task> waiters_;
};

}  // namespace

std::shared_ptr<RunningJob> delayedStep(TimerService& timers, std::chrono::milliseconds delay,
                                        Task task) {
    return std::make_shared<DelayedStep>(timers, delay, std::move(task));
}

}  // namespace sorvane
