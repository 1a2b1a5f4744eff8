/*
 * Picks the folder modules load from: the built modules when the resolved executable lies below
 * the build tree, else the installed ones.
 */
#include "platform/ProgramFiles.h"

#include <cstdlib>
#include <memory>

#include "platform/Paths.h"

namespace sorvane {

bool runsFromBuildTree() {
    // Decided once per process; a failed realpath counts as outside the build tree.
    static const bool fromBuildTree = [] {
        std::unique_ptr<char, decltype(&std::free)> self(::realpath("/proc/self/exe", nullptr),
                                                         &std::free);
        return self && isPathEqualOrBelow(self.get(), SORVANE_BUILD_TREE);
    }();
    return fromBuildTree;
}

std::string programModulePath(std::string_view fileName) {
    return std::string(runsFromBuildTree() ? SORVANE_MODULES_BUILT : SORVANE_MODULES_INSTALLED) +
           "/" + std::string(fileName);
}

}  // namespace sorvane
