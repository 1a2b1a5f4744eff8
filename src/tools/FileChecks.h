#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "tools/DuplicateRecords.h"

namespace sorvane {

// Tests on one file path that the file tools share. Each reads the entry itself (lstat: a
// symbolic link is never followed) through the given FileSystem.

// The identity of the entry at `path`; none when it cannot be read.
std::optional<DuplicateFileIdentity> readFileIdentity(const FileSystem& files,
                                                      const std::string& path);
// The identity recorded in one status.
DuplicateFileIdentity fileIdentity(const FileStatus& status);

// Whether the entry's file type (st_mode & S_IFMT) is `type` (S_IFDIR, S_IFLNK, ...); false
// when it cannot be read.
bool hasFileType(const FileSystem& files, const std::string& path, mode_t type);

// Whether the entry is a package: a folder whose name has a package extension. False when it
// cannot be read.
bool isPackageURL(const FileSystem& files, const std::string& path);

// Whether the absolute path names a folder that a file tool may scan: it is there, a folder and
// no link (lstat), and neither a package nor a cloud placeholder.
bool isScannableFolder(const FileSystem& files, const std::string& path);

// Whether the item's content is not on this machine: its last component is a cloud placeholder's
// name (isCloudPlaceholderName).
bool isCloudPlaceholder(std::string_view path);

}  // namespace sorvane
