#pragma once

#include <cstdint>
#include <vector>

#include "tools/PhotoDecoder.h"

namespace sorvane {

// The libvips part of the image layer (codec/VipsPhotoCodec.cpp), built as a loadable module of
// this program's own: libvips pulls in about a hundred libraries, and loading them would cost
// every start of the program (the window's first frame, the command line) although only the
// similar-photo finder decodes images. The module is loaded on first use, found as every module
// of this program is (platform/ProgramFiles.h). Both sides are built together; kVersion guards
// against a module of another build.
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

// The loaded codec, or null when the module cannot be loaded (then only bitmaps decode). Loaded
// once per process, on the first call. Thread safety: may be called from any thread.
const PhotoCodec* photoCodec();

}  // namespace sorvane
