#pragma once

#include "state/RunningJob.h"

namespace sorvane::test {

// Work that is over when the test says so (a fake engine finishes it with its request); it
// remembers whether it was asked to stop.
class HeldJob final : public RunningJob {
public:
    void cancel() override { cancelled = true; }
    bool isFinished() const override { return end_.isFinished(); }
    void whenFinished(Task task) override { end_.whenFinished(std::move(task)); }
    void finish() { end_.finish(); }

    bool cancelled = false;

private:
    JobEnd end_;
};

}  // namespace sorvane::test
