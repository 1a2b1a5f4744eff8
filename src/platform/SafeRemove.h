#pragma once

#include <string>

#include "platform/Status.h"

namespace sorvane {

// How the folders above the item are reached. Both forms refuse every symbolic link on the way;
// `perComponent` exists for kernels without openat2 and so that both forms stay tested.
enum class AncestorWalk { automatic, perComponent };

struct SafeRemoveOptions {
    AncestorWalk walk = AncestorWalk::automatic;
    // Upper bound of directory descriptors held open at once while a tree is removed. A folder
    // closed to keep the bound is reached again through ".." of its open child, checked against
    // its recorded device and inode (so deep trees cost linear time); only when that check
    // fails is it reopened from its nearest open ancestor down, each step checked the same way.
    size_t maxOpenDirectories = 32;
};

// Removes the file or the folder (with everything in it) at the absolute `path`, never following
// a symbolic link: every folder above the item is opened without following links, the item itself
// is examined without following it, and a folder's contents are removed relative to descriptors,
// each subfolder opened with O_NOFOLLOW|O_DIRECTORY and checked against the record taken before it
// was opened, so a subfolder swapped for a link while this runs is never entered. Removal never
// leaves the item's file system: an entry where another file system is mounted (a mount root, a
// folder on another device, or another mount), the item included, is neither entered nor
// removed. Paths longer than PATH_MAX are walked a component at a time.
//
// Result: ok when the item is gone; notFound (ENOENT) when there was nothing to remove; otherwise
// the first failure met (its errno in sysErrno, the failing entry's path in the message). A
// failure inside a folder does not stop the removal of the rest of the tree. A symbolic link on
// the way, or as the item itself, is refused with ELOOP; a relative path or a path holding a NUL
// byte with EINVAL; a mount met on the way with EXDEV and a message saying so.
// Thread safety: may be called from any thread; uses no global state.
Status removeItemNoFollow(const std::string& path, const SafeRemoveOptions& options = {});

}  // namespace sorvane
