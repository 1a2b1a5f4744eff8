#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/CleaningCategory.h"
#include "platform/Date.h"
#include "platform/Uuid.h"

namespace sorvane {

// One removable file, folder or cleanup action found by a scan. Equal, and hashed, by `id` only.
// An empty path marks a managed action without a file; a path beginning "simctl-runtime:" names a
// simulator runtime; items of the purgeable-space category are acted on by category.
struct CleanableItem {
    Uuid id;
    std::string name;
    std::string path;
    int64_t size = 0;
    CleaningCategory category = CleaningCategory::smartScan;
    bool isSelected = true;
    std::optional<Date> lastModified;

    // A new item with a fresh id.
    static CleanableItem make(std::string name, std::string path, int64_t size,
                              CleaningCategory category, bool isSelected,
                              std::optional<Date> lastModified = std::nullopt);

    friend bool operator==(const CleanableItem& a, const CleanableItem& b) { return a.id == b.id; }
};

inline constexpr std::string_view kSimulatorRuntimePathPrefix = "simctl-runtime:";

// True when the item's path names a file-system entry (not a managed action or a runtime).
bool isFilePathItem(const CleanableItem& item);

// The scan result of one category. Identified by `id`; no equality of its own.
struct CategoryResult {
    Uuid id;
    CleaningCategory category = CleaningCategory::smartScan;
    std::vector<CleanableItem> items;
    int64_t totalSize = 0;

    // A result with a fresh id whose total is the saturated sum of the item sizes.
    static CategoryResult make(CleaningCategory category, std::vector<CleanableItem> items);
    void recomputeTotal();
};

// Sum of item sizes, saturating at the limits of a signed 64-bit integer.
int64_t totalSizeOf(const std::vector<CleanableItem>& items);

// Figures of the startup volume; all zero when they are not available.
struct DiskInfo {
    int64_t totalSpace = 0;
    int64_t freeSpace = 0;
    int64_t usedSpace = 0;
    int64_t purgeableSpace = 0;
    friend bool operator==(const DiskInfo&, const DiskInfo&) = default;
};

// The state of the scan-and-clean cycle.
struct ScanStateScanning {
    double progress = 0;
    std::string currentCategory;
    friend bool operator==(const ScanStateScanning&, const ScanStateScanning&) = default;
};
struct ScanStateCleaning {
    double progress = 0;
    friend bool operator==(const ScanStateCleaning&, const ScanStateCleaning&) = default;
};
struct ScanStateIdle {
    friend bool operator==(const ScanStateIdle&, const ScanStateIdle&) = default;
};
struct ScanStateCompleted {
    friend bool operator==(const ScanStateCompleted&, const ScanStateCompleted&) = default;
};
struct ScanStateCleaned {
    friend bool operator==(const ScanStateCleaned&, const ScanStateCleaned&) = default;
};
using ScanState = std::variant<ScanStateIdle, ScanStateScanning, ScanStateCleaning,
                               ScanStateCompleted, ScanStateCleaned>;

// Busy means scanning or cleaning.
bool isBusy(const ScanState& state);

}  // namespace sorvane

template <>
struct std::hash<sorvane::CleanableItem> {
    size_t operator()(const sorvane::CleanableItem& item) const noexcept {
        return std::hash<sorvane::Uuid>{}(item.id);
    }
};
