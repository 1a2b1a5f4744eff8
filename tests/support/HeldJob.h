#pragma once

#include <vector>

#include "state/RunningJob.h"

namespace sorvane::test {

// Work that is over when the test says so (a fake engine finishes it with its request); it
// remembers whether it was asked to stop.
class HeldJob final : public RunningJob {
public:
    void cancel() override { cancelled = true; }
    bool isFinished() const override { return finished_; }
    void whenFinished(Task task) override {
        if (finished_) {
            task();
        } else {
            waiters_.push_back(std::move(task));
        }
    }
    void finish() {
        finished_ = true;
        std::vector<Task> waiters = std::move(waiters_);
        for (Task& waiter : waiters) waiter();
    }

    bool cancelled = false;

private:
    bool finished_ = false;
    std::vector<Task> waiters_;
};

}  // namespace sorvane::test
