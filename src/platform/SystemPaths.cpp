/*
 * Answers whether a path lies on the system volume by checking its standardized form, then its
 * link-resolved form.
 */
#include "platform/SystemPaths.h"
#include "platform/Paths.h"

namespace sorvane {

bool ApplicationRoots::isOnSystemVolume(std::string_view path, std::string_view home) const {
    auto startsWithSystem = [this](const std::string& candidate) {
        return candidate.compare(0, system.size(), system) == 0;
    };
    // The link-resolved form is computed only when the standardized form does not begin with the
    // system folder.
    return startsWithSystem(standardize(path, home)) || startsWithSystem(canonicalPath(path, home));
}

}  // namespace sorvane
