#include "core/CacheScannerSupport.h"

#include <sys/stat.h>

#include "platform/Paths.h"

namespace sorvane {

bool pathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> firstExistingPath(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        if (pathExists(path)) return path;
    }
    return std::nullopt;
}

std::optional<CleanableItem> measuredFolderItem(ScanEngine& engine, ScanRun& run,
                                                const std::string& path, std::string name,
                                                CleaningCategory category) {
    if (!pathExists(path)) return std::nullopt;
    const int64_t size = engine.directoryAllocatedSize(run, path);
    if (size <= 0) return std::nullopt;
    return CleanableItem::make(std::move(name), path, size, category, true);
}

}  // namespace sorvane
