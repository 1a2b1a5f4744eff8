/*
 * Keeps one table row per category holding its raw value, symbol name, description and colour, and
 * answers every per-category lookup by indexing that table with the enumerator's numeric value.
 * Reverse lookup from a raw value scans all categories in declaration order. The default scan list
 * is derived from the full list by leaving out four categories.
 */
#include "core/CleaningCategory.h"

#include "platform/TranslatableText.h"

namespace sorvane {
namespace {

// The strings for one category; the row's position in the table, not any field, ties it to its
// category.
struct CategoryInfo {
    std::string rawValue;
    std::string icon;
    std::string description;
    std::string color;
};

// Built once on first call as a function-local static and shared afterwards. Rows must follow the
// enum's declaration order because info indexes by position: brewCache, the tenth enumerator with
// value 9, reads the tenth row ("Brew Cache", "mug.fill", "mint").
const std::array<CategoryInfo, kCleaningCategoryCount>& table() {
    static const std::array<CategoryInfo, kCleaningCategoryCount> kTable = {{
        {SORVANE_TRANSLATABLE("CleaningCategory", "Smart Scan"), "sparkles",
         SORVANE_TRANSLATABLE("CleaningCategory", "Scan everything at once"), "accent"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "System Junk"), "gearshape.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "System caches, logs, and temporary files"),
         "purple"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "User Cache"), "internaldrive.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Application caches and browser data"), "blue"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "AI Apps"), "cpu.fill",
         SORVANE_TRANSLATABLE("CleaningCategory",
                              "Local AI app logs, caches, and optional history"),
         "teal"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Mail Files"), "envelope.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Downloaded mail attachments"), "orange"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Trash Bins"), "trash.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Files in your Trash"), "red"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Large & Old Files"), "doc.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Files over 100 MB or older than 1 year"),
         "yellow"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Purgeable Space"), "arrow.3.trianglepath",
         SORVANE_TRANSLATABLE("CleaningCategory",
                              "Reserved by macOS - freed automatically when space is needed"),
         "green"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Xcode Junk"), "hammer.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Derived data, archives, and simulator runtimes"),
         "cyan"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Brew Cache"), "mug.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Homebrew download cache"), "mint"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Node Cache"), "leaf.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "npm, yarn, and pnpm download caches"), "pink"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Docker Cache"), "shippingbox.fill",
         SORVANE_TRANSLATABLE("CleaningCategory", "Docker images, containers, and build cache"),
         "indigo"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Universal Binaries"), "cpu",
         SORVANE_TRANSLATABLE("CleaningCategory", "Unused CPU architecture slices in app binaries"),
         "brown"},
        {SORVANE_TRANSLATABLE("CleaningCategory", "Language Files"), "globe",
         SORVANE_TRANSLATABLE("CleaningCategory", "Unused app localizations"), "gray"},
    }};
    return kTable;
}

const CategoryInfo& info(CleaningCategory category) {
    // There is no bounds check: the category must be one of the declared enumerators, whose values
    // run from 0 to 13.
    return table()[static_cast<size_t>(category)];
}

}  // namespace

const std::array<CleaningCategory, kCleaningCategoryCount>& allCleaningCategories() {
    // Filled by casting 0 through 13 to the enum, which relies on the enumerators keeping their
    // default consecutive values starting at zero.
    static const std::array<CleaningCategory, kCleaningCategoryCount> kAll = [] {
        std::array<CleaningCategory, kCleaningCategoryCount> all{};
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<CleaningCategory>(i);
        return all;
    }();
    return kAll;
}

const std::string& rawValue(CleaningCategory category) { return info(category).rawValue; }

// Linear search over all 14 raw values in declaration order; the first exact match wins and an
// unmatched text gives none.
std::optional<CleaningCategory> cleaningCategoryFromRawValue(std::string_view text) {
    for (CleaningCategory category : allCleaningCategories())
        if (rawValue(category) == text) return category;
    return std::nullopt;
}

const std::string& categoryIcon(CleaningCategory category) { return info(category).icon; }
const std::string& categoryDescription(CleaningCategory category) {
    return info(category).description;
}
const std::string& categoryColor(CleaningCategory category) { return info(category).color; }

// Starts from all categories in declaration order and drops smartScan, purgeableSpace,
// universalBinaries and languageFiles, which leaves ten.
std::vector<CleaningCategory> defaultScanCategories() {
    std::vector<CleaningCategory> result;
    for (CleaningCategory category : allCleaningCategories()) {
        switch (category) {
            case CleaningCategory::smartScan:
            case CleaningCategory::purgeableSpace:
            case CleaningCategory::universalBinaries:
            case CleaningCategory::languageFiles:
                break;
            // Every other category is kept, in its original order.
            default:
                result.push_back(category);
        }
    }
    return result;
}

}  // namespace sorvane
