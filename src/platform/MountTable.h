#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace sorvane {

// Where file systems are mounted, as the kernel lists them for this process
// (/proc/self/mountinfo): what a walk needs to know whether it can reach one file by two paths,
// and what a removal or a move needs to know whether an entry is where a file system is mounted.

// The mount points of a mountinfo text (the fifth field of each line, its octal escapes such as
// "\040" for a space undone), in the order listed. Lines too short to hold one are left out.
std::vector<std::string> parseMountPoints(std::string_view mountinfo);

// Whether a file system may be mounted somewhere strictly below the folder open as `folderFd`,
// so that a walk of the folder may reach one file through two paths (a bind mount of a folder
// inside the tree, or inside itself). True when the mount table or the folder's path cannot be
// read: the caller then takes the careful way.
bool mayHoldMountPoints(const FileSystem& files, int folderFd);

// Whether the entry open as `fd` (O_PATH will do) is listed as a mount point in the mount table;
// false when the table or the entry's path cannot be read.
bool isListedMountPoint(const FileSystem& files, int fd);

// What one entry tells about the mount it lies on, beside its identity. The device alone does not
// tell a mount: a bind mount of a folder of the same file system shares its device, and overlayfs
// reports the device of a lower layer for a file of that layer, not the device of the folder
// holding it. So only folders are compared by device, and the mount is told by its mount root
// flag and the kernel's mount id.
struct MountRecord {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint32_t mode = 0;
    // The entry is the root of a mount.
    bool mountRoot = false;
    // The mount the entry lies on, as /proc/self/mountinfo numbers mounts; none on kernels that
    // do not tell (before Linux 5.8).
    std::optional<uint64_t> mountId;

    // Same device and inode.
    bool sameFile(const MountRecord& other) const {
        return device == other.device && inode == other.inode;
    }
    // Whether this entry is where another file system is mounted, seen from `base` (the folder
    // holding it, or the item whose tree holds it): a mount root, a folder of another device, or
    // an entry of another mount.
    bool leaves(const MountRecord& base) const;
    // Whether two folders lie on one mount: the same mount id where the kernel tells, else the
    // same device.
    bool sameMount(const MountRecord& other) const;
};

// statx of `name` in the folder `at` (of `at` itself when `name` is empty), never triggering an
// automount and following a final link only when `follow` says so. Where the kernel does not say
// whether a folder is a mount root, the mount table is asked (isListedMountPoint). 0 or the errno.
int mountRecordOf(int at, const char* name, Follow follow, MountRecord& out);

}  // namespace sorvane
