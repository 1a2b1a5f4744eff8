/*
 * Holds running jobs in a list shared through a pointer. Each job's completion task finds and
 * removes its own entry by address, and does nothing once the keeper's list is gone.
 */
#include "viewmodel/OutlivingWork.h"

#include <algorithm>

namespace sorvane {

OutlivingWork::OutlivingWork()
    : jobs_(std::make_shared<std::vector<std::shared_ptr<RunningJob>>>()) {}

void OutlivingWork::keep(std::shared_ptr<RunningJob> job) {
    if (!job || job->isFinished()) return;
    RunningJob* const raw = job.get();
    jobs_->push_back(std::move(job));
    raw->whenFinished([weakJobs = std::weak_ptr(jobs_), raw] {
        if (auto jobs = weakJobs.lock()) {
            std::erase_if(*jobs, [raw](const auto& held) { return held.get() == raw; });
        }
    });
}

}  // namespace sorvane
