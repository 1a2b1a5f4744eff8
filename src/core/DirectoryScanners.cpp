#include "core/DirectoryScanners.h"

#include <unistd.h>

#include <array>
#include <string_view>

#include "core/ItemLists.h"
#include "platform/CloudProviderState.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

namespace sorvane {
namespace {

// Sandbox caches are offered only above this size (more than 1 MiB).
constexpr int64_t kSandboxCacheMinimum = 1048576;
constexpr int64_t kPipCacheMinimum = 1024;

// One fixed location of an AI application.
struct CleanupTarget {
    std::string_view name;  // English text; also the lookup key of its translations
    std::string_view suffix;
    bool isSelected;
    int64_t minimumSize;
};

constexpr std::array<CleanupTarget, 8> kAIAppTargets = {{
    {"Ollama Logs", "/.ollama/logs", true, 1024},
    {"Ollama Cache", "/Library/Caches/ollama", true, 1024},
    {"Ollama Electron Cache", "/Library/Caches/com.electron.ollama", true, 1024},
    {"Ollama WebKit Data", "/Library/WebKit/com.electron.ollama", true, 1024},
    {"Ollama Saved State", "/Library/Saved Application State/com.electron.ollama.savedState", true,
     1024},
    {"Ollama CLI Prompt History (Optional)", "/.ollama/history", false, 0},
    {"LM Studio Server Logs", "/.lmstudio/server-logs", true, 1024},
    {"LM Studio Conversations (Optional)", "/.lmstudio/conversations", false, 0},
}};

// Caches inside the user's Caches folder that other categories report.
constexpr std::array<std::string_view, 6> kCachesOfOtherCategories = {
    "/Library/Caches/Homebrew", "/Library/Caches/com.electron.ollama",
    "/Library/Caches/ollama",   "/Library/Caches/npm",
    "/Library/Caches/Yarn",     "/Library/Caches/dev.kdrag0n.MacVirt",
};

// Measures one fixed location (a folder or a file, links followed) and adds it when it is larger
// than `minimum`.
void addSingleLocation(ScanContext& scan, std::vector<CleanableItem>& items, std::string name,
                       const std::string& path, CleaningCategory category, bool isSelected,
                       int64_t minimum) {
    scan.reportPath(path);
    const std::optional<FileStatus> target = scan.readableStatus(path);
    if (!target) return;
    int64_t size = 0;
    if (target->isDirectory()) {
        size = scan.directoryAllocatedSize(path);
    } else {
        FileStatus own;
        if (scan.files().status(AT_FDCWD, path.c_str(), Follow::no, own) != 0) return;
        size = own.size;
    }
    if (size <= minimum) return;
    items.push_back(CleanableItem::make(std::move(name), path, size, category, isSelected,
                                        scan.modificationDate(path)));
}

void append(std::vector<CleanableItem>& items, std::vector<CleanableItem> more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

}  // namespace

CategoryResult scanSystemFolders(ScanContext& scan) {
    const DirectoryScanRoots& roots = scan.paths().directoryRoots;
    const std::string folders[] = {
        roots.libraryCaches,
        roots.libraryLogs,
        roots.privateVarLog,
        scan.home() + "/Library/Logs",
    };
    std::vector<CleanableItem> items;
    for (const std::string& folder : folders) {
        append(items, scan.scanDirectory(folder, CleaningCategory::systemJunk, true, {}));
    }
    // One look at the running processes serves both temporary folders; when they cannot be
    // read, nothing there is known to be unused and nothing is offered.
    std::optional<DeviceInodeSet> inUse;
    bool processesRead = false;
    for (const TemporaryFolder& folder : temporaryFolders(roots)) {
        if (scan.stopRequested() || !scan.readableStatus(folder.path)) continue;
        if (!processesRead) {
            inUse = readFilesInUse(scan.context(), LogSource::scanDirectory);
            processesRead = true;
        }
        if (!inUse) break;
        const TemporaryEntryRule rule{folder.idleAge, scan.context().clock().now(), ::geteuid(),
                                      &*inUse};
        append(items,
               scan.scanTemporaryFolder(folder.path, CleaningCategory::systemJunk, true, rule));
    }
    return CategoryResult::make(CleaningCategory::systemJunk, std::move(items));
}

CategoryResult scanUserCaches(ScanContext& scan) {
    const std::string& homePath = scan.home();
    std::unordered_set<std::string> excluded;
    for (std::string_view suffix : kCachesOfOtherCategories) {
        excluded.insert(standardize(homePath + std::string(suffix), homePath));
    }
    for (const std::string& root : cloudProviderStateRoots(homePath)) {
        excluded.insert(standardize(root, homePath));
    }

    std::vector<CleanableItem> items = scan.scanDirectory(
        homePath + "/Library/Caches", CleaningCategory::userCache, true, excluded);

    for (const char* suffix : {"/.cache/pip", "/Library/Caches/pip"}) {
        const std::string path = homePath + suffix;
        addSingleLocation(scan, items, lastPathComponent(path), path, CleaningCategory::userCache,
                          true, kPipCacheMinimum);
    }

    // A cache reached through a link is never offered. The home itself may be reached through a
    // link (common on Linux), so the resolved form may also carry the resolved home in its place.
    const std::string resolvedHome = resolveSymlinks(homePath, homePath);
    for (const char* rootSuffix : {"/Library/Containers", "/Library/Group Containers"}) {
        const std::string root = homePath + rootSuffix;
        if (scan.stopRequested()) break;
        auto names = listFolderNames(scan.files(), root);
        if (!names) continue;
        const std::string_view cacheSuffix =
            root.ends_with("Group Containers") ? "Library/Caches" : "Data/Library/Caches";
        for (const std::string& entry : *names) {
            if (scan.stopRequested()) break;
            const std::string cachePath =
                appendingPathComponent(root, entry) + "/" + std::string(cacheSuffix);
            const std::string resolved = canonicalPath(cachePath, homePath);
            const std::string underResolvedHome =
                standardize(resolvedHome + cachePath.substr(homePath.size()), homePath);
            if (resolved != standardize(cachePath, homePath) && resolved != underResolvedHome) {
                continue;
            }
            addSingleLocation(scan, items, entry + " (sandbox cache)", cachePath,
                              CleaningCategory::userCache, true, kSandboxCacheMinimum);
        }
    }

    append(items, scan.scanDirectory(homePath + "/Library/HTTPStorages",
                                     CleaningCategory::userCache, false, {}));
    return CategoryResult::make(CleaningCategory::userCache, deduplicatedByPath(items, homePath));
}

CategoryResult scanAIApps(ScanContext& scan) {
    std::vector<CleanableItem> items;
    for (const CleanupTarget& target : kAIAppTargets) {
        addSingleLocation(scan, items, std::string(target.name),
                          scan.home() + std::string(target.suffix), CleaningCategory::aiApps,
                          target.isSelected, target.minimumSize);
    }
    items = deduplicatedByPath(items, scan.home());
    sortedBySizeDescending(items);
    return CategoryResult::make(CleaningCategory::aiApps, std::move(items));
}

CategoryResult scanMailAttachments(ScanContext& scan) {
    std::vector<CleanableItem> items;
    for (const char* suffix : {"/Library/Mail Downloads",
                               "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads"}) {
        append(items, scan.scanDirectory(scan.home() + suffix, CleaningCategory::mailAttachments,
                                         true, {}));
    }
    return CategoryResult::make(CleaningCategory::mailAttachments, std::move(items));
}

CategoryResult scanTrash(ScanContext& scan) {
    // The desktop's home Trash holds its items in files/ (info/ only describes them); a
    // ~/.Trash folder is read as well where one exists. A folder reached through a link lists
    // nothing: the removal would not touch what it leads to.
    std::vector<CleanableItem> items;
    const SystemContext& context = scan.context();
    for (const TrashItemFolder& folder :
         trashItemFolders(context.files(), context.folders().data, scan.home())) {
        if (!folder.linkFree) continue;
        append(items, scan.scanDirectory(folder.path, CleaningCategory::trashBins, true, {}));
    }
    return CategoryResult::make(CleaningCategory::trashBins, std::move(items));
}

}  // namespace sorvane
