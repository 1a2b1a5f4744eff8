#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/ExternalTool.h"
#include "core/FileSizes.h"
#include "core/ScanModels.h"
#include "core/TemporaryEntries.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The progress callback of one scan: receives visited paths, at most one per 0.1 s. A folder
// measure calls it from any of its walk's threads, never from two at once.
using PathCallback = std::function<void(const std::string& path)>;

// The time of the last delivered progress report, shared by every scan of one engine: scans
// running at once share the throttle, and it carries over from one scan to the next.
// Thread safety: admit() may be called from any thread.
class ProgressThrottle {
public:
    // True, and the report counted as delivered, when strictly more than 0.1 s passed since the
    // last delivered report (the first report is always delivered).
    bool admit(const Clock& clock);

private:
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::min();
    std::atomic<int64_t> lastReportNanos_{kNever};
};

// What one scan of one category works with: the system, its progress callback, its cancellation
// and the kill delays of its tools, and the building blocks the category scanners share.
// Lifetime: the services of the system context, the throttle and the walk pool must outlive the
// scan. One scan runs on one thread (its folder measures use helper threads for the duration of
// the call, so the context's file system, clock and the throttle must bear calls from several
// threads); a ScanContext is not shared between threads.
class ScanContext {
public:
    // `walkPool`: the threads that the folder measures share (with other scans too); none: each
    // measure starts its own.
    ScanContext(SystemContext context, ProgressThrottle& throttle, PathCallback onPath,
                std::stop_token stop, ExternalToolTiming toolTiming = {},
                SizeWalkPool* walkPool = nullptr);

    const SystemContext& context() const { return context_; }
    const std::string& home() const { return context_.home(); }
    const SystemPaths& paths() const { return context_.paths(); }
    const FileSystem& files() const { return context_.files(); }
    const std::stop_token& stop() const { return stop_; }
    bool stopRequested() const { return stop_.stop_requested(); }
    void log(std::string_view message, LogLevel level, std::string_view source) const {
        context_.log().log(message, level, source);
    }

    // The throttled progress report: calls the callback when the engine's throttle admits it.
    // Without a callback nothing changes, not even the throttle.
    void reportPath(std::string_view path);

    // One level of a folder as items: every entry (hidden ones included) that exists (links
    // followed), is no link itself, is not system-protected and measures more than 1024 bytes;
    // a folder by directoryAllocatedSize (never through a link; the folders of one level are
    // measured together), anything else by its logical size. `excluding` holds standardized
    // paths left out. A folder that cannot be listed logs a warning and gives nothing; a stopped
    // scan returns what it has.
    std::vector<CleanableItem> scanDirectory(const std::string& path, CleaningCategory category,
                                             bool isSelected,
                                             const std::unordered_set<std::string>& excluding);
    // scanDirectory of a temporary folder: an entry is offered only when the rule finds it idle
    // (see TemporaryEntries.h), judged from what the size walk gathers below it.
    std::vector<CleanableItem> scanTemporaryFolder(const std::string& path,
                                                   CleaningCategory category, bool isSelected,
                                                   const TemporaryEntryRule& rule);
    // Allocated bytes of the regular, non-hidden files below a folder (links never followed
    // below it); reports progress; returns the partial sum when stopped, 0 when unreadable.
    int64_t directoryAllocatedSize(const std::string& path);
    // Modification date of the path (a final link not followed); none when unreadable.
    std::optional<Date> modificationDate(const std::string& path) const;
    // Whether something exists at the path, a final link followed.
    bool exists(const std::string& path) const;
    // The status (a final link followed) of what lies at the path when this process may read
    // it; none when nothing is there or it is not readable.
    std::optional<FileStatus> readableStatus(const std::string& path) const;

    // A query of a cache tool (brew, npm, docker): the cache tools' time limit, the output cap,
    // and this scan's cancellation.
    ToolRunResult runQuery(const std::string& executable, const std::vector<std::string>& arguments,
                           const std::optional<ProcessEnvironment>& environment = std::nullopt);
    // How this scan runs the tools that have no time limit: its cancellation still ends them.
    ToolLaunch toolLaunch() const { return ToolLaunch{context_.processes(), stop_, toolTiming_}; }

private:
    // scanDirectory, with the temporary-entry rule when one is given.
    std::vector<CleanableItem> listItems(const std::string& path, CleaningCategory category,
                                         bool isSelected,
                                         const std::unordered_set<std::string>& excluding,
                                         const TemporaryEntryRule* rule);
    // How this scan's folder measures run; `reporting` serialises their progress reports.
    FolderMeasureOptions measureOptions(bool followRootLink, std::mutex& reporting);

    SystemContext context_;
    ProgressThrottle& throttle_;
    PathCallback onPath_;
    std::stop_token stop_;
    ExternalToolTiming toolTiming_;
    SizeWalkPool* walkPool_;
};

}  // namespace sorvane
