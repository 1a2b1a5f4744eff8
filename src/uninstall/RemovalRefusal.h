#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// The files chosen for a related-file removal, split by the one refusal that comes before any
// Trash or administrator step: nothing in or below a credential or shell configuration path of
// the home folder.
struct RemovalChoice {
    // Where the path really leads (links resolved) is such a path or lies inside one.
    std::vector<std::string> refused;
    std::vector<std::string> allowed;
};

// Both lists keep the order of `paths`. The sensitive paths count as written and with their own
// links resolved, so a home folder reached through a link opens no way past the test. Reads the
// file system only to resolve links; any thread.
RemovalChoice refuseSensitiveHomePaths(const std::set<std::string>& paths, std::string_view home);

}  // namespace sorvane
