/*
 * Finds and measures the cache folders of three JavaScript package managers. For each manager, in
 * the order of managerCaches, the well-known folders below home go through validatedCachePath,
 * then the manager's command is located with findExecutable and asked for its cache folder through
 * the scan's query runner. A reported folder that passes the same validation is added unless
 * already present, and one that fails is logged as refused. The candidates are reduced to their
 * outermost paths by collapseNestedPaths before each is measured as one item, so nested folders
 * are not counted twice. A stop request is checked before and after each manager's tool query.
 */
#include "core/NodeCacheScanner.h"

#include <algorithm>
#include <array>

#include "core/CacheScannerSupport.h"
#include "core/ItemLists.h"
#include "platform/AsciiText.h"
#include "platform/FileIO.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

// One manager's entry: the item display name, the command searched for in the tool folders, and
// the arguments that make it print its cache folder.
struct ManagerCache {
    std::string_view name;  // display name of the manager's items
    NodeCacheManager manager;
    std::string_view cli;
    std::vector<std::string> args;
};

// Built once on first call; this order is the scan order of scanNodeCache.
const std::array<ManagerCache, 3>& managerCaches() {
    static const std::array<ManagerCache, 3> caches = {{
        {"npm cache", NodeCacheManager::npm, "npm", {"config", "get", "cache"}},
        {"yarn classic cache", NodeCacheManager::yarn, "yarn", {"cache", "dir"}},
        {"pnpm content-addressable store", NodeCacheManager::pnpm, "pnpm", {"store", "path"}},
    }};
    return caches;
}

}  // namespace

std::string_view rawValue(NodeCacheManager manager) {
    switch (manager) {
        case NodeCacheManager::npm:
            return "npm";
        case NodeCacheManager::yarn:
            return "yarn";
        case NodeCacheManager::pnpm:
            return "pnpm";
    }
    // Reached only for a value outside the three enumerators.
    return "npm";
}

