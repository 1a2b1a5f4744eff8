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

// Whether the item's content is not on this machine. Linux has no cloud drive with placeholders
// of its own, so only the placeholder's name counts: a last extension "icloud" in any letter case.
bool isCloudPlaceholder(std::string_view path);

}  // namespace sorvane
