/*
 * Checks the image steps behind photo signatures: AreaAverager's area-weighted resampling, and the
 * grey and colour renders, which flatten alpha onto black or white. It also checks the difference
 * and average hashes over grey pixels, and makeSignature, which joins them with mean colour and a
 * given aspect ratio. matchScore is probed just inside and just outside each gate, in both
 * argument orders. Expected values are worked out by hand beside them.
 */
#include "tools/VisualSignature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tools/AreaAverage.h"

namespace sorvane {
namespace {

// Builds a width × height image, row-major, with every pixel set to r, g, b, a.
RgbaImage solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, a});
    return image;
}

// An opaque grey image: pixel j (row-major) has the grey value grey[j].
RgbaImage greyImage(int width, int height, const std::vector<uint8_t>& grey) {
    RgbaImage image{width, height, {}};
    for (uint8_t value : grey) image.pixels.insert(image.pixels.end(), {value, value, value, 255});
    return image;
}

TEST(AreaAverageTest, EachTargetPixelIsTheMeanOfTheAreaItCovers) {
    struct Case {
        std::vector<uint32_t> row;  // one source row
        int width;                  // target width
        std::vector<uint64_t> means;
    };
    // Target x covers source width / target width pixels and weights a partly covered pixel by the
    // covered fraction. For example, in {0, 255} to 3 each target covers 2/3 of a pixel, and the
    // middle one takes 1/3 of each.
    const Case cases[] = {
        {{0, 100, 200, 40}, 2, {50, 120}},  // whole pixels
        {{0, 90, 180}, 2, {30, 150}},       // the middle pixel split in halves: 45 / 1.5
        {{10, 20, 30, 40, 50}, 1, {30}},    // all into one
        {{60}, 3, {60, 60, 60}},            // enlarged: every target pixel inside the one source
        {{0, 255}, 3, {0, 128, 255}},       // enlarged: the middle straddles both, half rounds up
    };
    for (const Case& c : cases) {
        AreaAverager averager(static_cast<int>(c.row.size()), 1, c.width, 1, 1);
        averager.addRow(0, c.row);
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(averager.mean(x, 0, 0), c.means[x])
                << c.row.size() << " to " << c.width << ", target " << x;
        }
    }
}

TEST(AreaAverageTest, RowsMayArriveInAnyOrderAndInPartsAndAreSplitLikeColumns) {
    const std::vector<std::vector<uint32_t>> rows{{10, 20}, {30, 40}, {50, 60}};
    AreaAverager forward(2, 3, 1, 2, 1);
    AreaAverager backward(2, 3, 1, 2, 1);
    for (int y = 0; y < 3; ++y) forward.addRow(y, rows[y]);
    for (int y = 2; y >= 0; --y) backward.addRow(y, rows[y]);
    // Top: row 0 and half of row 1, (15 + 35 / 2) / 1.5; bottom: (35 / 2 + 55) / 1.5.
    EXPECT_EQ(forward.mean(0, 0, 0), 22u);
    EXPECT_EQ(forward.mean(0, 1, 0), 48u);
    // Sums from both row orders must match exactly.
    for (int y = 0; y < 2; ++y) EXPECT_EQ(forward.sum(0, y, 0), backward.sum(0, y, 0));

    // Stretches of rows from a column on, the rest left out, sum like whole rows with zeros
    // there; the middle source pixel is split between the two targets.
    AreaAverager whole(5, 2, 2, 1, 1);
    AreaAverager parts(5, 2, 2, 1, 1);
    whole.addRow(0, std::vector<uint32_t>{0, 7, 9, 0, 0});
    whole.addRow(1, std::vector<uint32_t>{0, 0, 0, 0, 11});
    // The third argument is the first column the values fill: {7, 9} from column 1, and {11} at
    // column 4.
    parts.addRow(0, std::vector<uint32_t>{7, 9}, 1);
    parts.addRow(1, std::vector<uint32_t>{11}, 4);
    for (int x = 0; x < 2; ++x) {
        // Target 0 takes 7 and half of 9, and target 1 takes the other half and 11. So both sums
        // are non-zero, and the comparison is not between zeros.
        EXPECT_GT(whole.sum(x, 0, 0), 0u);
        EXPECT_EQ(parts.sum(x, 0, 0), whole.sum(x, 0, 0)) << x;
    }
}

