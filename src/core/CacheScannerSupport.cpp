/*
 * Shared helpers: one picks the first existing candidate path in list order, the other turns an
 * existing folder that holds data into a selected cleanable item.
 */
#include "core/CacheScannerSupport.h"

namespace sorvane {

std::optional<std::string> firstExistingPath(const ScanContext& scan,
                                             const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        if (scan.exists(path)) return path;
    }
    return std::nullopt;
}

std::optional<CleanableItem> measuredFolderItem(ScanContext& scan, const std::string& path,
                                                std::string name, CleaningCategory category) {
    if (!scan.exists(path)) return std::nullopt;
    const int64_t size = scan.directoryAllocatedSize(path);
    // A zero or negative measured size yields no item, so empty folders are never offered.
    if (size <= 0) return std::nullopt;
    return CleanableItem::make(std::move(name), path, size, category, true);
}

}  // namespace sorvane
