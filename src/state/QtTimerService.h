#pragma once

#include "platform/Scheduling.h"

namespace sorvane {

// Timers of the Qt event loop of the thread that schedules them (the main thread). A handle owns
// its timer: cancelling or destroying it stops the timer for good, also from inside the timer's
// own task.
// Thread safety: main thread only.
class QtTimerService final : public TimerService {
public:
    std::unique_ptr<TimerHandle> scheduleOnce(std::chrono::milliseconds delay, Task task) override;
    std::unique_ptr<TimerHandle> scheduleRepeating(std::chrono::milliseconds interval,
                                                   Task task) override;
};

}  // namespace sorvane
