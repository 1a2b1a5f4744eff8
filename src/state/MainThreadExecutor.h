#pragma once

#include <QObject>

#include "platform/Scheduling.h"

namespace sorvane {

// The main thread's queue: each posted task runs in a later turn of the Qt event loop of the
// thread that created the executor, one at a time, in the order posted. Tasks still queued when
// the executor is destroyed are dropped unrun.
//
// A task, with everything it captured, is destroyed on that same thread, whether it ran or was
// dropped: a capture may hold the last reference to something that belongs to the main thread.
// Thread safety: post() may be called from any thread; create and destroy it on the main thread.
class MainThreadExecutor final : public Executor {
public:
    MainThreadExecutor() = default;
    void post(Task task) override;

private:
    // Runs the tasks delivered to it; its thread is the one that runs and destroys them.
    class Receiver final : public QObject {
    protected:
        bool event(QEvent* event) override;
    };
    Receiver receiver_;
};

}  // namespace sorvane
