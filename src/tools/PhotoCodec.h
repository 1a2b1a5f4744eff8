#pragma once

#include <cstdint>
#include <vector>

#include "tools/PhotoDecoder.h"

namespace sorvane {

// The libvips part of the image layer (codec/VipsPhotoCodec.cpp), built as a loadable module of
// this program's own: libvips pulls in about a hundred libraries, and loading them would cost
// every start of the program (the window's first frame, the command line) although only the
// similar-photo finder decodes images. The finder holds it (platform/ProgramModule.h), loaded when
// a scan first has photos to analyse. Both sides are built together; kVersion guards against a
// module of another build.
struct PhotoCodec {
    static constexpr int kVersion = 1;
    enum class Outcome { decoded, failed, notRecognised };

    int version;
    // Decodes the image in the regular file open at `fd` (read from its current position) into
    // its stored size and upright thumbnail; notRecognised when libvips has no loader for it.
    Outcome (*decode)(int fd, DecodedPhoto& photo);
    // Encodes 8-bit RGB pixels (width x height x 3 bytes) as a JPEG without metadata at
    // `quality` (1 to 100).
    bool (*encodeJpeg)(const uint8_t* rgb, int width, int height, int quality,
                       std::vector<uint8_t>& jpeg);
};

inline constexpr const char* kPhotoCodecModuleFile = "sorvane-photo-codec.so";
inline constexpr const char* kPhotoCodecModuleEntry = "sorvane_photo_codec";

}  // namespace sorvane
