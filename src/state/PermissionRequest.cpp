/*
 * Builds the coordinator from the shared services on the first call to coordinator(), which also
 * makes its first probe, and returns that same one afterwards.
 */
#include "state/PermissionRequest.h"

namespace sorvane {

PermissionCoordinator& PermissionRequest::coordinator() {
    if (!coordinator_) {
        coordinator_ = std::make_unique<PermissionCoordinator>(
            services_.accessProbe, services_.mainQueue, services_.background, services_.timers,
            services_.feedback, services_.openAddress);
    }
    return *coordinator_;
}

}  // namespace sorvane
