/*
 * Runs one category scan by wrapping the engine's shared throttle and walk pool in a fresh
 * ScanContext and handing it to the category's scanner.
 */
#include "core/ScanEngine.h"

#include "core/CategoryScanners.h"
#include "core/DiskInfoReader.h"

namespace sorvane {

ScanEngine::ScanEngine(SystemContext context, ExternalToolTiming toolTiming)
    : context_(std::move(context)), toolTiming_(toolTiming) {}

CategoryResult ScanEngine::scan(CleaningCategory category, PathCallback onPath,
                                std::stop_token stop) {
    CategoryScanner scanner = categoryScanner(category);
    // A category without a scanner gives an empty result with a fresh id and a zero total.
    if (scanner == nullptr) return CategoryResult::make(category, {});
    ScanContext scan(context_, throttle_, std::move(onPath), std::move(stop), toolTiming_,
                     &walkPool_);
    return scanner(scan);
}

DiskInfo ScanEngine::getDiskInfo() const { return readDiskInfo(context_); }

}  // namespace sorvane
