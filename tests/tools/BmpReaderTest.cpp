#include "tools/BmpReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhotoFixtures.h"

namespace sorvane {
namespace {

using test::bmpHeaders;
using test::putLe;

struct Decoded {
    bool ok = false;
    RgbaImage image;
    std::vector<int> rowOrder;
};

Decoded decode(const std::vector<uint8_t>& bytes, bool accept = true) {
    Decoded decoded;
    MemoryByteSource source(bytes);
    BmpCallbacks callbacks;
    callbacks.accept = [&](int width, int height) {
        // Damaged headers may claim huge sizes; the fixtures are all small.
        if (int64_t{width} * height > 4096) return false;
        decoded.image = {width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0xEE)};
        return accept;
    };
    callbacks.row = [&](int y, std::span<const uint8_t> rgba) {
        EXPECT_EQ(rgba.size(), size_t(decoded.image.width) * 4);
        std::copy(rgba.begin(), rgba.end(), decoded.image.pixels.begin() + y * rgba.size());
        decoded.rowOrder.push_back(y);
    };
    decoded.ok = readBmp(source, callbacks);
    return decoded;
}

// Pixels written as {r, g, b, a}, rows from the top.
RgbaImage image(int width, int height, std::vector<std::vector<uint8_t>> pixels) {
    RgbaImage out{width, height, {}};
    for (const auto& p : pixels) out.pixels.insert(out.pixels.end(), p.begin(), p.end());
    return out;
}

// A 3 x 2 picture: three colours over white, black and a grey-blue.
RgbaImage smallPicture() {
    return image(3, 2,
                 {{255, 0, 0, 255},
                  {0, 255, 0, 255},
                  {0, 0, 255, 255},
                  {255, 255, 255, 255},
                  {0, 0, 0, 255},
                  {10, 20, 30, 255}});
}

// The picture as a 32-bit bitmap stored from the top; each pixel packed by `pack`.
template <typename Pack>
std::vector<uint8_t> bmp32(const RgbaImage& picture, std::vector<uint8_t> headers, Pack pack) {
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        putLe(headers, pack(&picture.pixels[i]), 4);
    }
    return headers;
}

