/*
 * Tests paddedOrCut, which fits text to a width counted in user-perceived characters rather than
 * bytes or code points. Shorter text is padded with spaces, and longer text is cut after the last
 * whole character that fits. The cases cover combining marks, joined sequences, regional-indicator
 * pairs, multi-byte characters, invalid bytes and CR LF.
 */
#include "cli/TextColumns.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Builds `count` copies of `piece` to make long inputs measured in whole characters.
std::string repeat(std::string_view piece, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

TEST(TextColumnsTest, PadsOrCutsByUserPerceivedCharacters) {
    const std::string eAcute = "\xc3\xa9";       // é, one code point
    const std::string eCombining = "e\xcc\x81";  // e + combining acute
    const std::string family =
        "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
    const std::string flag = "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7";  // regional indicators F R
    const std::string han = "\xe6\xbc\xa2";
    struct Case {
        std::string text;
        size_t width;
        std::string expected;
    };
    // Traced cases: family + family at width 3 counts as two characters plus one space; four flags
    // at width 3 keep three indicator pairs; each invalid byte counts as one character, so width 3
    // stops after \xff; \r\n counts as one character, so width 2 keeps it whole.
    const std::vector<Case> cases = {
        {"", 3, "   "},
        {"abc", 5, "abc  "},
        {"abcde", 5, "abcde"},
        {"abcdef", 5, "abcde"},
        {repeat("a", 40), 35, repeat("a", 35)},
        {eAcute + "t" + eAcute, 5, eAcute + "t" + eAcute + "  "},
        {repeat(eCombining, 40), 35, repeat(eCombining, 35)},
        {repeat(eCombining, 3), 5, repeat(eCombining, 3) + "  "},
        {"A" + family + "B", 2, "A" + family},
        {family + family, 3, family + family + " "},
        {repeat(flag, 4), 3, repeat(flag, 3)},
        {repeat(han, 10), 4, repeat(han, 4)},
        {"ab\xff\xfe"
         "cd",
         3, "ab\xff"},
        {"x\r\ny", 2, "x\r\n"},
    };
    // The input is streamed into the failure message so that a mismatch names its case.
    for (const Case& c : cases) EXPECT_EQ(paddedOrCut(c.text, c.width), c.expected) << c.text;
}

}  // namespace
}  // namespace sorvane
