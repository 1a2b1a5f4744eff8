/*
 * Gives the scanners their shared services: throttled path reports, one-level folder listings
 * turned into cleanable items, folder measurement with the scan's stop token and walk pool, file
 * status checks, and tool queries with the configured timeout. ProgressThrottle is held by
 * reference and admits a report only once more than 0.1 s of the monotonic clock has passed since
 * the last admitted one. listItems walks a folder one level deep and skips excluded entries,
 * dangling links, links and system-protected entries; with a TemporaryEntryRule each entry is
 * judged and measured at once, otherwise folders are gathered and measured together afterwards.
 * Entries of 1024 bytes or less never become items.
 */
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

// A report passes only when more than this has gone by, e.g. reports at 0, 0.05 and 0.15 s admit
// the first and the third.
constexpr int64_t kReportIntervalNanos = 100'000'000;  // 0.1 s
constexpr int64_t kSmallestListedSize = 1024;          // entries of this size or less are left out

}  // namespace

bool ProgressThrottle::admit(const Clock& clock) {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            clock.monotonicNow().time_since_epoch())
                            .count();
    int64_t last = lastReportNanos_.load(std::memory_order_relaxed);
    // kNever marks a throttle that has not reported, so the first report passes this test; a
    // failed exchange below means another thread stored a time in between, and this report is
    // dropped, not retried.
    if (last != kNever && now - last <= kReportIntervalNanos) return false;
    // Of scans reporting at once, only the one that moves the time reports.
    return lastReportNanos_.compare_exchange_strong(last, now, std::memory_order_relaxed);
}

ScanContext::ScanContext(SystemContext context, ProgressThrottle& throttle, PathCallback onPath,
                         std::stop_token stop, ExternalToolTiming toolTiming,
                         SizeWalkPool* walkPool)
    : context_(std::move(context)),
      throttle_(throttle),
      onPath_(std::move(onPath)),
      stop_(std::move(stop)),
      toolTiming_(toolTiming),
      walkPool_(walkPool) {}

void ScanContext::reportPath(std::string_view path) {
    // Without a callback nothing is reported and the throttle is not touched.
    if (!onPath_ || !throttle_.admit(context_.clock())) return;
    onPath_(std::string(path));
}

std::vector<CleanableItem> ScanContext::scanDirectory(
    const std::string& path, CleaningCategory category, bool isSelected,
    const std::unordered_set<std::string>& excluding) {
    // A null rule selects the plain listing in listItems.
    return listItems(path, category, isSelected, excluding, nullptr);
}

std::vector<CleanableItem> ScanContext::scanTemporaryFolder(const std::string& path,
                                                            CleaningCategory category,
                                                            bool isSelected,
                                                            const TemporaryEntryRule& rule) {
    // Nothing is excluded by name here; the rule alone filters.
    return listItems(path, category, isSelected, {}, &rule);
}

