#include "core/CleaningCategory.h"

namespace sorvane {
namespace {

struct CategoryInfo {
    std::string rawValue;
    std::string icon;
    std::string description;
    std::string color;
};

const std::array<CategoryInfo, kCleaningCategoryCount>& table() {
    static const std::array<CategoryInfo, kCleaningCategoryCount> kTable = {{
        {"Smart Scan", "sparkles", "Scan everything at once", "accent"},
        {"System Junk", "gearshape.fill", "System caches, logs, and temporary files", "purple"},
        {"User Cache", "internaldrive.fill", "Application caches and browser data", "blue"},
        {"AI Apps", "cpu.fill", "Local AI app logs, caches, and optional history", "teal"},
        {"Mail Files", "envelope.fill", "Downloaded mail attachments", "orange"},
        {"Trash Bins", "trash.fill", "Files in your Trash", "red"},
        {"Large & Old Files", "doc.fill", "Files over 100 MB or older than 1 year", "yellow"},
        {"Purgeable Space", "arrow.3.trianglepath",
         "Reserved by macOS - freed automatically when space is needed", "green"},
        {"Xcode Junk", "hammer.fill", "Derived data, archives, and simulator runtimes", "cyan"},
        {"Brew Cache", "mug.fill", "Homebrew download cache", "mint"},
        {"Node Cache", "leaf.fill", "npm, yarn, and pnpm download caches", "pink"},
        {"Docker Cache", "shippingbox.fill", "Docker images, containers, and build cache",
         "indigo"},
        {"Universal Binaries", "cpu", "Unused CPU architecture slices in app binaries", "brown"},
        {"Language Files", "globe", "Unused app localizations", "gray"},
    }};
    return kTable;
}

const CategoryInfo& info(CleaningCategory category) {
    return table()[static_cast<size_t>(category)];
}

}  // namespace

const std::array<CleaningCategory, kCleaningCategoryCount>& allCleaningCategories() {
    static const std::array<CleaningCategory, kCleaningCategoryCount> kAll = [] {
        std::array<CleaningCategory, kCleaningCategoryCount> all{};
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<CleaningCategory>(i);
        return all;
    }();
    return kAll;
}

const std::string& rawValue(CleaningCategory category) { return info(category).rawValue; }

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

std::vector<CleaningCategory> defaultScanCategories() {
    std::vector<CleaningCategory> result;
    for (CleaningCategory category : allCleaningCategories()) {
        switch (category) {
            case CleaningCategory::smartScan:
            case CleaningCategory::purgeableSpace:
            case CleaningCategory::universalBinaries:
            case CleaningCategory::languageFiles:
                break;
            default:
                result.push_back(category);
        }
    }
    return result;
}

}  // namespace sorvane
