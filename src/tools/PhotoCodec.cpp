#include "tools/PhotoCodec.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <string>
#include <string_view>

namespace sorvane {
namespace {

// Where the module is: a program inside the build tree loads the build tree's, every other the
// installed one. Fixed at build time; nothing in the environment moves it.
std::string codecPath() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    const std::string_view executable(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    const std::string_view buildTree = SORVANE_BUILD_TREE "/";
    if (executable.substr(0, buildTree.size()) == buildTree) return SORVANE_PHOTO_CODEC_BUILT;
    return SORVANE_PHOTO_CODEC_INSTALLED;
}

}  // namespace

const PhotoCodec* photoCodec() {
    static const PhotoCodec* const codec = []() -> const PhotoCodec* {
        // Kept for the life of the process: the codec's functions are used until it ends.
        void* module = ::dlopen(codecPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) return nullptr;
        using Entry = const PhotoCodec* (*)();
        auto entry = reinterpret_cast<Entry>(::dlsym(module, "sorvane_photo_codec"));
        const PhotoCodec* loaded = entry ? entry() : nullptr;
        if (!loaded || loaded->version != PhotoCodec::kVersion) return nullptr;
        return loaded;
    }();
    return codec;
}

}  // namespace sorvane