TEST(VisualSignatureTest, GreyRenderIsDrawnOntoBlackAndColourRenderOntoWhite) {
    const RgbaImage halfWhite = solid(4, 4, 255, 255, 255, 128);
    // Alpha 128 over black gives 255 × 128 / 255 = 128 grey. Black at alpha 128 over white leaves
    // 127 per channel, with alpha 255.
    EXPECT_EQ(grayscalePixels(halfWhite, 2, 2), std::vector<uint8_t>(4, 128));
    const RgbaImage halfBlack = solid(4, 4, 0, 0, 0, 128);
    EXPECT_EQ(rgbaPixels(halfBlack, 1, 1), (std::vector<uint8_t>{127, 127, 127, 255}));
    // Pure colours weigh by the luma weights.
    EXPECT_EQ(grayscalePixels(solid(1, 1, 255, 0, 0), 1, 1), std::vector<uint8_t>{76});
    // 76 + 150 + 29 = 255, so opaque white stays 255.
    EXPECT_EQ(grayscalePixels(solid(1, 1, 0, 255, 0), 1, 1), std::vector<uint8_t>{150});
    EXPECT_EQ(grayscalePixels(solid(1, 1, 0, 0, 255), 1, 1), std::vector<uint8_t>{29});

    // An empty image or a zero target size gives no pixels.
    EXPECT_FALSE(grayscalePixels(RgbaImage{}, 8, 8));
    EXPECT_FALSE(rgbaPixels(halfWhite, 0, 8));
}

TEST(VisualSignatureTest, DifferenceHashSetsBitEightTimesRowPlusColumnForABrighterLeftPixel) {
    // A flat 100 sets no bit, so only the pixels changed below can set one.
    std::vector<uint8_t> grey(72, 100);
    auto at = [&](int row, int column) -> uint8_t& { return grey[row * 9 + column]; };
    at(0, 0) = 150;  // brighter than its right neighbour: bit 0
    at(3, 5) = 150;  // bit 29; (3, 4) is now darker than its neighbour and stays clear
    at(7, 7) = 150;  // bit 63
    at(5, 8) = 200;  // the ninth column has no right neighbour: (5, 7) is darker, no bit
    const uint64_t expected = (uint64_t{1} << 0) | (uint64_t{1} << 29) | (uint64_t{1} << 63);
    EXPECT_EQ(differenceHash(grey), expected);
    // A 9 x 8 picture renders onto itself, so the signature carries the same bits.
    EXPECT_EQ(makeSignature(greyImage(9, 8, grey), 1.0)->differenceHash, expected);
}

TEST(VisualSignatureTest, AverageHashComparesWithTheIntegerPartOfTheMean) {
    std::vector<uint8_t> grey(64, 10);
    grey[8 * 2 + 5] = 100;  // mean 11.4 → 11: only this pixel reaches it
    // Index 8 × 2 + 5 = 21 is row 2, column 5, and 730 / 64 = 11.40625.
    EXPECT_EQ(averageHash(grey), uint64_t{1} << 21);
    EXPECT_EQ(makeSignature(greyImage(8, 8, grey), 1.0)->averageHash, uint64_t{1} << 21);

    // 48 × 10 and 16 × 13: mean 10.75, whose integer part 10 every pixel reaches.
    std::vector<uint8_t> split(64, 10);
    std::fill(split.begin() + 16, split.begin() + 32, 13);
    // Pixels equal to the truncated mean count as reaching it, so every bit is set.
    EXPECT_EQ(averageHash(split), ~uint64_t{0});
}

