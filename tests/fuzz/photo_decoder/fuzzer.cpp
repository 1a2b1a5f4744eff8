// The photo finder's image layer on any file: the formats are recognised from the bytes, the stored
// size is read from the file's header and checked against the pixel limit before anything is
// decoded, and bitmaps go through the project's own reader. Nothing crashes, and a decoded photo
// has a stored size within the limit and a thumbnail that fits, with all its pixels.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/FileSystem.h"
#include "platform/ProgramModule.h"
#include "tools/BmpReader.h"
#include "tools/PhotoCodec.h"
#include "tools/PhotoDecoder.h"

using namespace sorvane;

namespace {

// A bitmap's decoding costs in step with its bytes whatever size it declares, up to about a
// hundred pixels averaged a byte (a run of 255 pixels takes two): a bitmap of 8 KiB takes under a
// second at worst under the sanitizers, far within the fuzzing runs' timeouts. Longer ones are
// passed over, so that a run given a longer -max_len than libFuzzer's 4 KiB looks for faults
// instead of waiting.
constexpr size_t kMostBitmapBytes = 8 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMostBitmapBytes && looksLikeBmp(std::span(data, size))) return 0;
    // The decoder reads an open regular file; one in memory serves.
    static const int fd = ::memfd_create("photo", 0);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size) || ::lseek(fd, 0, SEEK_SET) != 0)
        std::abort();

    // Without its decoders the harness would read bitmaps only: a broken build, said as such.
    static const ProgramModule<PhotoCodec> codec(kPhotoCodecModuleFile, kPhotoCodecModuleEntry);
    if (!codec.table()) {
        std::fprintf(stderr, "%s\n", codec.failure().c_str());
        std::abort();
    }

    const std::optional<DecodedPhoto> photo = decodePhoto(*codec.table(), posixFileSystem(), fd);
    if (!photo) return 0;
    if (photo->pixelWidth < 1 || photo->pixelHeight < 1 ||
        !withinPixelLimit(photo->pixelWidth, photo->pixelHeight))
        std::abort();
    const RgbaImage& thumbnail = photo->thumbnail;
    if (thumbnail.width < 1 || thumbnail.height < 1 || thumbnail.width > kThumbnailMaxPixelSize ||
        thumbnail.height > kThumbnailMaxPixelSize ||
        thumbnail.pixels.size() != static_cast<size_t>(thumbnail.width) * thumbnail.height * 4)
        std::abort();
    return 0;
}
