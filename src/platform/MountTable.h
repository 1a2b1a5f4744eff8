#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace sorvane {

// Where file systems are mounted, as the kernel lists them for this process
// (/proc/self/mountinfo): what a walk needs to know whether it can reach one file by two paths.

// The mount points of a mountinfo text (the fifth field of each line, its octal escapes such as
// "\040" for a space undone), in the order listed. Lines too short to hold one are left out.
std::vector<std::string> parseMountPoints(std::string_view mountinfo);

// Whether a file system may be mounted somewhere strictly below the folder open as `folderFd`,
// so that a walk of the folder may reach one file through two paths (a bind mount of a folder
// inside the tree, or inside itself). True when the mount table or the folder's path cannot be
// read: the caller then takes the careful way.
bool mayHoldMountPoints(const FileSystem& files, int folderFd);

}  // namespace sorvane
