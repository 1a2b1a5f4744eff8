/*
 * Decodes one photo into its stored size and thumbnail, and encodes thumbnails as JPEG, through
 * the codec module's function table. decodePhoto tries the codec first. Only when the codec
 * reports notRecognised does it rewind the descriptor and try the bitmap path. That path streams
 * the file through FileByteSource into readBmp, whose callbacks feed alpha-weighted sums into an
 * AreaAverager that builds the thumbnail row by row. thumbnailSize gives the target dimensions for
 * both paths, and jpegData flattens a thumbnail onto white before handing RGB bytes to the codec's
 * encoder.
 */
#include "tools/PhotoDecoder.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "tools/AreaAverage.h"
#include "tools/BmpReader.h"
#include "tools/PhotoCodec.h"

namespace sorvane {

namespace {

// Reads a file from its current position through the FileSystem, in large chunks.
class FileByteSource final : public ByteSource {
public:
    // Holds a 64 KiB buffer, so readBmp's many small reads become few calls to the FileSystem.
    FileByteSource(const FileSystem& files, int fd) : files_(files), fd_(fd) {}

    bool read(std::span<uint8_t> out) override {
        while (!out.empty()) {
            // The buffer is refilled only once it is drained, so a read that straddles chunks is
            // assembled from several refills.
            if (position_ == length_ && !refill()) return false;
            const size_t chunk = std::min(out.size(), length_ - position_);
            std::memcpy(out.data(), buffer_.data() + position_, chunk);
            position_ += chunk;
            out = out.subspan(chunk);
        }
        return true;
    }

private:
    bool refill() {
        size_t got = 0;
        // An error or a zero-byte read (end of file) both fail, so a truncated bitmap makes read
        // return false instead of leaving bytes unfilled. Position and length change only after a
        // successful read.
        if (files_.read(fd_, buffer_.data(), buffer_.size(), got) != 0 || got == 0) return false;
        position_ = 0;
        length_ = got;
        return true;
    }

    const FileSystem& files_;
    int fd_;
    std::array<uint8_t, 65536> buffer_;
    size_t position_ = 0;
    size_t length_ = 0;
};

// A bitmap, shrunk row by row into its thumbnail while it is read (bitmaps carry no
// orientation). Channels are averaged with their alpha applied, so transparent pixels lend no
// colour to their neighbours, and the transparent black that a run-length file leaves out adds
// nothing: only the pixels the reader hands on are averaged.
std::optional<DecodedPhoto> decodeBitmap(const FileSystem& files, int fd) {
    FileByteSource bytes(files, fd);
    DecodedPhoto photo;
    std::optional<AreaAverager> averager;
    std::vector<uint32_t> values;
    BmpCallbacks callbacks;
    // The pixel limit is checked before anything is allocated, so an oversized header is refused
    // without building the averager. The values buffer holds one full row of four sums per pixel.
    callbacks.accept = [&](int width, int height) {
        if (!withinPixelLimit(width, height)) return false;
        photo.pixelWidth = width;
        photo.pixelHeight = height;
        const auto [thumbnailWidth, thumbnailHeight] = thumbnailSize(width, height);
        averager.emplace(width, height, thumbnailWidth, thumbnailHeight, 4);
        values.resize(static_cast<size_t>(width) * 4);
        return true;
    };
    callbacks.row = [&](int y, int x, std::span<const uint8_t> rgba) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const uint32_t alpha = rgba[i + 3];
            // Each colour is premultiplied by its alpha, so the largest value is 255 * 255 =
            // 65025, which fits easily. For example, red 200 at alpha 128 adds 25600.
            for (size_t c = 0; c < 3; ++c) values[i + c] = rgba[i + c] * alpha;
            values[i + 3] = alpha;
        }
        // Only rgba.size() values starting at column x are added, so a partial row adds nothing
        // for the pixels it skips.
        averager->addRow(y, std::span(values.data(), rgba.size()), x);
    };
    if (!readBmp(bytes, callbacks)) return std::nullopt;

    RgbaImage& thumbnail = photo.thumbnail;
    thumbnail.width = averager->width();
    thumbnail.height = averager->height();
    thumbnail.pixels.resize(static_cast<size_t>(thumbnail.width) * thumbnail.height * 4);
    uint8_t* out = thumbnail.pixels.data();
    for (int y = 0; y < thumbnail.height; ++y) {
        for (int x = 0; x < thumbnail.width; ++x, out += 4) {
            const uint64_t alphaSum = averager->sum(x, y, 3);
            for (int c = 0; c < 3; ++c) {
                // Dividing the summed colour-times-alpha by the summed alpha undoes the
                // premultiplication, with rounding. A cell of red 200 at alpha 255 beside a fully
                // transparent pixel gives 51000 / 255 = 200. A cell with no alpha at all becomes
                // black.
                out[c] =
                    alphaSum == 0
                        ? 0
                        : static_cast<uint8_t>((averager->sum(x, y, c) + alphaSum / 2) / alphaSum);
            }
            // Alpha itself is a plain average over the cell.
            out[3] = static_cast<uint8_t>(averager->mean(x, y, 3));
        }
    }
    return photo;
}

}  // namespace

// For 1000 x 500, the longest side is 1000, so the result is (1000*256+500)/1000 = 256 by
// (500*256+500)/1000 = 128. For 4000 x 1, the short side rounds to 0 and is raised to 1.
std::pair<int, int> thumbnailSize(int64_t width, int64_t height) {
    const int64_t longest = std::max(width, height);
    if (longest <= kThumbnailMaxPixelSize) {
        return {static_cast<int>(width), static_cast<int>(height)};
    }
    auto scaled = [&](int64_t side) {
        const int64_t value = (side * kThumbnailMaxPixelSize + longest / 2) / longest;
        return static_cast<int>(std::max<int64_t>(value, 1));
    };
    return {scaled(width), scaled(height)};
}

std::optional<DecodedPhoto> decodePhoto(const PhotoCodec& codec, const FileSystem& files, int fd) {
    DecodedPhoto photo;
    const PhotoCodec::Outcome outcome = codec.decode(fd, photo);
    if (outcome == PhotoCodec::Outcome::decoded) return photo;
    if (outcome == PhotoCodec::Outcome::failed) return std::nullopt;
    // Not a format libvips decodes here: perhaps a bitmap, read again from the start.
    if (::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    return decodeBitmap(files, fd);
}

std::optional<std::vector<uint8_t>> jpegData(const PhotoCodec& codec, const RgbaImage& image) {
    if (image.empty() ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return std::nullopt;
    }
    // JPEG has no transparency: flatten onto white.
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t in = 0, out = 0; in < image.pixels.size(); in += 4, out += 3) {
        const uint32_t alpha = image.pixels[in + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Blends the colour over white with rounding. Alpha 0 gives (0 + 65025 + 127) / 255 =
            // 255, and colour 100 at alpha 255 gives (25500 + 127) / 255 = 100.
            rgb[out + c] = static_cast<uint8_t>(
                (image.pixels[in + c] * alpha + 255 * (255 - alpha) + 127) / 255);
        }
    }
    std::vector<uint8_t> jpeg;
    // The quality 0.82 becomes the integer 82.
    if (!codec.encodeJpeg(rgb.data(), image.width, image.height,
                          static_cast<int>(std::lround(kThumbnailJpegQuality * 100)), jpeg)) {
        return std::nullopt;
    }
    return jpeg;
}

}  // namespace sorvane
