#pragma once

#include <memory>

#include "core/FullDiskAccessManager.h"
#include "viewmodel/DesktopWorkspace.h"
#include "viewmodel/permission/FullDiskAccessService.h"

namespace sorvane {

// The scanning core's Full Disk Access manager behind the screens' seam; the reveal goes to the
// desktop's file manager. The workspace must outlive the adapter and every job that holds it.
class EngineFullDiskAccess final : public FullDiskAccessService {
public:
    EngineFullDiskAccess(std::shared_ptr<FullDiskAccessManager> manager,
                         DesktopWorkspace& workspace);

    bool hasFullDiskAccess() const override { return manager_->hasFullDiskAccess(); }
    void primeProtectedLocations() override { manager_->primeProtectedLocations(); }
    void revealAppInFinder() override { manager_->revealAppInFinder(); }
    bool resetFullDiskAccess(std::stop_token stop) override {
        return manager_->resetFullDiskAccess(std::move(stop));
    }

private:
    std::shared_ptr<FullDiskAccessManager> manager_;
};

}  // namespace sorvane
