#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemContext.h"

namespace sorvane {

// What became of the files handed to one Trash step of the related-file removal. Every path
// handed in lands in exactly one of the three lists, in the order handed in.
struct AppFileTrashResult {
    // Now gone: moved to the Trash, or already missing.
    std::vector<std::string> removed;
    // A permission failure that Full Disk Access would fix.
    bool needsFullDiskAccess = false;
    // Refused for lack of permission, for the administrator pass.
    std::vector<std::string> adminCandidates;
    // Still in place.
    std::vector<std::string> failed;
};

// The Trash step of the related-file removal: moves each path, in order, to the freedesktop.org
// Trash of the context's data folder, never deleting anything. A path that could not be moved is
// sorted by its errno: one that no longer exists (judged by lstat of the file itself, never by
// the Trash's own failure) counts as removed; EACCES and EPERM go to the administrator pass when
// Full Disk Access is present or the path needs administrator rights anyway, else they ask for
// Full Disk Access; anything else fails. `hasFullDiskAccess` is asked once, before the first
// path, and not at all for an empty list. Blocks its caller; the context's services must outlive
// the call.
AppFileTrashResult trashAppFiles(const std::vector<std::string>& paths,
                                 const SystemContext& context,
                                 const std::function<bool()>& hasFullDiskAccess);

// EACCES or EPERM.
bool isPermissionError(int sysErrno);

// Whether removing `path` needs administrator rights whatever Full Disk Access says: its
// symlink-resolved, standardized form is an administrator target of the path-safety rules (inside
// an application bundle of the application folders, an installer receipt, a system launchd job).
// Reads the file system only to resolve links.
bool requiresAdministratorPrivileges(std::string_view path, const SystemContext& context);

}  // namespace sorvane
