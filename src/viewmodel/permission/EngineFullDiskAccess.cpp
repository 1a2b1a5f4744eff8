/*
 * Adapts the core's Full Disk Access manager to the screens' service, sending its reveal requests
 * to the desktop workspace.
 */
#include "viewmodel/permission/EngineFullDiskAccess.h"

namespace sorvane {

EngineFullDiskAccess::EngineFullDiskAccess(std::shared_ptr<FullDiskAccessManager> manager,
                                           DesktopWorkspace& workspace)
    : manager_(std::move(manager)) {
    manager_->setRevealHandler(
        [&workspace](const std::string& path) { workspace.revealInFileManager(path); });
}

}  // namespace sorvane
