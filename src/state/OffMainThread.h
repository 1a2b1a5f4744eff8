#pragma once

#include <functional>
#include <utility>

#include "platform/Scheduling.h"

namespace sorvane {

// Runs `work` on the background executor and hands its result to `done` in a later turn of the
// main queue. Both executors must outlive the call's work.
template <class Result>
void runOffMainThread(Executor& background, Executor& mainQueue, std::function<Result()> work,
                      std::function<void(Result)> done) {
    background.post([&mainQueue, work = std::move(work), done = std::move(done)]() mutable {
        Result result = work();
        mainQueue.post([done = std::move(done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
    });
}

}  // namespace sorvane
