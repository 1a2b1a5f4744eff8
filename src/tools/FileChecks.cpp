/*
 * Builds file identities from status records and answers type questions about a path, each by an
 * lstat through the FileSystem relative to the current directory. The scannable-folder test chains
 * these and may read the same entry several times.
 */
#include "tools/FileChecks.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/FileNameRules.h"
#include "platform/Paths.h"

namespace sorvane {

DuplicateFileIdentity fileIdentity(const FileStatus& status) {
    DuplicateFileIdentity identity;
    identity.device = status.device;
    identity.inode = status.inode;
    identity.size = status.size;
    identity.modifiedSeconds = status.modified.tv_sec;
    identity.modifiedNanoseconds = status.modified.tv_nsec;
    // Only the immutable and append-only attributes enter the identity, as statx bits, so toggling
    // either one makes a file count as changed.
    identity.flags = (status.immutable ? STATX_ATTR_IMMUTABLE : 0u) |
                     (status.appendOnly ? STATX_ATTR_APPEND : 0u);
    return identity;
}

std::optional<DuplicateFileIdentity> readFileIdentity(const FileSystem& files,
                                                      const std::string& path) {
    FileStatus status;
    // A nonzero return is an errno-style failure, so a missing or unreadable entry gives no
    // identity.
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return fileIdentity(status);
}

bool hasFileType(const FileSystem& files, const std::string& path, mode_t type) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return false;
    return (status.mode & S_IFMT) == type;
}

bool isPackageURL(const FileSystem& files, const std::string& path) {
    return hasFileType(files, path, S_IFDIR) && isPackageName(lastPathComponent(path));
}

bool isCloudPlaceholder(std::string_view path) {
    // With no '/' in the path, rfind gives npos and npos + 1 wraps to 0, so the whole path is
    // tested as the name.
    return isCloudPlaceholderName(path.substr(path.rfind('/') + 1));
}

bool isScannableFolder(const FileSystem& files, const std::string& path) {
    // Runs in order and stops at the first false, so a relative or empty path is rejected before
    // any status read.
    return !path.empty() && path[0] == '/' && hasFileType(files, path, S_IFDIR) &&
           !hasFileType(files, path, S_IFLNK) && !isPackageURL(files, path) &&
           !isCloudPlaceholder(path);
}

}  // namespace sorvane
