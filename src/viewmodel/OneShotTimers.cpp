#include "viewmodel/OneShotTimers.h"

namespace sorvane {

void OneShotTimers::schedule(std::chrono::milliseconds delay, Task task) {
    const uint64_t id = nextId_++;
    pending_[id] = timers_.scheduleOnce(delay, [this, id, task = std::move(task)] {
        // Copied first: releasing the handle may release this closure.
        const Task run = task;
        pending_.erase(id);
        run();
    });
}

}  // namespace sorvane
