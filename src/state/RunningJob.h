#pragma once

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

}  // namespace sorvane
