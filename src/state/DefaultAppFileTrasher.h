#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/AppFileTrasher.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The application's Trash step: the freedesktop.org Trash of the context's data folder, never a
// permanent deletion. A file that could not be moved is sorted by its errno: one that no longer
// exists (judged by lstat of the file itself, never by the Trash's own failure) counts as removed;
// EACCES and EPERM go to the administrator pass when Full Disk Access is present or the path is
// one that needs administrator rights, else they ask for Full Disk Access; anything else fails.
// Steps run on `background`. The context's services, the probe and the executor must outlive
// every step still running.
class DefaultAppFileTrasher final : public AppFileTrasher {
public:
    DefaultAppFileTrasher(SystemContext system, const FullDiskAccessProbe& probe,
                          Executor& background)
        : system_(std::move(system)), probe_(probe), background_(background) {}

    void trash(std::vector<std::string> paths,
               std::function<void(AppFileTrashResult)> done) override;

    // The step itself, on the calling thread: one access probe, then each path in order.
    AppFileTrashResult trashNow(const std::vector<std::string>& paths) const;

private:
    SystemContext system_;
    const FullDiskAccessProbe& probe_;
    Executor& background_;
};

// EACCES or EPERM.
bool isPermissionError(int sysErrno);

// Whether removing `path` needs administrator rights whatever Full Disk Access says: its
// symlink-resolved, standardized form lies inside an application bundle of the application
// folders (the context's, then the home folder's "Applications"), is an installer receipt
// ("plist" or "bom") directly in a receipt folder, or a launchd job ("plist") directly in a
// system launch folder. Reads the file system only to resolve links.
bool requiresAdministratorPrivileges(std::string_view path, const SystemContext& system);

// Whether `path` lies strictly below the standardized `root` with some component below the root
// ending in ".app" (lower-cased): the bundle itself and anything inside it, at any depth.
bool isInsideApplicationBundle(std::string_view path, std::string_view root, std::string_view home);

// Whether the standardized folder of `path` is the standardized `folder` and the lower-cased
// extension of `path` is in `extensions`.
bool isDirectChild(std::string_view path, std::string_view folder,
                   const std::set<std::string>& extensions, std::string_view home);

}  // namespace sorvane
