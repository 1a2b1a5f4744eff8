/*
 * Treats a path as system-protected when its own status (links not followed) is immutable or
 * append-only, or when it carries the rootless attribute.
 */
#include "platform/ProtectionFlags.h"

namespace sorvane {

bool isSystemProtectedPath(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 &&
        (status.immutable || status.appendOnly)) {
        return true;
    }
    std::string value;
    // Any successful read counts, whatever the value.
    return files.extendedAttribute(path.c_str(), "user.com.apple.rootless", value) == 0;
}

bool isSystemProtectedPath(const std::string& path) {
    return isSystemProtectedPath(posixFileSystem(), path);
}

}  // namespace sorvane
