#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "platform/FileSystem.h"
#include "platform/ParallelSizeWalk.h"
#include "platform/SystemContext.h"

namespace sorvane {

// On Linux the system-wide temporary folders are every running program's work area: build
// folders being written, a running job's working folder, a test's scratch folder. An entry there
// is junk only when it has lain idle as long as the system's own cleaner waits, no running process
// uses it or anything below it, it is a file or a folder (no socket, FIFO or device, nor one below
// it) and it belongs to the user. The scan offers only such entries; the cleanup pass judges them
// again right before removing them, since time passes between the two.
//
// The rule covers exactly what System Junk lists from a temporary folder: its direct entries.
// Anything deeper (a home or a project kept below /tmp, with its own caches) is judged by the
// rules of the category that lists it, as it would be anywhere else.

// A temporary folder and how long its entries must lie idle.
struct TemporaryFolder {
    std::string path;
    std::chrono::seconds idleAge{};
};

// The temporary folders among the system-junk roots, with systemd-tmpfiles' default ages: `tmp`
// 10 days and `privateVarTmp` (the system's /var/tmp) 30 days.
std::vector<TemporaryFolder> temporaryFolders(const DirectoryScanRoots& roots);

// The temporary folder of which `path` is a direct entry, both compared with every link
// resolved; none when it is no such entry (the folder itself, or anything deeper or elsewhere).
std::optional<TemporaryFolder> temporaryFolderListing(const std::string& path,
                                                      const SystemPaths& paths,
                                                      std::string_view home);

// The files running processes use now (gatherFilesInUse over the context's process root), or none
// when the processes cannot be read, which is logged as a warning with `source`.
std::optional<DeviceInodeSet> readFilesInUse(const SystemContext& system, std::string_view source);

// What an entry is judged against. `inUse` must outlive every judgement made with the rule.
struct TemporaryEntryRule {
    std::chrono::seconds idleAge{};
    Date now;
    uid_t user = 0;
    const DeviceInodeSet* inUse = nullptr;
};

// Whether the entry may be offered or removed, from its own status (a link not followed) and, for
// a folder, the activity of everything below it: it belongs to the rule's user, is a regular file
// or a folder and no mount point, neither it nor anything below it is in use, special or
// unreadable, and the newest use (lastUseNanos: the modification, status change, birth and, but
// for folders, access times) of it and of everything below it lies more than the idle age before
// now. A tree copied in a moment ago with its old times kept is therefore not idle.
bool isIdleTemporaryEntry(const FileStatus& own, const TreeActivity& below,
                          const TemporaryEntryRule& rule);

// Reads the entry at `path` (a final link not followed) and everything below it, and judges it.
bool temporaryEntryIsIdleNow(const FileSystem& files, const std::string& path,
                             const TemporaryEntryRule& rule);

}  // namespace sorvane
