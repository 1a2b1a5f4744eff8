#pragma once

#include <QObject>

#include "platform/Scheduling.h"

namespace sorvane {

// The main thread's queue: each posted task runs in a later turn of the Qt event loop of the
// thread that created the executor, one at a time, in the order posted. Tasks still queued when
// the executor is destroyed are dropped unrun.
// Thread safety: post() may be called from any thread; create and destroy it on the main thread.
class MainThreadExecutor final : public Executor {
public:
    MainThreadExecutor() = default;
    void post(Task task) override;

private:
    // The receiver of the queued calls; its thread is the one that runs them.
    QObject receiver_;
};

}  // namespace sorvane
