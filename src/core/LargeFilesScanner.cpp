#include "core/LargeFilesScanner.h"

#include <algorithm>
#include <limits>

#include "core/ItemLists.h"
#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace sorvane {
namespace {

constexpr int64_t kMebibyte = 1048576;
// An old file counts only above this size.
constexpr int64_t kOldFileMinimumBytes = 10 * kMebibyte;

// The rules of one scan, read from the settings at its start.
struct LargeFileRules {
    int64_t thresholdBytes = 0;
    std::optional<Date> cutoff;  // none: no file counts as old
    std::vector<std::string> excludedFolders;
    bool skipHidden = true;
};

LargeFileRules readRules(const UserDefaults& defaults, const Clock& clock, std::string_view home) {
    LargeFileRules rules;
    // Values below 1 count as 1.
    const int64_t megabytes = std::max<int64_t>(settings::largeFileThreshold.read(defaults), 1);
    // Thresholds whose byte count does not fit saturate: then no file is large by size alone.
    rules.thresholdBytes = megabytes > std::numeric_limits<int64_t>::max() / kMebibyte
                               ? std::numeric_limits<int64_t>::max()
                               : megabytes * kMebibyte;

    const int64_t months = std::max<int64_t>(settings::oldFileMonths.read(defaults), 1);
    rules.cutoff = addingMonths(clock.now(), -months);

    for (const std::string& folder : settings::largeFileExcludedFolders.read(defaults)) {
        std::string standardized = standardize(folder, home);
        if (!standardized.empty()) rules.excludedFolders.push_back(std::move(standardized));
    }

    rules.skipHidden = settings::skipHiddenFiles.read(defaults);
    return rules;
}

}  // namespace

CategoryResult scanLargeFiles(ScanContext& scan) {
    const SystemContext& context = scan.context();
    const LargeFileRules rules = readRules(context.defaults(), context.clock(), scan.home());

    WalkOptions walkOptions;
    walkOptions.skipHidden = rules.skipHidden;
    walkOptions.skipPackageDescendants = true;

    std::vector<CleanableItem> items;
    for (const char* folder : {"/Downloads", "/Documents", "/Desktop"}) {
        const std::string root = scan.home() + folder;
        // A root that cannot be opened contributes nothing; unreadable folders below are passed
        // over by the walk itself.
        (void)walkDirectory(scan.files(), root, walkOptions, [&](const WalkEntry& entry) {
            const std::string path(entry.path());
            if (!rules.excludedFolders.empty() &&
                isInsideExcludedFolder(path, rules.excludedFolders, scan.home()))
                return WalkAction::skipDescendants;
            scan.reportPath(path);
            if (!entry.isRegularFile()) return WalkAction::proceed;
            const FileStatus* status = entry.status();
            if (!status || !status->isRegular()) return WalkAction::proceed;
            const int64_t size = status->size;
            // A time stamp outside the representable range makes no file old.
            const std::optional<Date> modified = dateFromFileTime(status->modified);
            const bool large = size > rules.thresholdBytes;
            const bool old = rules.cutoff && modified && *modified < *rules.cutoff &&
                             size > kOldFileMinimumBytes;
            if (large || old)
                items.push_back(CleanableItem::make(std::string(entry.name()), path, size,
                                                    CleaningCategory::largeFiles, false, modified));
            return WalkAction::proceed;
        });
    }
    sortedBySizeDescending(items);
    return CategoryResult::make(CleaningCategory::largeFiles, std::move(items));
}

}  // namespace sorvane
