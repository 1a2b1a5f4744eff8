#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace sorvane {

// Where work runs and when it runs later, for engines that publish on a chosen thread, act on a
// timer or wait for a descriptor without knowing the window toolkit. The window layer implements
// them on its main thread; tests use manual versions that run only when told, so no test sleeps.

using Task = std::function<void()>;

// Runs posted tasks, always in a later turn (never inside post()). A queue (the main thread's, a
// manual one in tests) runs them one at a time in the order posted; a pool runs them side by side.
// Thread safety: post() may be called from any thread.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(Task task) = 0;
};

// A scheduled timer; it stops for good when cancelled or destroyed.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
    virtual void cancel() = 0;
};

// Fires tasks after a delay or repeatedly, on the service's own thread of delivery (the window
// layer's main thread). Thread safety: implementations document theirs; the window layer's is
// main-thread only.
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual std::unique_ptr<TimerHandle> scheduleOnce(std::chrono::milliseconds delay,
                                                      Task task) = 0;
    virtual std::unique_ptr<TimerHandle> scheduleRepeating(std::chrono::milliseconds interval,
                                                           Task task) = 0;
};

// A watched descriptor; watching stops for good when the handle is destroyed (also from inside
// its own task). It goes before its descriptor is closed.
class WatchHandle {
public:
    virtual ~WatchHandle() = default;
};

// Runs a task each time a descriptor can be read without blocking, on the watcher's own thread of
// delivery (the window layer's main thread, from its event loop). Thread safety: as for
// TimerService.
class DescriptorWatcher {
public:
    virtual ~DescriptorWatcher() = default;
    virtual std::unique_ptr<WatchHandle> watchReadable(int fd, Task task) = 0;
};

}  // namespace sorvane
