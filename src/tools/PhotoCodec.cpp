/*
 * Loads the codec module's function table on the first call and returns that same pointer to every
 * later caller.
 */
#include "tools/PhotoCodec.h"

#include "platform/ProgramFiles.h"

namespace sorvane {

const PhotoCodec* photoCodec() {
    static const PhotoCodec* const codec =
        loadProgramModuleTable<PhotoCodec>("sorvane-photo-codec.so", "sorvane_photo_codec");
    return codec;
}

}  // namespace sorvane
