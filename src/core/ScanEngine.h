#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/ScanEngineOptions.h"
#include "core/ScanModels.h"
#include "core/SimulatorRuntimeSupport.h"
#include "platform/Date.h"
#include "platform/UserDefaults.h"

namespace sorvane {

// The progress callback of one scan: receives visited paths, at most one per 0.1 s.
using PathCallback = std::function<void(const std::string& path)>;

// What one running scan carries: its progress callback and its cancellation.
struct ScanRun {
    PathCallback onPath;  // may be empty
    std::stop_token stop;
};

// Turns one cleaning category into one CategoryResult and reads the disk figures.
// Thread safety: all operations may run concurrently from several threads (the command line
// scans all categories at once); the only shared state is the time of the last progress report,
// which is atomic. Nothing here ever waits for the main thread.
class ScanEngine {
public:
    explicit ScanEngine(ScanEngineOptions options = {});

    // Runs the category's scanner. Never fails; problems are logged and leave items out.
    CategoryResult scan(CleaningCategory category, PathCallback onPath = nullptr,
                        std::stop_token stop = {});
    DiskInfo getDiskInfo();

    const std::string& home() const { return options_.home; }
    const ScanEngineOptions& options() const { return options_; }

    // --- per-category scanners (one file each) ---
    CategoryResult scanSystemFolders(ScanRun& run);
    CategoryResult scanUserCaches(ScanRun& run);
    CategoryResult scanAIApps(ScanRun& run);
    CategoryResult scanMailAttachments(ScanRun& run);
    CategoryResult scanTrash(ScanRun& run);
    CategoryResult scanLargeFiles(ScanRun& run);
    CategoryResult scanPurgeableSpace(ScanRun& run);
    CategoryResult scanXcodeFolders(ScanRun& run);
    CategoryResult scanBrewCache(ScanRun& run);
    CategoryResult scanNodeCache(ScanRun& run);
    CategoryResult scanDockerCache(ScanRun& run);
    CategoryResult scanUniversalBinaries(ScanRun& run);
    CategoryResult scanLanguageFiles(ScanRun& run);

    // --- helpers of the Node and Docker cache scanners ---
    // The JavaScript package managers whose caches are measured, in scan order.
    enum class NodeCacheManager { npm, yarn, pnpm };
    // The manager's command name ("npm", "yarn", "pnpm").
    static std::string_view rawValue(NodeCacheManager manager);
    // The first executable regular file named `name` in the folders, in order; a folder ending in
    // "/.nvm/versions/node" is searched one level deeper (<version>/bin/<name>).
    static std::optional<std::string> findExecutable(const std::string& name,
                                                     const std::vector<std::string>& folders);
    // Standard output of a successful (status 0), UTF-8 answer of the tool, untrimmed; none
    // otherwise. Launch failures, timeouts and overflows are logged; cancellation is not.
    std::optional<std::string> runCommandReadingStdout(ScanRun& run, const std::string& executable,
                                                       const std::vector<std::string>& args);
    // The manager's well-known cache folders below the standardized home.
    static std::vector<std::string> defaultCachePaths(NodeCacheManager manager,
                                                      const std::string& home);
    // The canonical (symlink-resolved, standardized) form of a reported cache path when it lies
    // in one of the manager's well-known folders (home resolved, the folders' own links not);
    // none for empty, relative or control-character text and for anything outside.
    static std::optional<std::string> validatedCachePath(std::string_view text,
                                                         NodeCacheManager manager,
                                                         const std::string& home);
    // The outermost paths in path-length order: a path equal to or below a kept one is dropped.
    static std::vector<std::string> collapseNestedPaths(std::vector<std::string> paths);
    // Bytes that the container engine reports as reclaimable (saturating sum), or none when the
    // query was cancelled or failed.
    std::optional<int64_t> reclaimableDockerSpace(ScanRun& run, const std::string& dockerBin);

    // --- simulator runtimes and local snapshots (tool queries; block until the tool exits) ---
    // The runtime items (unselected), none when the developer tools are missing or failed.
    std::vector<CleanableItem> scanSimulatorRuntimes(ScanRun& run);
    // The sorted runtimes, none when the tool failed or its output was unreadable.
    std::optional<std::vector<SimulatorRuntimeSupport::RuntimeInfo>> listSimulatorRuntimes();

    // One local snapshot: its name as the snapshot tool prints it, its data size (> 0) and the
    // time stamp read from the name.
    struct SnapshotInfo {
        std::string name;
        int64_t size = 0;
        std::optional<Date> date;
        friend bool operator==(const SnapshotInfo&, const SnapshotInfo&) = default;
    };
    std::vector<SnapshotInfo> getLocalSnapshots();
    // The snapshot's data size from the volume tool's listing; 0 when it cannot be found.
    int64_t getSnapshotSize(const std::string& name);

    // --- building blocks shared by the scanners ---
    // The throttled progress report: calls run.onPath when strictly more than 0.1 s passed
    // since the last delivered report (engine-wide). Without a callback nothing changes.
    void reportPath(ScanRun& run, const std::string& path);
    // One level of a folder as items (see the scanners' rules); `excluding` holds standardized
    // paths.
    std::vector<CleanableItem> scanDirectory(ScanRun& run, const std::string& path,
                                             CleaningCategory category, bool isSelected,
                                             const std::unordered_set<std::string>& excluding);
    // Allocated bytes of the regular, non-hidden files below a folder (logical size where the
    // allocated size is unknown); reports progress; returns the partial sum when stopped.
    int64_t directoryAllocatedSize(ScanRun& run, const std::string& path);
    // Modification date of the path (a final link not followed); none when unreadable.
    std::optional<Date> modificationDate(const std::string& path);

    static std::vector<CleanableItem> deduplicatedByPath(const std::vector<CleanableItem>& items);
    static bool isInsideExcludedFolder(const std::string& path,
                                       const std::vector<std::string>& folders);
    static void sortedBySizeDescending(std::vector<CleanableItem>& items);
    // Shortest first; equal lengths by localized standard (numeric) comparison; stable.
    static void sortByPathLength(std::vector<std::string>& texts);

private:
    // reportPath for a path the caller holds as a view: the text is copied only when delivered.
    void reportVisited(ScanRun& run, std::string_view path);
    // directoryAllocatedSize, entering the folder through a link only when `followRootLink`.
    int64_t measureFolder(ScanRun& run, const std::string& path, bool followRootLink);

    ScanEngineOptions options_;
    std::atomic<int64_t> lastReportNanos_;
};

}  // namespace sorvane
