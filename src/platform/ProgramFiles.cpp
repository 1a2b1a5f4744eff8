#include "platform/ProgramFiles.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "platform/Paths.h"

namespace sorvane {

bool runsFromBuildTree() {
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

void* loadProgramModule(std::string_view fileName, const char* entry, std::string* error) {
    const std::string path = programModulePath(fileName);
    // Every symbol bound now: a module of another build fails here, not half-way through a run.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = module ? ::dlsym(module, entry) : nullptr;
    if (!function && error) {
        const char* reason = ::dlerror();
        *error = reason ? reason : path + ": no " + entry;
    }
    return function;
}

}  // namespace sorvane
