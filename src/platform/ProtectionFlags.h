#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace sorvane {

// Whether the operating system itself forbids changing the path: the immutable or append-only
// attribute of the entry itself (a final link is not followed), or the extended attribute
// "user.com.apple.rootless" (the system-integrity mark, in the namespace Linux requires). A path
// that does not exist, or cannot be inspected, is not protected.
bool isSystemProtectedPath(const FileSystem& files, const std::string& path);
// The same, asked of the real file system (the removal passes judge what they act on).
bool isSystemProtectedPath(const std::string& path);

}  // namespace sorvane
