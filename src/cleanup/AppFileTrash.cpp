/*
 * Moves each path to the Trash of the context's data folder and files it as removed, administrator
 * candidate or failed. A failed move is judged first by whether the file still exists, then by its
 * errno, and permission failures are split by Full Disk Access and by the path-safety
 * administrator rules.
 */
#include "cleanup/AppFileTrash.h"

#include <fcntl.h>

#include <cerrno>

#include "cleanup/PathSafety.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

namespace sorvane {
namespace {

constexpr std::string_view kSource = "defaultAppFileTrasher(urls:completion:)";

// Whether the file itself is gone, asked of the file and not of the failed move: a Trash that
// cannot be reached fails with ENOENT too, and the file is then very much still there.
bool fileIsGone(const FileSystem& files, const std::string& path) {
    FileStatus status;
    // Follow::no means a dangling symlink still exists and is not gone. Any result other than
    // ENOENT, such as EACCES on a parent folder, counts as present.
    return files.status(AT_FDCWD, path.c_str(), Follow::no, status) == ENOENT;
}

}  // namespace

AppFileTrashResult trashAppFiles(const std::vector<std::string>& paths,
                                 const SystemContext& context,
                                 const std::function<bool()>& hasFullDiskAccess) {
    AppFileTrashResult result;
    if (paths.empty()) return result;
    const bool accessGranted = hasFullDiskAccess();
    const Trash trash(context);
    LogSink& log = context.log();
    for (const std::string& path : paths) {
        const Status moved = trash.moveToTrash(path);
        if (moved.ok()) {
            result.removed.push_back(path);
        } else if (fileIsGone(context.files(), path)) {
            // This runs before the errno test, so a file that vanished counts as removed even
            // though its move failed with a permission error.
            log.log("Trash skipped for " + path + ": file no longer exists", LogLevel::info,
                    kSource);
            result.removed.push_back(path);
        } else if (isPermissionError(moved.sysErrno())) {
            if (accessGranted || requiresAdministratorPrivileges(path, context)) {
                result.adminCandidates.push_back(path);
            } else {
                result.failed.push_back(path);
                // Any one such path sets it, and nothing clears it for the rest of the list.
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

bool requiresAdministratorPrivileges(std::string_view path, const SystemContext& context) {
    const std::string& home = context.home();
    // Symlinks are resolved first, so a link is judged by the location it leads to rather than by
    // where the link sits.
    return isAllowedAdminTarget(standardize(resolveSymlinks(path, home), home), home,
                                context.paths().safety);
}

}  // namespace sorvane
