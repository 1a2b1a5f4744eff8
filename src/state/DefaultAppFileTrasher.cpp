#include "state/DefaultAppFileTrasher.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

namespace sorvane {
namespace {

constexpr std::string_view kSource = "defaultAppFileTrasher(urls:completion:)";

// Whether the file itself is gone, asked of the file and not of the failed move: a Trash that
// cannot be reached fails with ENOENT too, and the file is then very much still there.
bool fileIsGone(const FileSystem& files, const std::string& path) {
    FileStatus status;
    return files.status(AT_FDCWD, path.c_str(), Follow::no, status) == ENOENT;
}

}  // namespace

void DefaultAppFileTrasher::trash(std::vector<std::string> paths,
                                  std::function<void(AppFileTrashResult)> done) {
    background_.post(
        [this, paths = std::move(paths), done = std::move(done)] { done(trashNow(paths)); });
}

AppFileTrashResult DefaultAppFileTrasher::trashNow(const std::vector<std::string>& paths) const {
    AppFileTrashResult result;
    if (paths.empty()) return result;
    const bool hasFullDiskAccess = probe_.hasFullDiskAccess();
    const Trash trash(system_);
    LogSink& log = system_.log();
    for (const std::string& path : paths) {
        const Status moved = trash.moveToTrash(path);
        if (moved.ok()) {
            result.removed.push_back(path);
        } else if (fileIsGone(system_.files(), path)) {
            log.log("Trash skipped for " + path + ": file no longer exists", LogLevel::info,
                    kSource);
            result.removed.push_back(path);
        } else if (isPermissionError(moved.sysErrno())) {
            if (hasFullDiskAccess || requiresAdministratorPrivileges(path, system_)) {
                result.adminCandidates.push_back(path);
            } else {
                result.failed.push_back(path);
                result.needsFullDiskAccess = true;
            }
        } else {
            log.log("Trash failed for " + path + ": " + moved.message(), LogLevel::error, kSource);
            result.failed.push_back(path);
        }
    }
    return result;
}

bool isPermissionError(int sysErrno) { return sysErrno == EACCES || sysErrno == EPERM; }

bool requiresAdministratorPrivileges(std::string_view path, const SystemContext& system) {
    const std::string& home = system.home();
    const std::string resolved = standardize(resolveSymlinks(path, home), home);
    const SafetyRoots& roots = system.paths().safety;
    for (const std::string& folder : roots.applicationFolders) {
        if (isInsideApplicationBundle(resolved, folder, home)) return true;
    }
    if (isInsideApplicationBundle(resolved, home + "/Applications", home)) return true;
    for (const std::string& folder : roots.receiptFolders) {
        if (isDirectChild(resolved, folder, {"plist", "bom"}, home)) return true;
    }
    for (const std::string& folder : roots.launchdJobFolders) {
        if (isDirectChild(resolved, folder, {"plist"}, home)) return true;
    }
    return false;
}

bool isInsideApplicationBundle(std::string_view path, std::string_view root,
                               std::string_view home) {
    std::string prefix = standardize(root, home);
    if (path == prefix) return false;
    if (!prefix.ends_with('/')) prefix += '/';
    if (!path.starts_with(prefix)) return false;
    std::string_view rest = path.substr(prefix.size());
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (asciiLowercased(part).ends_with(".app")) return true;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return false;
}

bool isDirectChild(std::string_view path, std::string_view folder,
                   const std::set<std::string>& extensions, std::string_view home) {
    return standardize(deletingLastPathComponent(path), home) == standardize(folder, home) &&
           extensions.contains(pathExtensionLower(path));
}

}  // namespace sorvane