std::optional<std::string> findExecutable(const FileSystem& files, const std::string& name,
                                          const std::vector<std::string>& folders) {
    // Folders are tried in the given order, and within an nvm folder the versions in listing
    // order; the first hit wins, so an earlier folder shadows later ones.
    for (const auto& folder : folders) {
        std::string candidate = appendingPathComponent(folder, name);
        if (isExecutableFile(candidate)) return candidate;
        // Only the nvm versions folder holds the tool one level deeper, e.g.
        // folder/v20.1.0/bin/npm; every other folder is checked directly.
        if (!folder.ends_with("/.nvm/versions/node")) continue;
        for (const auto& version :
             listFolderNames(files, folder).value_or(std::vector<std::string>{})) {
            candidate = appendingPathComponent(folder, version + "/bin/" + name);
            if (isExecutableFile(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> runCommandReadingStdout(ScanContext& scan, const std::string& executable,
                                                   const std::vector<std::string>& args) {
    ToolRunResult result = scan.runQuery(executable, args);
    // Only failures other than cancellation are logged, with the full command line and the error's
    // description.
    if (!result.ok()) {
        if (!result.error().isCancellation()) {
            scan.log(executable + " " + joinedText(args, " ") +
                         " failed: " + result.error().description(),
                     LogLevel::warning, LogSource::runCommandReadingStdout);
        }
        return std::nullopt;
    }
    // A non-zero exit or output that is not valid UTF-8 counts the same as no answer, and is not
    // logged.
    if (result.output().status != 0 || !isValidUtf8(result.output().standardOutput))
        return std::nullopt;
    return result.output().standardOutput;
}

std::vector<std::string> defaultCachePaths(NodeCacheManager manager, const std::string& home) {
    const std::string base = standardize(home, home);
    switch (manager) {
        case NodeCacheManager::npm:
            // Every folder is the base plus a fixed suffix, e.g. home /Users/a gives /Users/a/.npm
            // and /Users/a/Library/Caches/npm for npm.
            return {base + "/.npm", base + "/Library/Caches/npm"};
        case NodeCacheManager::yarn:
            return {base + "/Library/Caches/Yarn", base + "/.cache/yarn"};
        case NodeCacheManager::pnpm:
            return {base + "/Library/pnpm/store", base + "/.local/share/pnpm/store",
                    base + "/.pnpm-store", base + "/.cache/pnpm"};
    }
    // Reached only for a value outside the enumerators; such a manager has no folders.
    return {};
}

std::optional<std::string> validatedCachePath(std::string_view text, NodeCacheManager manager,
                                              const std::string& home) {
    // Trimmed first because runCommandReadingStdout returns the output untrimmed; empty, relative
    // or control-character text is refused before any path work.
    const std::string trimmed = trimmingWhitespaceAndNewlines(text);
    if (trimmed.empty() || trimmed.front() != '/' || containsControlCharacter(trimmed)) {
        return std::nullopt;
    }
    // Two forms are kept: standardized is the path as written, resolved has links followed; each
    // has its own test below.
    const std::string standardized = standardize(trimmed, home);
    const std::string resolved = canonicalPath(standardized, home);
    // The well-known folders with only the home part resolved: a home reached through a link
    // does not refuse everything, while a well-known folder that is itself a link leading
    // outside still fails, since its resolved form lies elsewhere.
    const auto folders = defaultCachePaths(manager, canonicalPath(home, home));
    // First test: the resolved path must be equal to or below one of the folders built on the
    // resolved home.
    if (!isPathEqualOrBelowAny(resolved, folders)) return std::nullopt;
    // Like every path a tool reports, the answer as written must lie there too, so a link kept
    // elsewhere that leads into a cache folder is not taken for the folder.
    if (!isPathEqualOrBelowAny(standardized, folders) &&
        !isPathEqualOrBelowAny(standardized, defaultCachePaths(manager, home))) {
        return std::nullopt;
    }
    // The resolved form is returned, so two spellings of one folder compare equal when
    // scanNodeCache drops duplicates.
    return resolved;
}

std::vector<std::string> collapseNestedPaths(std::vector<std::string> paths) {
    // Shorter paths come first, so an outer folder is kept before the paths beneath it are tested,
    // e.g. [/h/.npm/_cacache, /h/.npm] keeps only /h/.npm.
    sortByPathLength(paths);
    std::vector<std::string> kept;
    for (auto& path : paths) {
        bool nested = false;
        for (const auto& outer : kept) {
            // Equal paths count as nested, so exact duplicates are dropped too.
            if (isPathEqualOrBelow(path, outer)) {
                nested = true;
                break;
            }
        }
        // The inner loop is quadratic, but scanNodeCache passes at most five paths: up to four
        // pnpm defaults plus one reported folder.
        if (!nested) kept.push_back(std::move(path));
    }
    return kept;
}

CategoryResult scanNodeCache(ScanContext& scan) {
    const std::string& home = scan.home();
    // Copied so the three home folders can be appended after the configured ones, which are
    // therefore searched first.
    std::vector<std::string> toolFolders = scan.paths().cacheTools.nodeToolFolders;
    for (const char* suffix : {"/.local/bin", "/.volta/bin", "/.nvm/versions/node"}) {
        toolFolders.push_back(home + suffix);
    }

    std::vector<CleanableItem> items;
    for (const ManagerCache& cache : managerCaches()) {
        // A stop here leaves the items of earlier managers in the result.
        if (scan.stopRequested()) break;

        std::vector<std::string> candidates;
        for (const auto& folder : defaultCachePaths(cache.manager, home)) {
            // Each default folder goes through the same validation as a reported one, so its
            // resolved form is kept and one whose resolved form lies outside is dropped.
            if (auto accepted = validatedCachePath(folder, cache.manager, home)) {
                candidates.push_back(std::move(*accepted));
            }
        }
        if (auto tool = findExecutable(scan.files(), std::string(cache.cli), toolFolders)) {
            if (auto answer = runCommandReadingStdout(scan, *tool, cache.args)) {
                if (auto accepted = validatedCachePath(*answer, cache.manager, home)) {
                    // A reported folder that resolves to a default already listed, e.g. npm
                    // reporting ~/.npm, adds nothing.
                    if (std::find(candidates.begin(), candidates.end(), *accepted) ==
                        candidates.end()) {
                        candidates.push_back(std::move(*accepted));
                    }
                } else {
                    // The refused text itself is not written to the log.
                    scan.log("Refusing untrusted " + std::string(rawValue(cache.manager)) +
                                 " cache path",
                             LogLevel::warning, LogSource::scanNodeCache);
                }
            }
        }
        // Checked again after the tool query, which may have lasted until a stop, so nothing is
        // measured once stopping.
        if (scan.stopRequested()) break;

        for (const auto& path : collapseNestedPaths(std::move(candidates))) {
            // A path for which measuredFolderItem yields none adds no item.
            if (auto item = measuredFolderItem(scan, path, std::string(cache.name),
                                               CleaningCategory::nodeCache)) {
                items.push_back(std::move(*item));
            }
        }
    }
    // Items keep manager order, and within a manager the path-length order from
    // collapseNestedPaths.
    return CategoryResult::make(CleaningCategory::nodeCache, std::move(items));
}

}  // namespace sorvane
