#include "state/ExternalUninstallRequest.h"

namespace sorvane {

std::optional<std::string>& pendingExternalUninstallPath() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace sorvane
