#include "tools/PhotoDecoder.h"

#include <unistd.h>
#include <vips/vips.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "tools/AreaAverage.h"
#include "tools/BmpReader.h"

namespace sorvane {

namespace {

struct ObjectUnref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <typename T>
using VipsRef = std::unique_ptr<T, ObjectUnref>;

struct GFree {
    void operator()(void* memory) const { g_free(memory); }
};

void ignoreLogMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Starts libvips once per process. Loaders marked untrusted (the ones fed through large
// third-party parsers never meant for hostile files) are blocked; operations are not cached,
// since every file is opened once and a cache would only hold memory; each image is worked on by
// one thread, since the finder decodes several photos at once on threads of its own and more
// threads per image only compete with those (and cost memory); and the library's warnings do not
// reach standard error, where the engines never write.
bool imageLibraryReady() {
    static const bool ready = [] {
        if (vips_init("sorvane") != 0) {
            vips_error_clear();
            return false;
        }
        vips_block_untrusted_set(TRUE);
        vips_cache_set_max(0);
        vips_concurrency_set(1);
        g_log_set_handler("VIPS",
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE |
                                                      G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG),
                          ignoreLogMessage, nullptr);
        return true;
    }();
    return ready;
}

// The decoders used, by the class name of libvips' loader for a source.
enum class Format { jpeg, png, webp, tiff, heif, gif };

std::optional<Format> formatOfLoader(std::string_view loader) {
    static constexpr std::array<std::pair<std::string_view, Format>, 6> kLoaders{{
        {"VipsForeignLoadJpegSource", Format::jpeg},
        {"VipsForeignLoadPngSource", Format::png},
        {"VipsForeignLoadWebpSource", Format::webp},
        {"VipsForeignLoadTiffSource", Format::tiff},
        {"VipsForeignLoadHeifSource", Format::heif},
        {"VipsForeignLoadNsgifSource", Format::gif},
    }};
    for (const auto& [name, format] : kLoaders) {
        if (loader == name) return format;
    }
    return std::nullopt;
}

// Opens the first image of the source at full size, without reading its pixels yet. Multi-image
// files give their first image (page 0); HEIF gives its primary image, never its stored
// thumbnail.
VipsImage* openImage(VipsSource* source, Format format) {
    VipsImage* image = nullptr;
    int failed = -1;
    switch (format) {
        case Format::jpeg:
            failed = vips_jpegload_source(source, &image, nullptr);
            break;
        case Format::png:
            failed = vips_pngload_source(source, &image, "access", VIPS_ACCESS_SEQUENTIAL, nullptr);
            break;
        case Format::webp:
            failed = vips_webpload_source(source, &image, "page", 0, "n", 1, nullptr);
            break;
        case Format::tiff:
            failed = vips_tiffload_source(source, &image, "page", 0, "n", 1, "subifd", -1, "access",
                                          VIPS_ACCESS_SEQUENTIAL, nullptr);
            break;
        case Format::heif:
            failed = vips_heifload_source(source, &image, "page", 0, "n", 1, "thumbnail", FALSE,
                                          "access", VIPS_ACCESS_SEQUENTIAL, nullptr);
            break;
        case Format::gif:
            failed = vips_gifload_source(source, &image, "page", 0, "n", 1, "access",
                                         VIPS_ACCESS_SEQUENTIAL, nullptr);
            break;
    }
    if (failed != 0 && image != nullptr) {
        g_object_unref(image);
        image = nullptr;
    }
    return image;
}

// The pixels of a thumbnail as 8-bit sRGB with alpha, computed now.
std::optional<RgbaImage> rgbaOf(VipsImage* thumbnail) {
    VipsImage* converted = nullptr;
    if (vips_colourspace(thumbnail, &converted, VIPS_INTERPRETATION_sRGB, nullptr) != 0) {
        return std::nullopt;
    }
    VipsRef<VipsImage> image(converted);
    if (image->BandFmt != VIPS_FORMAT_UCHAR) {
        if (vips_cast_uchar(image.get(), &converted, nullptr) != 0) return std::nullopt;
        image.reset(converted);
    }
    if (image->Bands == 3) {
        if (vips_bandjoin_const1(image.get(), &converted, 255.0, nullptr) != 0) {
            return std::nullopt;
        }
        image.reset(converted);
    } else if (image->Bands > 4) {
        if (vips_extract_band(image.get(), &converted, 0, "n", 4, nullptr) != 0) {
            return std::nullopt;
        }
        image.reset(converted);
    }
    if (image->Bands != 4 || image->Xsize < 1 || image->Ysize < 1 ||
        image->Xsize > kThumbnailMaxPixelSize || image->Ysize > kThumbnailMaxPixelSize) {
        return std::nullopt;
    }

    size_t size = 0;
    std::unique_ptr<void, GFree> memory(vips_image_write_to_memory(image.get(), &size));
    RgbaImage rgba;
    rgba.width = image->Xsize;
    rgba.height = image->Ysize;
    if (!memory || size != static_cast<size_t>(rgba.width) * rgba.height * 4) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const uint8_t*>(memory.get());
    rgba.pixels.assign(bytes, bytes + size);
    return rgba;
}

enum class VipsOutcome { decoded, failed, notRecognised };

VipsOutcome decodeWithVips(int fd, DecodedPhoto& photo) {
    VipsRef<VipsSource> source(vips_source_new_from_descriptor(fd));
    if (!source) return VipsOutcome::failed;
    const char* loader = vips_foreign_find_load_source(source.get());
    if (loader == nullptr) return VipsOutcome::notRecognised;
    // Formats the finder does not collect stay closed, whatever the file is named.
    const std::optional<Format> format = formatOfLoader(loader);
    if (!format) return VipsOutcome::failed;

    VipsRef<VipsImage> image(openImage(source.get(), *format));
    if (!image) return VipsOutcome::failed;
    photo.pixelWidth = image->Xsize;
    photo.pixelHeight = image->Ysize;
    if (photo.pixelWidth < 1 || photo.pixelHeight < 1 ||
        !withinPixelLimit(photo.pixelWidth, photo.pixelHeight)) {
        return VipsOutcome::failed;
    }

    // The thumbnail is turned upright by the file's orientation and never enlarged. JPEG and WebP
    // shrink while they decode (a scaled decode of the full image); the others are decoded at
    // full size and then shrunk.
    VipsImage* thumbnail = nullptr;
    int failed;
    if (*format == Format::jpeg || *format == Format::webp) {
        image.reset();
        failed = vips_thumbnail_source(source.get(), &thumbnail, kThumbnailMaxPixelSize, "height",
                                       kThumbnailMaxPixelSize, "size", VIPS_SIZE_DOWN, nullptr);
    } else {
        failed = vips_thumbnail_image(image.get(), &thumbnail, kThumbnailMaxPixelSize, "height",
                                      kThumbnailMaxPixelSize, "size", VIPS_SIZE_DOWN, nullptr);
    }
    VipsRef<VipsImage> small(thumbnail);
    if (failed != 0 || !small) return VipsOutcome::failed;
    std::optional<RgbaImage> rgba = rgbaOf(small.get());
    if (!rgba) return VipsOutcome::failed;
    photo.thumbnail = std::move(*rgba);
    return VipsOutcome::decoded;
}

// Reads a file from its current position through the FileSystem, in large chunks.
class FileByteSource final : public ByteSource {
public:
    FileByteSource(const FileSystem& files, int fd) : files_(files), fd_(fd) {}

