#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ScanContext.h"

namespace sorvane {

// The caches of the JavaScript package managers: each manager's well-known folders below the
// home folder and the folder the manager itself reports, when it lies among them.
CategoryResult scanNodeCache(ScanContext& scan);

// The JavaScript package managers whose caches are measured, in scan order.
enum class NodeCacheManager { npm, yarn, pnpm };
// The manager's command name ("npm", "yarn", "pnpm").
std::string_view rawValue(NodeCacheManager manager);

// The first executable regular file named `name` in the folders, in order; a folder ending in
// "/.nvm/versions/node" is searched one level deeper (<version>/bin/<name>).
std::optional<std::string> findExecutable(const FileSystem& files, const std::string& name,
                                          const std::vector<std::string>& folders);
// Standard output of a successful (status 0), UTF-8 answer of the tool, untrimmed; none
// otherwise. Launch failures, timeouts and overflows are logged; cancellation is not.
std::optional<std::string> runCommandReadingStdout(ScanContext& scan, const std::string& executable,
                                                   const std::vector<std::string>& args);
// The manager's well-known cache folders below the standardized home.
std::vector<std::string> defaultCachePaths(NodeCacheManager manager, const std::string& home);
// The canonical (symlink-resolved, standardized) form of a reported cache path when it lies in
// one of the manager's well-known folders (home resolved, the folders' own links not); none for
// empty, relative or control-character text and for anything outside.
std::optional<std::string> validatedCachePath(std::string_view text, NodeCacheManager manager,
                                              const std::string& home);
// The outermost paths in path-length order: a path equal to or below a kept one is dropped.
std::vector<std::string> collapseNestedPaths(std::vector<std::string> paths);

}  // namespace sorvane