std::vector<CleanableItem> ScanContext::listItems(const std::string& path,
                                                  CleaningCategory category, bool isSelected,
                                                  const std::unordered_set<std::string>& excluding,
                                                  const TemporaryEntryRule* rule) {
    std::vector<CleanableItem> items;
    const FileSystem& fs = files();
    // A path that cannot be statted through links or is unreadable to this process yields no items
    // and no log line.
    if (!readableStatus(path)) return items;

    // Without a rule, the folders among the entries are measured together once the listing is
    // done, so that their walks share threads; the items keep the listing's order.
    struct Found {
        std::string name;
        std::string path;
        int64_t size = 0;  // of a folder measured later: set then
        std::optional<Date> date;
        bool measureLater = false;
    };
    std::vector<Found> found;
    std::vector<std::string> laterNames;
    std::mutex reporting;
    WalkOptions options;
    options.maxDepth = 1;
    options.stop = stop_;
    // maxDepth 1 visits only the folder's direct entries; the callback always proceeds, so no
    // single entry ends the walk.
    Status status = walkDirectory(fs, path, options, [&](const WalkEntry& entry) {
        std::string fullPath(entry.path());
        reportPath(fullPath);
        // Entries are looked up in standardized form, so the set must hold standardized paths to
        // match.
        if (!excluding.empty() && excluding.count(standardize(fullPath, home())) != 0) {
            return WalkAction::proceed;
        }
        FileStatus target;
        // Status through links first: an entry whose target cannot be reached is skipped.
        if (fs.status(AT_FDCWD, fullPath.c_str(), Follow::yes, target) != 0) {
            return WalkAction::proceed;  // dangling link
        }
        const FileStatus* own = entry.status();
        // A link is skipped even when its target exists; when the walk gives no own status, this
        // test does not apply.
        if (own != nullptr && own->isSymlink()) return WalkAction::proceed;
        if (isSystemProtectedPath(fs, fullPath)) return WalkAction::proceed;

        if (rule != nullptr) {
            // Judged on the entry's own status: without one, nothing is known about it.
            if (own == nullptr) return WalkAction::proceed;
            int64_t size = own->size;
            TreeActivity below;
            if (own->isDirectory()) {
                // Foreign entries are not walked at all.
                if (own->owner != rule->user) return WalkAction::proceed;
                FolderMeasureOptions measure = measureOptions(false, reporting);
                measure.gatherActivity = true;
                measure.inUse = rule->inUse;
                // Measured at once, on the walk's thread, with activity gathered so the rule also
                // judges what lies below; the folder's size becomes its allocated bytes, while a
                // non-folder keeps its own size and an empty activity.
                const FolderMeasure use = measureFolder(fs, fullPath, measure);
                size = use.allocatedBytes;
                below = use.activity;
            }
            if (!isIdleTemporaryEntry(*own, below, *rule)) return WalkAction::proceed;
            found.push_back({std::string(entry.name()), std::move(fullPath), size,
                             dateFromFileTime(own->modified), false});
        } else if (target.isDirectory()) {
            // Not through a link: one that replaced the folder since it was looked at measures
            // nothing.
            laterNames.emplace_back(entry.name());
            // Read without following links.
            std::optional<Date> date = modificationDate(fullPath);
            found.push_back({std::string(entry.name()), std::move(fullPath), 0, date, true});
        } else {
            FileStatus again;
            // Size and date come from a fresh status taken without following links.
            if (fs.status(AT_FDCWD, fullPath.c_str(), Follow::no, again) != 0) {
                return WalkAction::proceed;
            }
            found.push_back({std::string(entry.name()), std::move(fullPath), again.size,
                             dateFromFileTime(again.modified), false});
        }
        return WalkAction::proceed;
    });
    // A cancelled walk is silent; any other failure is logged, and the entries found before it are
    // still listed.
    if (!status.ok() && status.code() != StatusCode::cancelled) {
        log("Cannot enumerate " + path + ": " + errnoDescription(status.sysErrno()),
            LogLevel::warning, LogSource::scanDirectory);
    }

    if (!laterNames.empty()) {
        const std::vector<FolderMeasure> measures =
            measureFolders(fs, path, laterNames, measureOptions(false, reporting));
        size_t next = 0;
        // Measures are matched to entries by position: laterNames and the measureLater entries
        // were appended in the same order, so next advances in step with them.
        for (Found& entry : found) {
            if (entry.measureLater) entry.size = measures[next++].allocatedBytes;
        }
    }
    for (Found& entry : found) {
        // The threshold applies after measuring, e.g. a 1024-byte entry is left out and a
        // 1025-byte one kept.
        if (entry.size <= kSmallestListedSize) continue;
        items.push_back(CleanableItem::make(std::move(entry.name), std::move(entry.path),
                                            entry.size, category, isSelected, entry.date));
    }
    return items;
}

int64_t ScanContext::directoryAllocatedSize(const std::string& path) {
    std::mutex reporting;
    // Unlike listItems, the root is followed when path is itself a link.
    return measureFolder(files(), path, measureOptions(true, reporting)).allocatedBytes;
}

FolderMeasureOptions ScanContext::measureOptions(bool followRootLink, std::mutex& reporting) {
    // The onVisit closure keeps a reference to reporting, so the mutex must outlive the returned
    // options; both callers keep it on their stack for the whole measurement.
    FolderMeasureOptions options;
    options.stop = stop_;
    options.followRootLink = followRootLink;
    options.pool = walkPool_;
    if (onPath_) {
        // The walk meets entries on several threads: the throttle picks one report, the path is
        // only built for it, and the callback never runs on two threads at once.
        options.onVisit = [this, &reporting](const SizeWalkVisit& visited) {
            if (!throttle_.admit(context_.clock())) return;
            std::lock_guard lock(reporting);
            onPath_(visited.path());
        };
    }
    return options;
}

std::optional<Date> ScanContext::modificationDate(const std::string& path) const {
    FileStatus status;
    // Not following links, so a link's own modification time is returned.
    if (files().status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return dateFromFileTime(status.modified);
}

std::optional<FileStatus> ScanContext::readableStatus(const std::string& path) const {
    FileStatus status;
    // Follows links, so a link to a folder yields the folder's status.
    if (files().status(AT_FDCWD, path.c_str(), Follow::yes, status) != 0) return std::nullopt;
    // Whether this process may read it is the kernel's answer about the real path.
    if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
    return status;
}

bool ScanContext::exists(const std::string& path) const {
    FileStatus status;
    // A dangling link counts as missing.
    return files().status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0;
}

ToolRunResult ScanContext::runQuery(const std::string& executable,
                                    const std::vector<std::string>& arguments,
                                    const std::optional<ProcessEnvironment>& environment) {
    // Every query gets the configured query timeout, the scan's stop token and its tool timing.
    return runExternalTool(context_.processes(), executable, arguments,
                           paths().cacheTools.queryTimeout, environment, stop_, toolTiming_);
}

}  // namespace sorvane
