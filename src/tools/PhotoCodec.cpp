#include "tools/PhotoCodec.h"

#include "platform/ProgramFiles.h"

namespace sorvane {

const PhotoCodec* photoCodec() {
    static const PhotoCodec* const codec = []() -> const PhotoCodec* {
        using Entry = const PhotoCodec* (*)();
        auto entry = reinterpret_cast<Entry>(
            loadProgramModule("sorvane-photo-codec.so", "sorvane_photo_codec"));
        const PhotoCodec* loaded = entry ? entry() : nullptr;
        if (!loaded || loaded->version != PhotoCodec::kVersion) return nullptr;
        return loaded;
    }();
    return codec;
}

}  // namespace sorvane
