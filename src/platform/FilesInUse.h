#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace sorvane {

// The files running processes use, read from the process information file system: for every
// process listed in `procRoot` whose entries this process may read, the files its descriptors
// hold open ("fd"), its working folder ("cwd"), its root folder ("root") and the files it maps
// (the device and inode fields of "maps", of which the first 16 MiB are read). A process that
// ends meanwhile, or whose entries this process may not read (another user's), is passed over.
// One pass through `files`, in proportion to the readable processes' descriptors and mappings.
//
// Returns none, with the errno in `error` when one is passed, when `procRoot` cannot be listed:
// then nothing is known about what is in use.
// Thread safety: keeps no state; calls may run concurrently.
std::optional<DeviceInodeSet> gatherFilesInUse(const FileSystem& files, const std::string& procRoot,
                                               int* error = nullptr);

// Adds the device and inode of every whole line of a "maps" text that names a file
// ("start-end perms offset major:minor inode path", major and minor in hex, the inode in decimal,
// inode 0 for anonymous memory). Malformed lines and a last line without its newline add nothing.
void addMappedFiles(std::string_view maps, DeviceInodeSet& out);

}  // namespace sorvane
