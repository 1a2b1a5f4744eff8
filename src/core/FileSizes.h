#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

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

// How the folder measure runs.
struct FolderMeasureOptions {
    // A stop ends the measure early with what it has summed.
    std::stop_token stop;
    // Whether the measured folder itself may be reached through a link (nothing below it ever is).
    bool followRootLink = false;
    // Sees every visited entry, from any of the walk's threads and possibly from several at once.
    // May be empty.
    std::function<void(const SizeWalkVisit& entry)> onVisit;
    // The threads that measures share; none: each measure starts and ends its own.
    SizeWalkPool* pool = nullptr;
    // Also gathers how recently anything below the folder was used and whether anything below it
    // is in `inUse` (FolderMeasure::activity); hidden entries are then met too, never counted.
    bool gatherActivity = false;
    // With gatherActivity: the identities looked for. May be null; must outlive the measure.
    const DeviceInodeSet* inUse = nullptr;
};

// What the folder measure finds below one folder.
struct FolderMeasure {
    // blocks * 512 of every regular file below the folder whose name and ancestors' names do not
    // begin with "." (every hard link counted in full, kernel pseudo file systems left out).
    int64_t allocatedBytes = 0;
    // With gatherActivity: of everything below the folder, hidden entries included; `incomplete`
    // also when the folder cannot be measured or the measure was stopped.
    TreeActivity activity;
};

// The folder measure behind allocatedSizeOfDirectory and the scan engine, on the parallel size
// walk: subfolders may be measured on other threads; the figures do not depend on them. Gives
// the partial figures when stopped and zeros when the folder cannot be opened.
FolderMeasure measureFolder(const FileSystem& files, const std::string& path,
                            const FolderMeasureOptions& options);

// Measures the folders `names` of the folder `parent` at once, each as measureFolder would
// (never entered through a link), but in one walk, so that many small folders share its threads.
// One measure per name, in order; a name that is no folder measures zero.
std::vector<FolderMeasure> measureFolders(const FileSystem& files, const std::string& parent,
                                          const std::vector<std::string>& names,
                                          const FolderMeasureOptions& options);

}  // namespace sorvane
