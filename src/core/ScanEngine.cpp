#include "core/ScanEngine.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/FileSizes.h"
#include "core/Logger.h"
#include "platform/Collation.h"
#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"
#include "platform/Status.h"

namespace sorvane {
namespace {

constexpr int64_t kDistantPast = std::numeric_limits<int64_t>::min();
constexpr int64_t kReportIntervalNanos = 100'000'000;  // 0.1 s
constexpr int64_t kSmallestListedSize = 1024;          // entries of this size or less are left out

constexpr std::string_view kScanDirectorySource =
    "scanDirectory(path:category:recursive:maxDepth:isSelected:excluding:)";

Date dateFromTimespec(const struct timespec& ts) {
    return Date(std::chrono::duration_cast<Date::duration>(std::chrono::seconds(ts.tv_sec) +
                                                           std::chrono::nanoseconds(ts.tv_nsec)));
}

// A volume figure in bytes; 0 when it does not fit a signed 64-bit number.
int64_t volumeBytes(unsigned long long blocks, unsigned long long blockSize) {
    unsigned long long bytes = 0;
    if (__builtin_mul_overflow(blocks, blockSize, &bytes) ||
        bytes > static_cast<unsigned long long>(std::numeric_limits<int64_t>::max())) {
        return 0;
    }
    return static_cast<int64_t>(bytes);
}

}  // namespace

ScanEngine::ScanEngine(ScanEngineOptions options)
    : options_(std::move(options)), lastReportNanos_(kDistantPast) {}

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

DiskInfo ScanEngine::getDiskInfo() {
    DiskInfo info;
    struct statvfs vfs;
    if (::statvfs(options_.diskInfoPath.c_str(), &vfs) != 0) {
        Logger::shared().log("Disk info unavailable: " + errnoDescription(errno), LogLevel::warning,
                             "getDiskInfo()");
        return info;
    }
    info.totalSpace = volumeBytes(vfs.f_blocks, vfs.f_frsize);
    // What an ordinary user may still write, as the system reports free space to applications.
    info.freeSpace = volumeBytes(vfs.f_bavail, vfs.f_frsize);
    info.usedSpace = info.totalSpace - info.freeSpace;
    // Linux has no "important usage" capacity, so nothing counts as purgeable.
    info.purgeableSpace = 0;
    return info;
}

void ScanEngine::reportPath(ScanRun& run, const std::string& path) { reportVisited(run, path); }

void ScanEngine::reportVisited(ScanRun& run, std::string_view path) {
    if (!run.onPath) return;
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            options_.clock->monotonicNow().time_since_epoch())
                            .count();
    int64_t last = lastReportNanos_.load(std::memory_order_relaxed);
    if (last != kDistantPast && now - last <= kReportIntervalNanos) return;
    // Scans running at once share the throttle: only the one that moves the time reports.
    if (!lastReportNanos_.compare_exchange_strong(last, now, std::memory_order_relaxed)) return;
    run.onPath(std::string(path));
}

std::vector<CleanableItem> ScanEngine::scanDirectory(
    ScanRun& run, const std::string& path, CleaningCategory category, bool isSelected,
    const std::unordered_set<std::string>& excluding) {
    std::vector<CleanableItem> items;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0) return items;

    WalkOptions options;
    options.maxDepth = 1;
    options.stop = run.stop;
    Status status = walkDirectory(path, options, [&](const WalkEntry& entry) {
        std::string fullPath(entry.path());
        reportPath(run, fullPath);
        if (!excluding.empty() && excluding.count(standardize(fullPath, options_.home)) != 0) {
            return WalkAction::proceed;
        }
        struct stat target;
        if (::stat(fullPath.c_str(), &target) != 0) return WalkAction::proceed;  // dangling link
        const struct stat* own = entry.status();
        if (own != nullptr && S_ISLNK(own->st_mode)) return WalkAction::proceed;
        if (isSystemProtectedPath(fullPath)) return WalkAction::proceed;

        int64_t size = 0;
        std::optional<Date> date;
        if (S_ISDIR(target.st_mode)) {
            // Not through a link: one that replaced the folder since it was looked at is not
            // measured.
            size = measureFolder(run, fullPath, false);
            date = modificationDate(fullPath);
        } else {
            struct stat again;
            if (::lstat(fullPath.c_str(), &again) != 0) return WalkAction::proceed;
            size = static_cast<int64_t>(again.st_size);
            date = dateFromTimespec(again.st_mtim);
        }
        if (size <= kSmallestListedSize) return WalkAction::proceed;
        items.push_back(CleanableItem::make(std::string(entry.name()), std::move(fullPath), size,
                                            category, isSelected, date));
        return WalkAction::proceed;
    });
    if (!status.ok() && status.code() != StatusCode::cancelled) {
        Logger::shared().log(
            "Cannot enumerate " + path + ": " + errnoDescription(status.sysErrno()),
            LogLevel::warning, kScanDirectorySource);
    }
    return items;
}

int64_t ScanEngine::directoryAllocatedSize(ScanRun& run, const std::string& path) {
    return measureFolder(run, path, true);
}

int64_t ScanEngine::measureFolder(ScanRun& run, const std::string& path, bool followRootLink) {
    if (!run.onPath) return measureAllocatedBytes(path, run.stop, followRootLink, nullptr);
    return measureAllocatedBytes(path, run.stop, followRootLink,
                                 [&](std::string_view visited) { reportVisited(run, visited); });
}

std::optional<Date> ScanEngine::modificationDate(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return dateFromTimespec(st.st_mtim);
}

std::vector<CleanableItem> ScanEngine::deduplicatedByPath(const std::vector<CleanableItem>& items) {
    std::vector<CleanableItem> kept;
    std::unordered_set<std::string> seen;
    for (const CleanableItem& item : items) {
        if (seen.insert(standardize(item.path)).second) kept.push_back(item);
    }
    return kept;
}

bool ScanEngine::isInsideExcludedFolder(const std::string& path,
                                        const std::vector<std::string>& folders) {
    if (folders.empty()) return false;
    const std::string standardized = standardize(path);
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return isPathEqualOrBelow(standardized, folder);
    });
}

void ScanEngine::sortedBySizeDescending(std::vector<CleanableItem>& items) {
    std::stable_sort(
        items.begin(), items.end(),
        [](const CleanableItem& a, const CleanableItem& b) { return a.size > b.size; });
}

void ScanEngine::sortByPathLength(std::vector<std::string>& texts) {
    const LocalizedStandardCollator collator;
    struct Keyed {
        size_t length;
        std::string text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(texts.size());
    for (std::string& text : texts) keyed.push_back({graphemeClusterCount(text), std::move(text)});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.length != b.length) return a.length < b.length;
        return collator.compare(a.text, b.text) < 0;
    });
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].text);
}

}  // namespace sorvane
