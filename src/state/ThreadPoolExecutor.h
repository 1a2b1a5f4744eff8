#pragma once

#include <QThreadPool>

#include "platform/Scheduling.h"

namespace sorvane {

// Work that must stay off the main thread: each posted task runs on one of the pool's threads,
// alongside the others (unlike the main queue, tasks are not serialised). Destroying the executor
// waits for every task already posted, so it must go before anything those tasks use.
// Thread safety: post() may be called from any thread.
class ThreadPoolExecutor final : public Executor {
public:
    explicit ThreadPoolExecutor(int maxThreads = QThread::idealThreadCount());
    ~ThreadPoolExecutor() override;
    void post(Task task) override;

private:
    QThreadPool pool_;
};

}  // namespace sorvane
