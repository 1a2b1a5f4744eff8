#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/Scheduling.h"

namespace sorvane {

// The delayed one-shot steps of a view model, on the timer service: each runs once after its
// delay, unless cancelAll() or the owner's destruction comes first; what is pending then never
// runs. A step may schedule or cancel others while it runs.
// Thread affinity: the main thread; the timer service must outlive the owner.
class OneShotTimers {
public:
    explicit OneShotTimers(TimerService& timers) : timers_(timers) {}
    OneShotTimers(const OneShotTimers&) = delete;
    OneShotTimers& operator=(const OneShotTimers&) = delete;

    void schedule(std::chrono::milliseconds delay, Task task);
    void cancelAll() { pending_.clear(); }
    // Steps scheduled that have neither run nor been cancelled.
    size_t pending() const { return pending_.size(); }

private:
    TimerService& timers_;
    std::map<uint64_t, std::unique_ptr<TimerHandle>> pending_;
    uint64_t nextId_ = 0;
};

}  // namespace sorvane
