/*
 * Keeps only the latest measure's sizes: each measure() cancels the running job and raises a
 * generation counter that the completion captures, so a late completion from a replaced measure
 * stores nothing. sizeOf() reads whatever the last stored completion left.
 */
#include "viewmodel/uninstaller/MeasuredFileSizes.h"

#include <utility>

namespace sorvane {

MeasuredFileSizes::MeasuredFileSizes(std::shared_ptr<FileSizeService> service)
    : service_(std::move(service)) {}

MeasuredFileSizes::~MeasuredFileSizes() {
    if (job_) job_->cancel();
}

void MeasuredFileSizes::measure(QObject* receiver, std::vector<std::string> paths,
                                std::function<void()> stored) {
    if (job_) job_->cancel();
    const uint64_t generation = ++generation_;
    job_ = service_->measure(receiver, std::move(paths),
                             [this, generation, stored = std::move(stored)](FileSizes sizes) {
                                 // Example: measures 1 and 2 in a row leave generation_ at 2.
                                 // Measure 1's late result carries 1 and returns here, leaving
                                 // job_ (measure 2's job) and sizes_ as they are.
                                 if (generation != generation_) return;
                                 job_.reset();
                                 sizes_ = std::move(sizes);
                                 stored();
                             });
}

std::optional<int64_t> MeasuredFileSizes::sizeOf(const std::string& path) const {
    auto found = sizes_.find(path);
    if (found == sizes_.end()) return std::nullopt;
    return found->second;
}

}  // namespace sorvane
