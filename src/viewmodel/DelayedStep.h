#pragma once

#include <chrono>
#include <memory>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"

namespace sorvane {

// A step that runs once on the main thread after `delay`, as work of its own: handed to the
// window's OutlivingWork it still runs after the screen that scheduled it is gone (the way a
// block put on the main queue does). Cancelling it drops the step unrun. `task` must only reach
// what outlives the composition's keeper of outliving work; the timer service must outlive the job.
// Thread affinity: the main thread.
std::shared_ptr<RunningJob> delayedStep(TimerService& timers, std::chrono::milliseconds delay,
                                        Task task);

}  // namespace sorvane
