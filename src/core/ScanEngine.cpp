#include "core/ScanEngine.h"

#include <algorithm>
#include <limits>

namespace sorvane {

ScanEngine::ScanEngine(ScanEngineOptions options)
    : options_(std::move(options)), lastReportNanos_(std::numeric_limits<int64_t>::min()) {}

CategoryResult ScanEngine::scan(CleaningCategory category, PathCallback onPath,
                                std::stop_token stop) {
    ScanRun run{std::move(onPath), std::move(stop)};
    switch (category) {
        case CleaningCategory::smartScan:
            return CategoryResult::make(CleaningCategory::smartScan, {});
        case CleaningCategory::systemJunk:
            return scanSystemFolders(run);
        case CleaningCategory::userCache:
            return scanUserCaches(run);
        case CleaningCategory::aiApps:
            return scanAIApps(run);
        case CleaningCategory::mailAttachments:
            return scanMailAttachments(run);
        case CleaningCategory::trashBins:
            return scanTrash(run);
        case CleaningCategory::largeFiles:
            return scanLargeFiles(run);
        case CleaningCategory::purgeableSpace:
            return scanPurgeableSpace(run);
        case CleaningCategory::xcodeJunk:
            return scanXcodeFolders(run);
        case CleaningCategory::brewCache:
            return scanBrewCache(run);
        case CleaningCategory::nodeCache:
            return scanNodeCache(run);
        case CleaningCategory::dockerCache:
            return scanDockerCache(run);
        case CleaningCategory::universalBinaries:
            return scanUniversalBinaries(run);
        case CleaningCategory::languageFiles:
            return scanLanguageFiles(run);
    }
    return CategoryResult::make(category, {});
}

// --- Not built yet: the frame's building blocks below are placeholders. ---

DiskInfo ScanEngine::getDiskInfo() { return {}; }

void ScanEngine::reportPath(ScanRun&, const std::string&) {}

std::vector<CleanableItem> ScanEngine::scanDirectory(ScanRun&, const std::string&, CleaningCategory,
                                                     bool, const std::unordered_set<std::string>&) {
    return {};
}

int64_t ScanEngine::directoryAllocatedSize(ScanRun&, const std::string&) { return 0; }

std::optional<Date> ScanEngine::modificationDate(const std::string&) { return std::nullopt; }

std::vector<CleanableItem> ScanEngine::deduplicatedByPath(const std::vector<CleanableItem>& items) {
    return items;
}

bool ScanEngine::isInsideExcludedFolder(const std::string&, const std::vector<std::string>&) {
    return false;
}

void ScanEngine::sortedBySizeDescending(std::vector<CleanableItem>& items) {
    std::stable_sort(
        items.begin(), items.end(),
        [](const CleanableItem& a, const CleanableItem& b) { return a.size > b.size; });
}

void ScanEngine::sortByPathLength(std::vector<std::string>&) {}

}  // namespace sorvane
