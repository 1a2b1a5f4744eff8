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

#include "platform/FileSystem.h"
#include "platform/ProgramModule.h"
#include "tools/PhotoCodec.h"
#include "tools/PhotoDecoder.h"

using namespace sorvane;

namespace {

// Whether the input is a bitmap whose header claims more than 2^22 pixels or 2^16 rows. A
// run-length bitmap of a few dozen bytes may claim the whole pixel limit (2^28) and is then
// averaged row by row into its thumbnail, which takes seconds by design (about 6 s for 1 x 2^28
// pixels in a release build, minutes under the sanitizers, where the row count costs most); the
// harness passes such inputs over so that the fuzzer looks for faults instead of waiting. The
// reader's handling of large headers is fuzzed by bmp_reader.
bool isLargeBitmap(const uint8_t* data, size_t size) {
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
    auto u16 = [&](size_t at) { return uint32_t{data[at]} | uint32_t{data[at + 1]} << 8; };
    auto i32 = [&](size_t at) { return static_cast<int32_t>(u16(at) | u16(at + 2) << 16); };
    // The 12-byte core header holds 16-bit sizes, the others 32-bit ones.
    const bool core = i32(14) == 12;
    const int64_t width = core ? u16(18) : i32(18);
    const int64_t height = core ? u16(20) : std::abs(int64_t{i32(22)});
    return height > (int64_t{1} << 16) || width * height > (int64_t{1} << 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (isLargeBitmap(data, size)) return 0;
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
