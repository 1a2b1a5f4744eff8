#include "core/ScanContext.h"

#include <unistd.h>

#include <mutex>

#include "core/FileSizes.h"
#include "platform/DirectoryWalker.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/ProtectionFlags.h"

namespace sorvane {
namespace {

constexpr int64_t kReportIntervalNanos = 100'000'000;  // 0.1 s
constexpr int64_t kSmallestListedSize = 1024;          // entries of this size or less are left out

}  // namespace

bool ProgressThrottle::admit(const Clock& clock) {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            clock.monotonicNow().time_since_epoch())
                            .count();
    int64_t last = lastReportNanos_.load(std::memory_order_relaxed);
    if (last != kNever && now - last <= kReportIntervalNanos) return false;
    // Of scans reporting at once, only the one that moves the time reports.
    return lastReportNanos_.compare_exchange_strong(last, now, std::memory_order_relaxed);
}

ScanContext::ScanContext(SystemContext context, ProgressThrottle& throttle, PathCallback onPath,
                         std::stop_token stop, ExternalToolTiming toolTiming)
    : context_(std::move(context)),
      throttle_(throttle),
      onPath_(std::move(onPath)),
      stop_(std::move(stop)),
      toolTiming_(toolTiming) {}

void ScanContext::reportPath(std::string_view path) {
    if (!onPath_ || !throttle_.admit(context_.clock())) return;
    onPath_(std::string(path));
}

template <typename Measure>
auto ScanContext::withProgress(const Measure& measure) {
    using Visit = std::function<void(const SizeWalkVisit&)>;
    if (!onPath_) return measure(Visit());
    // The walk meets entries on several threads: the throttle picks one report, the path is only
    // built for it, and the callback never runs on two threads at once.
    std::mutex reporting;
    return measure(Visit([&](const SizeWalkVisit& visited) {
        if (!throttle_.admit(context_.clock())) return;
        std::lock_guard lock(reporting);
        onPath_(visited.path());
    }));
}

std::vector<CleanableItem> ScanContext::scanDirectory(
    const std::string& path, CleaningCategory category, bool isSelected,
    const std::unordered_set<std::string>& excluding) {
    return listItems(path, category, isSelected, excluding, nullptr);
}

std::vector<CleanableItem> ScanContext::scanTemporaryFolder(const std::string& path,
                                                            CleaningCategory category,
                                                            bool isSelected,
                                                            const TemporaryEntryRule& rule) {
    return listItems(path, category, isSelected, {}, &rule);
}

std::vector<CleanableItem> ScanContext::listItems(const std::string& path,
                                                  CleaningCategory category, bool isSelected,
                                                  const std::unordered_set<std::string>& excluding,
                                                  const TemporaryEntryRule* rule) {
    std::vector<CleanableItem> items;
    const FileSystem& fs = files();
    if (!readableStatus(path)) return items;

    WalkOptions options;
    options.maxDepth = 1;
    options.stop = stop_;
    Status status = walkDirectory(fs, path, options, [&](const WalkEntry& entry) {
        std::string fullPath(entry.path());
        reportPath(fullPath);
        if (!excluding.empty() && excluding.count(standardize(fullPath, home())) != 0) {
            return WalkAction::proceed;
        }
        FileStatus target;
        if (fs.status(AT_FDCWD, fullPath.c_str(), Follow::yes, target) != 0) {
            return WalkAction::proceed;  // dangling link
        }
        const FileStatus* own = entry.status();
        if (own != nullptr && own->isSymlink()) return WalkAction::proceed;
        if (isSystemProtectedPath(fs, fullPath)) return WalkAction::proceed;

        int64_t size = 0;
        std::optional<Date> date;
        if (rule != nullptr) {
            // Judged on the entry's own status: without one, nothing is known about it.
            if (own == nullptr) return WalkAction::proceed;
            TreeActivity below;
            if (own->isDirectory()) {
                // Foreign entries are not walked at all.
                if (own->owner != rule->user) return WalkAction::proceed;
                const FolderUse use = withProgress([&](const auto& onVisit) {
                    return measureFolderUse(fs, fullPath, stop_, rule->inUse, onVisit);
                });
                size = use.allocatedBytes;
                below = use.activity;
            } else {
                size = own->size;
            }
            if (!isIdleTemporaryEntry(*own, below, *rule)) return WalkAction::proceed;
            date = dateFromFileTime(own->modified);
        } else if (target.isDirectory()) {
            // Not through a link: one that replaced the folder since it was looked at is not
            // measured.
            size = measureFolder(fullPath, false);
            date = modificationDate(fullPath);
        } else {
            FileStatus again;
            if (fs.status(AT_FDCWD, fullPath.c_str(), Follow::no, again) != 0) {
                return WalkAction::proceed;
            }
            size = again.size;
            date = dateFromFileTime(again.modified);
        }
        if (size <= kSmallestListedSize) return WalkAction::proceed;
        items.push_back(CleanableItem::make(std::string(entry.name()), std::move(fullPath), size,
                                            category, isSelected, date));
        return WalkAction::proceed;
    });
    if (!status.ok() && status.code() != StatusCode::cancelled) {
        log("Cannot enumerate " + path + ": " + errnoDescription(status.sysErrno()),
            LogLevel::warning, LogSource::scanDirectory);
    }
    return items;
}

int64_t ScanContext::directoryAllocatedSize(const std::string& path) {
    return measureFolder(path, true);
}

int64_t ScanContext::measureFolder(const std::string& path, bool followRootLink) {
    return withProgress([&](const auto& onVisit) {
        return measureAllocatedBytes(files(), path, stop_, followRootLink, onVisit);
    });
}

std::optional<Date> ScanContext::modificationDate(const std::string& path) const {
    FileStatus status;
    if (files().status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return dateFromFileTime(status.modified);
}

std::optional<FileStatus> ScanContext::readableStatus(const std::string& path) const {
    FileStatus status;
    if (files().status(AT_FDCWD, path.c_str(), Follow::yes, status) != 0) return std::nullopt;
    // Whether this process may read it is the kernel's answer about the real path.
    if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
    return status;
}

bool ScanContext::exists(const std::string& path) const {
    FileStatus status;
    return files().status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0;
}

ToolRunResult ScanContext::runQuery(const std::string& executable,
                                    const std::vector<std::string>& arguments,
                                    const std::optional<ProcessEnvironment>& environment) {
    return runExternalTool(context_.processes(), executable, arguments,
                           paths().cacheTools.queryTimeout, environment, stop_, toolTiming_);
}

}  // namespace sorvane