std::vector<uint8_t> headers32(int width, int height, int compression, uint32_t infoSize,
                               std::vector<uint32_t> masks) {
    std::vector<uint8_t> extra;
    for (uint32_t mask : masks) putLe(extra, mask, 4);
    std::vector<uint8_t> out = bmpHeaders(width, height, 32, compression, 0, {});
    if (infoSize != 40) {
        // A longer information header holds the masks itself.
        out[14] = static_cast<uint8_t>(infoSize);
        out[10] = static_cast<uint8_t>(14 + infoSize);
        extra.resize(infoSize - 40, 0);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    if (infoSize == 40) out[10] = static_cast<uint8_t>(out.size());
    return out;
}

// A 4 x 3 run-length picture with a palette of three colours; see the expected image below.
std::vector<uint8_t> runLengthFile() {
    std::vector<uint8_t> palette;
    // Blue, green, red, stored as blue, green, red, unused.
    for (uint32_t bgr : {0x000000FFu, 0x0000FF00u, 0x00FF0000u}) putLe(palette, bgr, 4);
    std::vector<uint8_t> out = bmpHeaders(4, 3, 8, 1, 3, palette);
    out.insert(out.end(), {
                              2, 1,              // bottom row: two of colour 1,
                              0, 3, 2, 0, 1, 0,  // three literal (the third past the edge)
                              0, 0,              // end of line
                              0, 2, 1, 1,        // right 1, down 1: the middle row is empty
                              1, 2,              // top row: colour 2 at x = 1
                              0, 1,              // end of bitmap
                          });
    return out;
}

TEST(BmpReaderTest, ReadsEachSupportedFormIntoRowsFromTheTop) {
    const RgbaImage picture = smallPicture();
    const RgbaImage translucent = image(3, 2,
                                        {{255, 0, 0, 10},
                                         {0, 255, 0, 20},
                                         {0, 0, 255, 30},
                                         {255, 255, 255, 40},
                                         {0, 0, 0, 50},
                                         {10, 20, 30, 60}});
    auto argb = [](const uint8_t* p) {
        return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    };
    // 10 bits per channel: each value v stored as v << 2.
    auto tenBits = [](const uint8_t* p) {
        return (uint32_t{p[0]} << 22) | (uint32_t{p[1]} << 12) | (uint32_t{p[2]} << 2);
    };
    const uint8_t o = 0;
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        RgbaImage expected;
        std::vector<int> rowOrder;
    };
    const Case cases[] = {
        {"24-bit from the bottom, padded rows", test::encodeBmp24(picture), picture, {1, 0}},
        {"32-bit plain: the fourth byte is unused",
         bmp32(translucent, headers32(3, -2, 0, 40, {}), argb),
         picture,
         {0, 1}},
        {"32-bit with an alpha mask",
         bmp32(translucent,
               headers32(3, -2, 3, 56, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}), argb),
         translucent,
         {0, 1}},
        {"32-bit with 10-bit masks after a short header",
         bmp32(picture, headers32(3, -2, 3, 40, {0x3FF00000, 0x000FFC00, 0x000003FF}), tenBits),
         picture,
         {0, 1}},
        {"8-bit run-length with a delta",
         runLengthFile(),
         image(4, 3,
               {{o, o, o, o},
                {255, 0, 0, 255},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {0, 255, 0, 255},
                {0, 255, 0, 255},
                {255, 0, 0, 255},
                {0, 0, 255, 255}}),
         {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.image.width, c.expected.width);
        EXPECT_EQ(decoded.image.pixels, c.expected.pixels);
        EXPECT_EQ(decoded.rowOrder, c.rowOrder);

        // Every shorter file is refused, and damaged bytes never read outside the data.
        for (size_t length = 0; length < c.bytes.size(); ++length) {
            EXPECT_FALSE(decode({c.bytes.begin(), c.bytes.begin() + length}).ok) << length;
        }
        for (size_t i = 0; i < c.bytes.size(); ++i) {
            for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
                std::vector<uint8_t> damaged = c.bytes;
                damaged[i] ^= flip;
                decode(damaged);
            }
        }
    }
}

TEST(BmpReaderTest, RefusesOtherFormsAndImpossibleHeaders) {
    auto withField = [](std::vector<uint8_t> bytes, size_t offset, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    const std::vector<uint8_t> good = test::encodeBmp24(smallPicture());
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"not a bitmap", withField(good, 0, 'P' | ('K' << 8), 2)},
        {"width 0", withField(good, 18, 0, 4)},
        {"wider than a bitmap row may be", withField(good, 18, kMaxBmpWidth + 1, 4)},
        {"the most negative height", withField(good, 22, 0x80000000u, 4)},
        {"two planes", withField(good, 26, 2, 2)},
        {"16 bits per pixel", withField(good, 28, 16, 2)},
        {"4-bit run-length", withField(withField(good, 28, 4, 2), 30, 2, 4)},
        {"24-bit with bit fields", withField(good, 30, 3, 4)},
        {"run-length stored from the top", withField(runLengthFile(), 22, uint32_t(-3), 4)},
        {"a palette of 257 colours", withField(runLengthFile(), 46, 257, 4)},
        {"pixels before the headers end", withField(good, 10, 20, 4)},
        {"an unknown header size", withField(good, 14, 64, 4)},
        {"bit-field masks that are not one run",
         bmp32(image(1, 1, {{1, 2, 3, 4}}), headers32(1, 1, 3, 40, {0x00F0F000, 0xF, 0xF0}),
               [](const uint8_t*) { return 0u; })},
    };
    for (const Case& c : cases) EXPECT_FALSE(decode(c.bytes).ok) << c.name;

    const Decoded refused = decode(good, /*accept=*/false);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.rowOrder.empty());
}

}  // namespace
}  // namespace sorvane