    bool read(std::span<uint8_t> out) override {
        while (!out.empty()) {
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
// colour to their neighbours.
std::optional<DecodedPhoto> decodeBitmap(const FileSystem& files, int fd) {
    FileByteSource bytes(files, fd);
    DecodedPhoto photo;
    std::optional<AreaAverager> averager;
    std::vector<uint32_t> values;
    BmpCallbacks callbacks;
    callbacks.accept = [&](int width, int height) {
        if (!withinPixelLimit(width, height)) return false;
        photo.pixelWidth = width;
        photo.pixelHeight = height;
        const auto [thumbnailWidth, thumbnailHeight] = thumbnailSize(width, height);
        averager.emplace(width, height, thumbnailWidth, thumbnailHeight, 4);
        values.resize(static_cast<size_t>(width) * 4);
        return true;
    };
    callbacks.row = [&](int y, std::span<const uint8_t> rgba) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const uint32_t alpha = rgba[i + 3];
            for (size_t c = 0; c < 3; ++c) values[i + c] = rgba[i + c] * alpha;
            values[i + 3] = alpha;
        }
        averager->addRow(y, values);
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
                out[c] =
                    alphaSum == 0
                        ? 0
                        : static_cast<uint8_t>((averager->sum(x, y, c) + alphaSum / 2) / alphaSum);
            }
            out[3] = static_cast<uint8_t>(averager->mean(x, y, 3));
        }
    }
    return photo;
}

}  // namespace

bool withinPixelLimit(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxDecodedPixels / height;
}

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

std::optional<DecodedPhoto> decodePhoto(const FileSystem& files, int fd) {
    if (!imageLibraryReady()) return std::nullopt;
    DecodedPhoto photo;
    const VipsOutcome outcome = decodeWithVips(fd, photo);
    vips_error_clear();
    if (outcome == VipsOutcome::decoded) return photo;
    if (outcome == VipsOutcome::failed) return std::nullopt;
    // Not a format libvips decodes here: perhaps a bitmap, read again from the start.
    if (::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    return decodeBitmap(files, fd);
}

std::optional<std::vector<uint8_t>> jpegData(const RgbaImage& image) {
    if (image.empty() ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return std::nullopt;
    }
    if (!imageLibraryReady()) return std::nullopt;
    // JPEG has no transparency: flatten onto white.
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t in = 0, out = 0; in < image.pixels.size(); in += 4, out += 3) {
        const uint32_t alpha = image.pixels[in + 3];
        for (size_t c = 0; c < 3; ++c) {
            rgb[out + c] = static_cast<uint8_t>(
                (image.pixels[in + c] * alpha + 255 * (255 - alpha) + 127) / 255);
        }
    }
    VipsRef<VipsImage> source(vips_image_new_from_memory(rgb.data(), rgb.size(), image.width,
                                                         image.height, 3, VIPS_FORMAT_UCHAR));
    void* buffer = nullptr;
    size_t length = 0;
    const int quality = static_cast<int>(std::lround(kThumbnailJpegQuality * 100));
    const bool failed = !source || vips_jpegsave_buffer(source.get(), &buffer, &length, "Q",
                                                        quality, "strip", TRUE, nullptr) != 0;
    std::unique_ptr<void, GFree> encoded(buffer);
    vips_error_clear();
    if (failed || !encoded || length == 0) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(encoded.get());
    return std::vector<uint8_t>(bytes, bytes + length);
}

}  // namespace sorvane
