#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// The fixed cleaning categories. The raw value (display name) is also the identity and the
// stored form of a category.
enum class CleaningCategory {
    smartScan,
    systemJunk,
    userCache,
    aiApps,
    mailAttachments,
    trashBins,
    largeFiles,
    purgeableSpace,
    xcodeJunk,
    brewCache,
    nodeCache,
    dockerCache,
    universalBinaries,
    languageFiles,
};

inline constexpr size_t kCleaningCategoryCount = 14;

// The 14 categories in declaration order.
const std::array<CleaningCategory, kCleaningCategoryCount>& allCleaningCategories();

const std::string& rawValue(CleaningCategory category);
inline const std::string& displayName(CleaningCategory category) { return rawValue(category); }
// The category whose raw value equals `text` exactly (case-sensitive, no trimming), or none.
std::optional<CleaningCategory> cleaningCategoryFromRawValue(std::string_view text);

// The name of the category's symbol image.
const std::string& categoryIcon(CleaningCategory category);
const std::string& categoryDescription(CleaningCategory category);
// A named colour: "accent", "purple", "blue", "teal", "orange", "red", "yellow", "green", "cyan",
// "mint", "pink", "indigo", "brown", "gray".
const std::string& categoryColor(CleaningCategory category);

// The ten categories every started scan is limited to, in declaration order.
std::vector<CleaningCategory> defaultScanCategories();

}  // namespace sorvane
