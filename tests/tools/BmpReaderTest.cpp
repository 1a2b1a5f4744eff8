#include "tools/BmpReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhotoFixtures.h"
#include "support/TempDir.h"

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

// Every file cut short is refused, and damaged bytes never read outside the data (the sanitizers
// and the row checks of decode() tell). Only the last `markers` bytes may be cut without losing a
// pixel (a run-length file's end of bitmap after the last row's end of line): the picture is the
// same without them.
void expectCutRefusedAndDamageSafe(const std::vector<uint8_t>& bytes, size_t markers = 0) {
    const Decoded whole = decode(bytes);
    for (size_t length = 0; length < bytes.size(); ++length) {
        const Decoded cut = decode({bytes.begin(), bytes.begin() + length});
        if (length + markers < bytes.size()) {
            EXPECT_FALSE(cut.ok) << length;
        } else {
            EXPECT_TRUE(cut.ok && cut.image.pixels == whole.image.pixels) << length;
        }
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
            std::vector<uint8_t> damaged = bytes;
            damaged[i] ^= flip;
            decode(damaged);
        }
    }
}

std::vector<uint8_t> fixture(const std::string& name) {
    const std::string bytes = test::readFile(std::string(SORVANE_BMP_FIXTURES) + "/" + name);
    return {bytes.begin(), bytes.end()};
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

// A 5 x 2 picture in 4-bit runs over the same palette; see the expected image below.
std::vector<uint8_t> runLength4File() {
    std::vector<uint8_t> out = runLengthFile();
    out.resize(14 + 40 + 3 * 4);
    out[18] = 5;
    out[22] = 2;
    out[28] = 4;
    out[30] = 2;
    out.insert(out.end(), {
                              3, 0x12,           // bottom row: 1, 2, 1 taking turns,
                              0, 3, 0x21, 0x20,  // three literal (the third past the edge)
                              0, 0,              // end of line
                              1, 0x0F,           // top row: one of colour 0 (15 is not used)
                              0, 2, 5, 1,        // right 5, down 1: past the last row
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
        {"4-bit run-length ended by a jump past the last row",
         runLength4File(),
         image(5, 2,
               {{0, 0, 255, 255},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {o, o, o, o},
                {0, 255, 0, 255},
                {255, 0, 0, 255},
                {0, 255, 0, 255},
                {255, 0, 0, 255},
                {0, 255, 0, 255}}),
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.image.width, c.expected.width);
        EXPECT_EQ(decoded.image.pixels, c.expected.pixels);
        EXPECT_EQ(decoded.rowOrder, c.rowOrder);

        expectCutRefusedAndDamageSafe(c.bytes);
    }
}

// The kinds of bitmap that programs write, each read to exactly the reference pixels kept beside
// it. data/bmp/make-fixtures.sh made both: most files by ImageMagick, the kinds it does not write
// by data/bmp/handmade.py; the reference is what ImageMagick reads from the same file, except for
// the few kinds whose channels it does not read to full range (handmade.py says which).
TEST(BmpReaderTest, ReadsEveryKindToTheReferencePixels) {
    struct Fixture {
        const char* name;
        bool topDown;
        size_t endMarker = 0;  // bytes after the last pixel that may be cut
    };
    const Fixture fixtures[] = {
        {"pal1", false},
        {"pal1-top-down-v4", true},  // 108-byte header
        {"pal4", false},
        {"pal4-top-down", true},  // a palette shorter than the indices could name
        {"pal8", false},
        {"rle4", false},     // runs, pairs taking turns, odd literals
        {"rle8", false, 2},  // its end of bitmap follows an end of line
        {"rgb24", false},
        {"core1", false},  // 12-byte header, three-byte palette entries
        {"core4", false},
        {"core8", false},
        {"core24", false},
        {"rgb16", false},   // 16 bits without masks: 5-5-5, the top bit unused
        {"rgb555", false},  // bit fields, 124-byte header
        {"rgb565", false},
        {"rgb565-top-down", true},       // masks after a 40-byte header
        {"bitfields16-664-v2", false},   // 52-byte header
        {"argb1555-top-down-v4", true},  // one bit of alpha
        {"argb4444", false},
        {"argb2101010-v3", false},  // 56-byte header, channels wider than 8 bits
        {"argb32", false},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const std::vector<uint8_t> bytes = fixture(std::string(f.name) + ".bmp");
        const std::vector<uint8_t> reference = fixture(std::string(f.name) + ".rgba");
        const Decoded decoded = decode(bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.image.width, 13);
        EXPECT_EQ(decoded.image.height, 7);
        ASSERT_EQ(decoded.image.pixels.size(), reference.size());
        const auto [mismatch, _] = std::mismatch(decoded.image.pixels.begin(),
                                                 decoded.image.pixels.end(), reference.begin());
        if (mismatch != decoded.image.pixels.end()) {
            const size_t at = (mismatch - decoded.image.pixels.begin()) / 4 * 4;
            auto rgba = [&](const std::vector<uint8_t>& pixels) {
                return ::testing::PrintToString(
                    std::vector<int>(pixels.begin() + at, pixels.begin() + at + 4));
            };
            ADD_FAILURE() << "first difference at x " << at / 4 % 13 << ", y " << at / 4 / 13
                          << ": read " << rgba(decoded.image.pixels) << ", reference "
                          << rgba(reference);
        }
        ASSERT_EQ(decoded.rowOrder.size(), 7u);
        EXPECT_EQ(decoded.rowOrder.front(), f.topDown ? 0 : 6);
        expectCutRefusedAndDamageSafe(bytes, f.endMarker);
    }
}

TEST(BmpReaderTest, RefusesOtherFormsAndImpossibleHeaders) {
    auto withField = [](std::vector<uint8_t> bytes, size_t offset, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    const std::vector<uint8_t> good = test::encodeBmp24(smallPicture());
    const std::vector<uint8_t> pal1 = fixture("pal1.bmp");
    const std::vector<uint8_t> pal4 = fixture("pal4-top-down.bmp");  // 6 colours
    const std::vector<uint8_t> pal8 = fixture("pal8.bmp");
    const std::vector<uint8_t> rle4 = fixture("rle4.bmp");  // 6 colours
    const std::vector<uint8_t> rle8 = fixture("rle8.bmp");
    const std::vector<uint8_t> core = fixture("core24.bmp");
    const std::vector<uint8_t> rgb16 = fixture("rgb16.bmp");
    const std::vector<uint8_t> rgb565 = fixture("rgb565.bmp");  // 124-byte header
    const std::vector<uint8_t> argb32 = fixture("argb32.bmp");  // 124-byte header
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
        {"24-bit with bit fields", withField(good, 30, 3, 4)},
        {"a JPEG inside", withField(good, 30, 4, 4)},
        {"pixels before the headers end", withField(good, 10, 20, 4)},
        {"an unknown header size", withField(good, 14, 64, 4)},
        {"1-bit with 3 colours", withField(pal1, 46, 3, 4)},
        {"4-bit naming a colour past its palette", withField(pal4, 46, 2, 4)},
        {"8-bit naming a colour past its palette", withField(pal8, 46, 1, 4)},
        {"a palette of 257 colours", withField(runLengthFile(), 46, 257, 4)},
        {"8-bit run-length stored from the top", withField(runLengthFile(), 22, uint32_t(-3), 4)},
        {"4-bit run-length stored from the top", withField(rle4, 22, uint32_t(-7), 4)},
        {"4-bit run-length naming a colour past its palette", withField(rle4, 46, 2, 4)},
        {"8-bit run-length naming a colour past its palette", withField(rle8, 46, 1, 4)},
        {"4-bit run-length at 8 bits", withField(rle4, 28, 8, 2)},
        {"8-bit run-length at 4 bits", withField(rle8, 28, 4, 2)},
        {"16-bit run-length", withField(rgb16, 30, 1, 4)},
        {"a core header at 16 bits", withField(core, 24, 16, 2)},
        {"a core header at 32 bits", withField(core, 24, 32, 2)},
        {"a core header of width 0", withField(core, 18, 0, 2)},
        {"a core header with two planes", withField(core, 22, 2, 2)},
        {"a 16-bit mask wider than the pixel", withField(rgb565, 54, 0x1F800, 4)},
        {"16 bits without a green mask", withField(rgb565, 58, 0, 4)},
        {"an alpha mask that is not one run", withField(argb32, 66, 0xF0F00000, 4)},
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
