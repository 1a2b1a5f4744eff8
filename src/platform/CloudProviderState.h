#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Where cloud and file-provider services keep their state below a home folder: nothing there is
// ever offered for removal or removed.

// The ten folders below `home`, in a fixed order.
std::vector<std::string> cloudProviderStateRoots(std::string_view home);

// True when the standardized or the symlink-resolved path contains "com~apple~", equals a root
// or lies below one. The roots are also formed from the symlink-resolved home, so that a home
// reached through a link does not let a resolved path slip past them.
bool isCloudProviderStatePath(const std::string& path, std::string_view home);

}  // namespace sorvane
