#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/RgbaImage.h"

namespace sorvane {

struct PhotoCodec;

// The image layer of the similar-photo finder, on libvips: it decodes one photo into its stored
// size and a small upright thumbnail, and encodes thumbnails as JPEG. The libvips part is a module
// (PhotoCodec.h) that the caller holds and passes in.
//
// Only the decoders of the formats the finder collects are used (JPEG, PNG, WebP, TIFF, HEIF and
// AVIF, GIF), and libvips' loaders marked untrusted are blocked for the whole process; bitmaps
// (BMP) are read by our own bounds-checked reader. The thumbnail is always made from the image
// itself, never from a preview stored in the file.
// Thread safety: every function may be called from several threads at once.

// The longest side of a thumbnail; smaller images are never enlarged.
inline constexpr int kThumbnailMaxPixelSize = 256;
// Images with more pixels than this are not decoded at all, so that one file cannot exhaust
// memory.
inline constexpr int64_t kMaxDecodedPixels = int64_t{1} << 28;
// Whether an image of width x height pixels is small enough to be decoded (both at least 1).
inline bool withinPixelLimit(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxDecodedPixels / height;
}

// The lossy quality of thumbnail JPEGs, 0 to 1.
inline constexpr double kThumbnailJpegQuality = 0.82;

struct DecodedPhoto {
    // The size of the image as stored, before its orientation is applied.
    int64_t pixelWidth = 0;
    int64_t pixelHeight = 0;
    // Turned upright by the file's orientation, fitting in kThumbnailMaxPixelSize on both sides
    // with the proportions kept.
    RgbaImage thumbnail;
};

// Decodes the image in the regular file open for reading at `fd`, from its start, reading
// through `files`. None when it is not a decodable image of one of those formats, has too many
// pixels, or its decoding fails. The descriptor stays open and belongs to the caller.
std::optional<DecodedPhoto> decodePhoto(const PhotoCodec& codec, const FileSystem& files, int fd);

// The JPEG encoding of `image` at kThumbnailJpegQuality, transparent parts flattened onto white
// and no metadata. None when encoding fails.
std::optional<std::vector<uint8_t>> jpegData(const PhotoCodec& codec, const RgbaImage& image);

// The size of the thumbnail of a width x height image: both fit in kThumbnailMaxPixelSize, the
// proportions kept (rounded, at least 1), never larger than the image.
std::pair<int, int> thumbnailSize(int64_t width, int64_t height);

}  // namespace sorvane
