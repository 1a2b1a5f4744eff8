#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "core/FileSizes.h"
#include "core/ScanEngine.h"
#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"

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

// Names of a folder's entries in listing order; none when it cannot be listed.
std::optional<std::vector<std::string>> listNames(const std::string& folder, std::stop_token stop) {
    std::vector<std::string> names;
    WalkOptions options;
    options.maxDepth = 1;
    options.stop = std::move(stop);
    Status status = walkDirectory(folder, options, [&](const WalkEntry& entry) {
        names.emplace_back(entry.name());
        return WalkAction::proceed;
    });
    if (!status.ok() && status.code() != StatusCode::cancelled) return std::nullopt;
    return names;
}

// Measures one fixed location (a folder or a file, links followed) and adds it when it is larger
// than `minimum`.
void addSingleLocation(ScanEngine& engine, ScanRun& run, std::vector<CleanableItem>& items,
                       std::string name, const std::string& path, CleaningCategory category,
                       bool isSelected, int64_t minimum) {
    engine.reportPath(run, path);
    struct stat target;
    if (::stat(path.c_str(), &target) != 0 || ::access(path.c_str(), R_OK) != 0) return;
    if (S_ISDIR(target.st_mode)) {
        int64_t size = engine.directoryAllocatedSize(run, path);
        if (size <= minimum) return;
        items.push_back(CleanableItem::make(std::move(name), path, size, category, isSelected,
                                            engine.modificationDate(path)));
        return;
    }
    struct stat own;
    if (::lstat(path.c_str(), &own) != 0) return;
    const int64_t size = static_cast<int64_t>(own.st_size);
    if (size <= minimum) return;
    items.push_back(CleanableItem::make(std::move(name), path, size, category, isSelected,
                                        engine.modificationDate(path)));
}

void append(std::vector<CleanableItem>& items, std::vector<CleanableItem> more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

}  // namespace

CategoryResult ScanEngine::scanSystemFolders(ScanRun& run) {
    const DirectoryScanRoots& roots = options_.directoryRoots;
    const std::string folders[] = {
        roots.libraryCaches,      roots.libraryLogs, roots.privateVarLog,
        home() + "/Library/Logs", roots.tmp,         roots.privateVarTmp,
    };
    std::vector<CleanableItem> items;
    for (const std::string& folder : folders) {
        append(items, scanDirectory(run, folder, CleaningCategory::systemJunk, true, {}));
    }
    return CategoryResult::make(CleaningCategory::systemJunk, std::move(items));
}

CategoryResult ScanEngine::scanUserCaches(ScanRun& run) {
    const std::string& homePath = home();
    std::unordered_set<std::string> excluded;
    for (std::string_view suffix : kCachesOfOtherCategories) {
        excluded.insert(standardize(homePath + std::string(suffix), homePath));
    }
    for (const std::string& root : cloudProviderStateRoots(homePath)) {
        excluded.insert(standardize(root, homePath));
    }

    std::vector<CleanableItem> items = scanDirectory(run, homePath + "/Library/Caches",
                                                     CleaningCategory::userCache, true, excluded);

    for (const char* suffix : {"/.cache/pip", "/Library/Caches/pip"}) {
        const std::string path = homePath + suffix;
        addSingleLocation(*this, run, items, lastPathComponent(path), path,
                          CleaningCategory::userCache, true, kPipCacheMinimum);
    }

    // A cache reached through a link is never offered. The home itself may be reached through a
    // link (common on Linux), so the resolved form may also carry the resolved home in its place.
    const std::string resolvedHome = resolveSymlinks(homePath, homePath);
    for (const char* rootSuffix : {"/Library/Containers", "/Library/Group Containers"}) {
        const std::string root = homePath + rootSuffix;
        auto names = listNames(root, run.stop);
        if (!names) continue;
        const std::string_view cacheSuffix =
            root.ends_with("Group Containers") ? "Library/Caches" : "Data/Library/Caches";
        for (const std::string& entry : *names) {
            const std::string cachePath =
                appendingPathComponent(root, entry) + "/" + std::string(cacheSuffix);
            const std::string resolved = canonicalPath(cachePath, homePath);
            const std::string underResolvedHome =
                standardize(resolvedHome + cachePath.substr(homePath.size()), homePath);
            if (resolved != standardize(cachePath, homePath) && resolved != underResolvedHome) {
                continue;
            }
            addSingleLocation(*this, run, items, entry + " (sandbox cache)", cachePath,
                              CleaningCategory::userCache, true, kSandboxCacheMinimum);
        }
    }

    append(items, scanDirectory(run, homePath + "/Library/HTTPStorages",
                                CleaningCategory::userCache, false, {}));
    return CategoryResult::make(CleaningCategory::userCache, deduplicatedByPath(items));
}

CategoryResult ScanEngine::scanAIApps(ScanRun& run) {
    std::vector<CleanableItem> items;
    for (const CleanupTarget& target : kAIAppTargets) {
        addSingleLocation(*this, run, items, std::string(target.name),
                          home() + std::string(target.suffix), CleaningCategory::aiApps,
                          target.isSelected, target.minimumSize);
    }
    items = deduplicatedByPath(items);
    sortedBySizeDescending(items);
    return CategoryResult::make(CleaningCategory::aiApps, std::move(items));
}

CategoryResult ScanEngine::scanMailAttachments(ScanRun& run) {
    std::vector<CleanableItem> items;
    for (const char* suffix : {"/Library/Mail Downloads",
                               "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads"}) {
        append(items,
               scanDirectory(run, home() + suffix, CleaningCategory::mailAttachments, true, {}));
    }
    return CategoryResult::make(CleaningCategory::mailAttachments, std::move(items));
}

CategoryResult ScanEngine::scanTrash(ScanRun& run) {
    return CategoryResult::make(
        CleaningCategory::trashBins,
        scanDirectory(run, home() + "/.Trash", CleaningCategory::trashBins, true, {}));
}

}  // namespace sorvane
