#pragma once

#include <memory>

#include "state/PermissionCoordinator.h"
#include "state/StateServices.h"

namespace sorvane {

// The application's one Full Disk Access request: the coordinator is made, with its first probe,
// when it is first used, and kept from then on. Main thread only; the services must outlive it.
class PermissionRequest {
public:
    explicit PermissionRequest(StateServices& services) : services_(services) {}

    PermissionCoordinator& coordinator();
    // Whether the prompt is open; false, without making the coordinator, when it was never used.
    bool isRequesting() const { return coordinator_ && coordinator_->isRequesting(); }

private:
    StateServices& services_;
    std::unique_ptr<PermissionCoordinator> coordinator_;
};

}  // namespace sorvane
