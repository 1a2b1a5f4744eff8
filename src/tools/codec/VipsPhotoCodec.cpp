// The part of the similar-photo finder's image layer that needs libvips, built as a module of its
// own that the finder loads when it first decodes a photo (tools/PhotoCodec.h): libvips and the
// hundred libraries behind it are then never loaded by a program that shows no photo.

#include <unistd.h>
#include <vips/vips.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "tools/PhotoCodec.h"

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

PhotoCodec::Outcome decodeWithVips(int fd, DecodedPhoto& photo) {
    VipsRef<VipsSource> source(vips_source_new_from_descriptor(fd));
    if (!source) return PhotoCodec::Outcome::failed;
    const char* loader = vips_foreign_find_load_source(source.get());
    if (loader == nullptr) return PhotoCodec::Outcome::notRecognised;
    // Formats the finder does not collect stay closed, whatever the file is named.
    const std::optional<Format> format = formatOfLoader(loader);
    if (!format) return PhotoCodec::Outcome::failed;

    VipsRef<VipsImage> image(openImage(source.get(), *format));
    if (!image) return PhotoCodec::Outcome::failed;
    photo.pixelWidth = image->Xsize;
    photo.pixelHeight = image->Ysize;
    if (photo.pixelWidth < 1 || photo.pixelHeight < 1 ||
        !withinPixelLimit(photo.pixelWidth, photo.pixelHeight)) {
        return PhotoCodec::Outcome::failed;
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
    if (failed != 0 || !small) return PhotoCodec::Outcome::failed;
    std::optional<RgbaImage> rgba = rgbaOf(small.get());
    if (!rgba) return PhotoCodec::Outcome::failed;
    photo.thumbnail = std::move(*rgba);
    return PhotoCodec::Outcome::decoded;
}

PhotoCodec::Outcome decode(int fd, DecodedPhoto& photo) {
    if (!imageLibraryReady()) return PhotoCodec::Outcome::failed;
    const PhotoCodec::Outcome outcome = decodeWithVips(fd, photo);
    vips_error_clear();
    return outcome;
}

bool encodeJpeg(const uint8_t* rgb, int width, int height, int quality,
                std::vector<uint8_t>& jpeg) {
    if (!imageLibraryReady()) return false;
    VipsRef<VipsImage> source(vips_image_new_from_memory(
        rgb, static_cast<size_t>(width) * height * 3, width, height, 3, VIPS_FORMAT_UCHAR));
    void* buffer = nullptr;
    size_t length = 0;
    const bool failed = !source || vips_jpegsave_buffer(source.get(), &buffer, &length, "Q",
                                                        quality, "strip", TRUE, nullptr) != 0;
    std::unique_ptr<void, GFree> encoded(buffer);
    vips_error_clear();
    if (failed || !encoded || length == 0) return false;
    const auto* bytes = static_cast<const uint8_t*>(encoded.get());
    jpeg.assign(bytes, bytes + length);
    return true;
}

constexpr PhotoCodec kCodec{PhotoCodec::kVersion, decode, encodeJpeg};

}  // namespace
}  // namespace sorvane

extern "C" __attribute__((visibility("default"))) const void* sorvane_photo_codec() {
    return &sorvane::kCodec;
}