TEST(VisualSignatureTest, FullyTransparentImageIsBlackInGreyAndWhiteInColour) {
    // At alpha 0 the grey render is all black: no pixel is brighter than its neighbour, and every
    // pixel reaches the mean 0. The colour render is pure white.
    const auto signature = makeSignature(solid(30, 20, 200, 50, 10, 0), 1.5);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->differenceHash, 0u);
    EXPECT_EQ(signature->averageHash, ~uint64_t{0});
    EXPECT_EQ(signature->red, 1.0);
    EXPECT_EQ(signature->green, 1.0);
    EXPECT_EQ(signature->blue, 1.0);
    EXPECT_EQ(signature->aspectRatio, 1.5);

    const auto red = makeSignature(solid(3, 3, 255, 0, 0), 1.0);
    EXPECT_EQ(red->red, 1.0);
    EXPECT_EQ(red->green, 0.0);
}

TEST(VisualSignatureTest, MatchPassesEachGateJustInsideAndFailsJustOutside) {
    // Colour shifts are scaled by √3, the unit cube's diagonal, so the colour distance comes out
    // as the stated 0.279, 0.281, 0.17 or 0.18.
    const double root3 = std::sqrt(3.0);
    SimilarPhotoSignature base;
    base.red = base.green = base.blue = 0.5;
    base.aspectRatio = 1.5;
    auto with = [&](auto change) {
        SimilarPhotoSignature other = base;
        change(other);
        return other;
    };
    // Returns a mask of the lowest count bits. 64 is a special case because shifting a 64-bit
    // value by 64 is undefined.
    auto bits = [](int count) { return count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1; };
    struct Case {
        std::string name;
        SimilarPhotoSignature seed;
        SimilarPhotoSignature other;
        std::optional<double> score;
    };
    // A hash distance d costs 0.45 · d / 64 for the difference hash and 0.35 · d / 64 for the
    // average hash, so 10 bits of both give 0.875. Colour costs 0.2 × distance. The hash gates lie
    // between 10 and 11 bits, and the colour gate between 0.279 and 0.281. The score floor lies
    // between 0.839 and 0.841 even when every gate passes. Ratios 4:3 and 3:4 do not match, and
    // neither do two zero ratios.
    const Case cases[] = {
        {"identical", base, base, 1.0},
        {"aspect 1.5 and 1.33", base, with([](auto& s) { s.aspectRatio = 1.33; }), 1.0},
        {"aspect 1.5 and 1.3", base, with([](auto& s) { s.aspectRatio = 1.3; }), std::nullopt},
        {"stored 4:3 and 3:4", with([](auto& s) { s.aspectRatio = 4.0 / 3; }),
         with([](auto& s) { s.aspectRatio = 0.75; }), std::nullopt},
        {"aspect not a number", with([](auto& s) { s.aspectRatio = 0; }),
         with([](auto& s) { s.aspectRatio = 0; }), std::nullopt},
        {"difference hash 10", base, with([&](auto& s) { s.differenceHash = bits(10); }),
         1 - 0.0703125},
        {"difference hash 11", base, with([&](auto& s) { s.differenceHash = bits(11); }),
         std::nullopt},
        {"average hash 11", base, with([&](auto& s) { s.averageHash = bits(11); }), std::nullopt},
        {"both hashes 10", base,
         with([&](auto& s) { s.differenceHash = s.averageHash = bits(10); }), 0.875},
        {"colour 0.279", base, with([&](auto& s) { s.red -= 0.279 * root3; }), 1 - 0.2 * 0.279},
        {"colour 0.281", base, with([&](auto& s) { s.red -= 0.281 * root3; }), std::nullopt},
        {"score 0.841 with all gates passed", base, with([&](auto& s) {
             s.differenceHash = s.averageHash = bits(10);
             s.blue += 0.17 * root3;
         }),
         0.875 - 0.2 * 0.17},
        {"score 0.839 with all gates passed", base, with([&](auto& s) {
             s.differenceHash = s.averageHash = bits(10);
             s.blue += 0.18 * root3;
         }),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto forward = matchScore(c.seed, c.other);
        // Both argument orders must agree on the gates and give the same exact score.
        const auto backward = matchScore(c.other, c.seed);
        ASSERT_EQ(forward.has_value(), c.score.has_value());
        ASSERT_EQ(backward.has_value(), c.score.has_value());
        if (c.score) {
            EXPECT_NEAR(*forward, *c.score, 1e-12);
            EXPECT_EQ(*forward, *backward);
        }
    }
}

}  // namespace
}  // namespace sorvane
