/*
 * Each function-local static here is made once, on its first call, and then shared.
 */
#include "state/ExternalUninstallRequest.h"

namespace sorvane {

std::optional<std::string>& pendingExternalUninstallPath() {
    static std::optional<std::string> path;
    return path;
}

ExternalUninstallCenter& ExternalUninstallCenter::shared() {
    static ExternalUninstallCenter center;
    return center;
}

}  // namespace sorvane
