#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A request from outside the window to uninstall one application bundle, named by its path.
// The desktop hand-over stores the path in pendingExternalUninstallPath() first and then posts the
// notification named below with the path under externalUninstallPathKey, so that a request made
// before the state container exists is not lost.

inline constexpr std::string_view externalUninstallNotification = "Sorvane.ExternalUninstall";
inline constexpr std::string_view externalUninstallPathKey = "path";

// The request that no one has taken yet. Main thread only.
std::optional<std::string>& pendingExternalUninstallPath();

}  // namespace sorvane
