#include "tools/BmpReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "PhotoFixtures.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"
#include "tools/PhotoCodec.h"
#include "tools/PhotoDecoder.h"

namespace sorvane {
namespace {

using test::bmpHeaders;
using test::putLe;

struct Decoded {
    bool ok = false;
    RgbaImage image;
    std::vector<int> rowOrder;
};

// The picture read whole: the pixels the reader does not hand on are transparent black. Every
// stretch handed on lies inside the image, and no row comes twice.
Decoded decode(const std::vector<uint8_t>& bytes, bool accept = true, int64_t mostPixels = 4096) {
    Decoded decoded;
    MemoryByteSource source(bytes);
    BmpCallbacks callbacks;
    callbacks.accept = [&](int width, int height) {
        // Damaged headers may claim huge sizes; the fixtures are all small.
        if (int64_t{width} * height > mostPixels) return false;
        decoded.image = {width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
        return accept;
    };
    callbacks.row = [&](int y, int x, std::span<const uint8_t> rgba) {
        const RgbaImage& image = decoded.image;
        ASSERT_TRUE(y >= 0 && y < image.height && x >= 0 && !rgba.empty() && rgba.size() % 4 == 0 &&
                    x + rgba.size() / 4 <= size_t(image.width))
            << "row " << y << " from " << x << ", " << rgba.size() / 4 << " pixels";
        EXPECT_EQ(std::count(decoded.rowOrder.begin(), decoded.rowOrder.end(), y), 0) << y;
        std::copy(rgba.begin(), rgba.end(),
                  decoded.image.pixels.begin() + (size_t(y) * image.width + x) * 4);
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

// A transparent black picture but for the pixel at (x, y).
RgbaImage onePixel(int width, int height, int x, int y, std::vector<uint8_t> rgba) {
    RgbaImage out{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
    std::copy(rgba.begin(), rgba.end(), out.pixels.begin() + (size_t(y) * width + x) * 4);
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

// A 32-bit pixel with alpha in the top byte, then red, green and blue.
uint32_t argb(const uint8_t* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// The palette of the run-length files: blue, green, red, each stored as blue, green, red, unused.
std::vector<uint8_t> threeColours() {
    std::vector<uint8_t> palette;
    for (uint32_t bgr : {0x000000FFu, 0x0000FF00u, 0x00FF0000u}) putLe(palette, bgr, 4);
    return palette;
}

// A 4 x 3 run-length picture with a palette of three colours; see the expected image below.
std::vector<uint8_t> runLengthFile() {
    std::vector<uint8_t> out = bmpHeaders(4, 3, 8, 1, 3, threeColours());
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

// A 4 x 3 run-length picture whose data ends after one run on its bottom row.
std::vector<uint8_t> shortRunLengthFile() {
    std::vector<uint8_t> out = runLengthFile();
    out.resize(14 + 40 + 3 * 4);
    out.insert(out.end(), {1, 2, 0, 1});  // colour 2 at x = 0, end of bitmap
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
         {2, 0}},  // the middle row, left empty, is not handed on
        {"8-bit run-length whose data ends early: the rest is transparent black",
         shortRunLengthFile(),
         onePixel(4, 3, 0, 2, {255, 0, 0, 255}),
         {2}},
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

// A run-length file hands on only what its runs paint, however large the picture it declares: a
// few stretches of a 65535 x 4096 picture, each given once, the rest transparent black.
TEST(BmpReaderTest, RunLengthHandsOnOnlyThePaintedStretches) {
    std::vector<uint8_t> bytes = bmpHeaders(kMaxBmpWidth, 4096, 8, 1, 3, threeColours());
    bytes.insert(bytes.end(), {
                                  8, 1, 0, 0,                // bottom row: eight of colour 1
                                  1, 2, 0, 2,   6, 0, 1, 2,  // colour 2, right 6, colour 2
                                  0, 2, 0, 255,              // up 255 rows, at x = 8
                                  1, 0, 0, 1,                // colour 0, end of bitmap
                              });
    using Stretch = std::tuple<int, int, std::vector<uint8_t>>;  // row, column, pixels
    std::vector<Stretch> given;
    MemoryByteSource source(bytes);
    BmpCallbacks callbacks;
    callbacks.accept = [](int, int) { return true; };
    callbacks.row = [&](int y, int x, std::span<const uint8_t> rgba) {
        given.emplace_back(y, x, std::vector<uint8_t>(rgba.begin(), rgba.end()));
    };
    ASSERT_TRUE(readBmp(source, callbacks));

    auto pixels = [](std::initializer_list<std::vector<uint8_t>> list) {
        std::vector<uint8_t> out;
        for (const auto& pixel : list) out.insert(out.end(), pixel.begin(), pixel.end());
        return out;
    };
    const std::vector<uint8_t> blue{0, 0, 255, 255};
    const std::vector<uint8_t> green{0, 255, 0, 255};
    const std::vector<uint8_t> red{255, 0, 0, 255};
    const std::vector<uint8_t> o(4, 0);
    // The second row's stretch holds no leftover of the first row between its two pixels.
    const std::vector<Stretch> expected{
        {4095, 0, pixels({green, green, green, green, green, green, green, green})},
        {4094, 0, pixels({red, o, o, o, o, o, o, red})},
        {4095 - 256, 8, blue},
    };
    EXPECT_EQ(given, expected);
}

// A run-length bitmap shrinks into exactly the thumbnail of the same picture stored whole: the
// transparent black it leaves out would add nothing to the averages.
TEST(BmpReaderTest, RunLengthThumbnailIsThatOfThePictureStoredWhole) {
    // 300 x 200, shrunk to 256 x 171 so that the thumbnail's edges cut source pixels. In the
    // lower 120 rows every third row is empty, the others hold a run, a jump right and a literal,
    // some reaching past the right edge; an early end of bitmap leaves out the rest.
    std::vector<uint8_t> runLength = bmpHeaders(300, 200, 8, 1, 3, threeColours());
    for (int row = 0; row < 120; ++row) {
        if (row % 3 != 0) {
            const auto run = static_cast<uint8_t>(std::min(255, 60 + 2 * row));
            const auto colour = static_cast<uint8_t>(row % 3);
            const auto jump = static_cast<uint8_t>(row % 50);
            runLength.insert(runLength.end(), {run, colour, 0, 2, jump, 0, 0, 5, 0, 1, 2, 1, 0, 0});
        }
        runLength.insert(runLength.end(), {0, 0});
    }
    runLength.insert(runLength.end(), {0, 1});
    const Decoded whole = decode(runLength, true, 300 * 200);
    ASSERT_TRUE(whole.ok);
    const std::vector<uint8_t> stored =
        bmp32(whole.image,
              headers32(300, -200, 3, 56, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}), argb);

    // Neither is a format the codec knows: both are read as bitmaps.
    const PhotoCodec noCodec{PhotoCodec::kVersion,
                             [](int, DecodedPhoto&) { return PhotoCodec::Outcome::notRecognised; },
                             nullptr};
    test::TempDir dir;
    auto decodeFile = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        test::writeBytes(dir / name, bytes);
        const int fd = ::open((dir / name).c_str(), O_RDONLY | O_CLOEXEC);
        std::optional<DecodedPhoto> photo = decodePhoto(noCodec, posixFileSystem(), fd);
        ::close(fd);
        return photo;
    };
    const std::optional<DecodedPhoto> fromRuns = decodeFile("runs.bmp", runLength);
    const std::optional<DecodedPhoto> fromWhole = decodeFile("whole.bmp", stored);
    ASSERT_TRUE(fromRuns && fromWhole);
    EXPECT_EQ(fromRuns->pixelWidth, 300);
    EXPECT_EQ(fromRuns->pixelHeight, 200);
    ASSERT_EQ(fromRuns->thumbnail.width, 256);
    ASSERT_EQ(fromRuns->thumbnail.height, 171);
    EXPECT_TRUE(fromRuns->thumbnail.pixels == fromWhole->thumbnail.pixels);
    // Painted and empty parts both, so that the comparison means something.
    const std::vector<uint8_t>& pixels = fromRuns->thumbnail.pixels;
    size_t painted = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) painted += pixels[i] > 0;
    EXPECT_GT(painted, 0u);
    EXPECT_LT(painted, pixels.size() / 4);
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
