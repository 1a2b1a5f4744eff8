#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/FileSystem.h"
#include "platform/ParallelSizeWalk.h"

// The protection and cloud-state rules live in the platform layer; they are included here for
// the callers that still reach them through this header.
#include "platform/CloudProviderState.h"
#include "platform/ProtectionFlags.h"

namespace sorvane {

// What files and folders occupy on disk, read through a FileSystem.

// Allocated bytes of one file (blocks * 512, not following a final link); none when unreadable.
std::optional<int64_t> allocatedSizeOfFile(const FileSystem& files, const std::string& path);

// Allocated bytes of the regular files below a folder, hidden files and folders left out, links
// never followed. Stops early with the partial sum when `stop` is requested. 0 when unreadable.
int64_t allocatedSizeOfDirectory(const FileSystem& files, const std::string& path,
                                 std::stop_token stop = {});

// A folder that is not a link is measured as a folder, anything else as a file.
std::optional<int64_t> allocatedSize(const FileSystem& files, const std::string& path,
                                     std::stop_token stop = {});

// The folder measure behind allocatedSizeOfDirectory and the scan engine: blocks * 512 of every
// regular file below `path` whose name and ancestors' names do not begin with ".", links never
// followed below the root, every hard link counted in full, kernel pseudo file systems left out.
// The root itself is entered through a link only when `followRootLink`. The parallel size walk
// measures it, so subfolders may be measured on other threads; the sum does not depend on them.
// `onVisit` (may be empty) sees every visited entry, from any of the walk's threads and possibly
// from several at once. Returns the partial sum when `stop` is requested and 0 when the folder
// cannot be opened.
int64_t measureAllocatedBytes(const FileSystem& files, const std::string& path,
                              std::stop_token stop, bool followRootLink,
                              const std::function<void(const SizeWalkVisit& entry)>& onVisit);

// What measureFolderUse finds below a folder.
struct FolderUse {
    int64_t allocatedBytes = 0;  // as measureAllocatedBytes counts them
    // Of everything below the folder, hidden entries included; `incomplete` also when the folder
    // cannot be opened or the measure was stopped.
    TreeActivity activity;
};

// measureAllocatedBytes of a folder never entered through a link, gathering on the same walk how
// recently anything below it was used and whether anything below it is in `inUse` (may be null).
FolderUse measureFolderUse(const FileSystem& files, const std::string& path, std::stop_token stop,
                           const DeviceInodeSet* inUse,
                           const std::function<void(const SizeWalkVisit& entry)>& onVisit);

}  // namespace sorvane
