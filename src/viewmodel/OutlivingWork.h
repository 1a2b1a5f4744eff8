#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "state/RunningJob.h"

namespace sorvane {

// Keeps work that may outlive its screen (a leftover removal, a Homebrew check or upgrade, a
// snapshot deletion, a refresh) alive until it is over, so that leaving the screen neither stops
// nor breaks it. The screen still receives the outcome while it exists (its job holds it weakly);
// once it is gone, the work ends unobserved. Owned by the window composition; work still running
// when the window goes is released, and what it runs on finishes before the pool is destroyed.
// Thread affinity: the main thread.
class OutlivingWork {
public:
    OutlivingWork();

    // Holds `job` until it reports that it is over (at once when it already is).
    void keep(std::shared_ptr<RunningJob> job);
    // How many jobs are held.
    size_t count() const { return jobs_->size(); }

private:
    // Shared with the jobs' completion tasks, which must not outlive the keeper's own list.
    std::shared_ptr<std::vector<std::shared_ptr<RunningJob>>> jobs_;
};

}  // namespace sorvane
