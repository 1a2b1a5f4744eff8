/*
 * Checks the ASCII text helpers and the saturating arithmetic: lowercasing that changes only ASCII
 * letters, trimming, splitting and joining on single characters, and sums and block-count products
 * that clamp to the int64_t limits instead of wrapping.
 */
#include "platform/AsciiText.h"

#include <gtest/gtest.h>

#include "platform/Saturating.h"

namespace sorvane {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(AsciiTextTest, LowerCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(asciiLowercased("Pt_BR.LPROJ \xC3\x89"), "pt_br.lproj \xC3\x89");
    EXPECT_EQ(asciiLower('Z'), 'z');
    // '[' is the code right after 'Z', so this checks the upper bound of the letter range.
    EXPECT_EQ(asciiLower('['), '[');
}

TEST(AsciiTextTest, TrimSplitAndJoin) {
    EXPECT_EQ(trimmedOf(" \t a b\t "), "a b");
    EXPECT_EQ(trimmedOf(" \t "), "");
    // The default trim set holds only space and tab, so newlines at either end stay.
    EXPECT_EQ(trimmedOf("\nx\n"), "\nx\n");
    EXPECT_EQ(trimmedOf("--x-", "-"), "x");

    EXPECT_EQ(splitText("a\n\nb\n", '\n', true), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(splitText("a\n\nb\n", '\n', false), (Pieces{"a", "b"}));
    EXPECT_EQ(splitText("/x//y", '/', false), (Pieces{"x", "y"}));
    // Empty text yields no pieces even when empty pieces are kept, while a lone separator yields
    // the empty pieces on both of its sides.
    EXPECT_EQ(splitText("", '/', true), Pieces{});
    EXPECT_EQ(splitText("/", '/', true), (Pieces{"", ""}));

    EXPECT_EQ(joinedText({"a", "b c", ""}, ", "), "a, b c, ");
    EXPECT_EQ(joinedText({}, " "), "");
}

TEST(SaturatingTest, SumsAndVolumeFiguresStopAtTheLimits) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(saturatingAdd(2, 3), 5);
    EXPECT_EQ(saturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(saturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(saturatingAdd(kMax, -1), kMax - 1);

    // The last three rows bracket the signed limit: (2^51 - 1) x 4096 is 2^63 - 4096, which is
    // kMax - 4095, so one block fewer than the clamped 2^63 case still fits exactly.
    const struct {
        uint64_t blocks;
        uint64_t size;
        int64_t bytes;
    } volumes[] = {
        {1000, 4096, 4'096'000},
        {0, 4096, 0},
        {uint64_t{1} << 52, 4096, kMax},  // 2^64: the product overflows
        {uint64_t{1} << 51, 4096, kMax},  // 2^63: fits 64 bits, not a signed count
        {(uint64_t{1} << 51) - 1, 4096, kMax - 4095},
    };
    for (const auto& v : volumes)
        EXPECT_EQ(volumeBytes(v.blocks, v.size), v.bytes) << v.blocks << " x " << v.size;
}

}  // namespace
}  // namespace sorvane
