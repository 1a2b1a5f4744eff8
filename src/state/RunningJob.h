#pragma once

#include <utility>
#include <vector>

#include "platform/Scheduling.h"

namespace sorvane {

// Work that the window started and that ends by itself: an engine operation on the pool
// (runEngineJob) or anything else that can say when it is over. The window composition keeps
// such work alive after the screen that started it is gone.
// Thread affinity: the main thread.
class RunningJob {
public:
    virtual ~RunningJob() = default;
    // Asks the work to stop early; it still ends and reports as it would.
    virtual void cancel() = 0;
    // Whether the work is over (its outcome delivered, or dropped for a receiver that is gone).
    virtual bool isFinished() const = 0;
    // Runs `task` once the work is over, after its outcome was delivered; at once when it is.
    // The task may drop the last reference to the job: an implementation touches none of its
    // members after running it.
    virtual void whenFinished(Task task) = 0;
};

// The end of a job as its implementation keeps it: tasks wait until finish(), which runs them
// once, in the order given; a task given afterwards runs at once. finish() touches nothing of
// its own after running a task, so a task may release the job that holds this.
// Thread affinity: the main thread.
class JobEnd {
public:
    bool isFinished() const { return finished_; }
    void whenFinished(Task task) {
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

private:
    bool finished_ = false;
    std::vector<Task> waiters_;
};

}  // namespace sorvane
