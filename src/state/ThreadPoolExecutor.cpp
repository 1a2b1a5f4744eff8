/*
 * Wraps a Qt thread pool as an Executor. The thread limit is clamped to at least one, so a zero or
 * negative request still runs tasks.
 */
#include "state/ThreadPoolExecutor.h"

#include <algorithm>

namespace sorvane {

ThreadPoolExecutor::ThreadPoolExecutor(int maxThreads) {
    pool_.setMaxThreadCount(std::max(1, maxThreads));
}

ThreadPoolExecutor::~ThreadPoolExecutor() { pool_.waitForDone(); }

void ThreadPoolExecutor::post(Task task) { pool_.start(std::move(task)); }

}  // namespace sorvane
