#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vips/vips.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tools/RgbaImage.h"

namespace sorvane::test {

// Fixture pictures for the similar-photo tests: synthetic images made from a seed, written in any
// format libvips can save, plus bitmap files written byte by byte.

// A picture of soft colour blocks: the same seed gives the same picture, different seeds give
// pictures that look nothing alike.
inline RgbaImage testPicture(int width, int height, unsigned seed, uint8_t alpha = 255) {
    std::mt19937 random(seed);
    constexpr int kBlocks = 6;
    uint8_t colours[kBlocks][kBlocks][3];
    for (auto& row : colours) {
        for (auto& colour : row) {
            for (auto& channel : colour) channel = static_cast<uint8_t>(random() % 256);
        }
    }
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = image.pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
            const uint8_t* colour = colours[y * kBlocks / height][x * kBlocks / width];
            for (int c = 0; c < 3; ++c) pixel[c] = colour[c];
            pixel[3] = alpha;
        }
    }
    return image;
}

// The picture turned a quarter clockwise.
inline RgbaImage turnedClockwise(const RgbaImage& image) {
    RgbaImage turned{image.height, image.width, std::vector<uint8_t>(image.pixels.size())};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int toX = image.height - 1 - y;
            const int toY = x;
            std::copy_n(image.row(y) + x * 4, 4,
                        turned.pixels.data() + (static_cast<size_t>(toY) * turned.width + toX) * 4);
        }
    }
    return turned;
}

// The picture encoded by libvips; `format` is a saver suffix with options, such as
// ".jpg[Q=90]". Alpha is dropped when `keepAlpha` is false. An orientation above 1 is stored in
// the file's metadata.
inline std::vector<uint8_t> encodePicture(const RgbaImage& image, const char* format,
                                          bool keepAlpha = false, int orientation = 1) {
    EXPECT_EQ(vips_init("sorvane-tests"), 0);
    VipsImage* memory = vips_image_new_from_memory(image.pixels.data(), image.pixels.size(),
                                                   image.width, image.height, 4, VIPS_FORMAT_UCHAR);
    VipsImage* bands = nullptr;
    if (keepAlpha) {
        vips_copy(memory, &bands, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr);
    } else {
        vips_extract_band(memory, &bands, 0, "n", 3, nullptr);
    }
    g_object_unref(memory);
    if (orientation > 1) vips_image_set_int(bands, VIPS_META_ORIENTATION, orientation);
    void* buffer = nullptr;
    size_t length = 0;
    const int failed = vips_image_write_to_buffer(bands, format, &buffer, &length, nullptr);
    g_object_unref(bands);
    EXPECT_EQ(failed, 0) << format << ": " << vips_error_buffer();
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(buffer),
                               static_cast<uint8_t*>(buffer) + length);
    g_free(buffer);
    return bytes;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The headers of a bitmap file with a 40-byte information header and `extra` bytes (masks,
// palette) between the headers and the pixels.
inline std::vector<uint8_t> bmpHeaders(int width, int height, int bitsPerPixel, int compression,
                                       uint32_t colours, const std::vector<uint8_t>& extra) {
    std::vector<uint8_t> out{'B', 'M'};
    putLe(out, 0, 4);  // file size: not relied on
    putLe(out, 0, 4);
    putLe(out, static_cast<uint32_t>(14 + 40 + extra.size()), 4);
    putLe(out, 40, 4);
    putLe(out, static_cast<uint32_t>(width), 4);
    putLe(out, static_cast<uint32_t>(height), 4);
    putLe(out, 1, 2);
    putLe(out, static_cast<uint32_t>(bitsPerPixel), 2);
    putLe(out, static_cast<uint32_t>(compression), 4);
    for (int i = 0; i < 3; ++i) putLe(out, 0, 4);
    putLe(out, colours, 4);
    putLe(out, 0, 4);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// An uncompressed 24-bit bitmap of the picture (alpha dropped), rows from the bottom.
inline std::vector<uint8_t> encodeBmp24(const RgbaImage& image) {
    std::vector<uint8_t> out = bmpHeaders(image.width, image.height, 24, 0, 0, {});
    const size_t padding = (4 - (image.width * 3) % 4) % 4;
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* pixel = image.row(y);
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0]});
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

// Sets a file's modification time (seconds since 1970) without following a link.
inline void setModified(const std::string& path, int64_t seconds, long nanoseconds = 0) {
    const timespec times[2] = {{static_cast<time_t>(seconds), nanoseconds},
                               {static_cast<time_t>(seconds), nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

}  // namespace sorvane::test
