#include "viewmodel/DelayedStep.h"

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
        if (end_.isFinished()) return;
        task_ = nullptr;
        finish();
    }
    bool isFinished() const override { return end_.isFinished(); }
    void whenFinished(Task task) override { end_.whenFinished(std::move(task)); }

private:
    void finish() {
        timer_.reset();
        // A waiter may release this job: nothing of it is touched afterwards.
        end_.finish();
    }

    Task task_;
    std::unique_ptr<TimerHandle> timer_;
    JobEnd end_;
};

}  // namespace

std::shared_ptr<RunningJob> delayedStep(TimerService& timers, std::chrono::milliseconds delay,
                                        Task task) {
    return std::make_shared<DelayedStep>(timers, delay, std::move(task));
}

}  // namespace sorvane
