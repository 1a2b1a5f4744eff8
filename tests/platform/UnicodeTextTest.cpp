#include "platform/UnicodeText.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(UnicodeTextTest, TrimsUnicodeWhitespaceAndLineBreaksAtBothEnds) {
    const struct {
        std::string text;
        std::string trimmed;
    } cases[] = {
        {" \t/a b\r\n", "/a b"},
        {"\xC2\xA0/a\xE2\x80\xA8", "/a"},      // no-break space, line separator
        {"\xC2\x85/a\x0B\x0C", "/a"},          // next line, vertical tab, form feed
        {"\xE2\x80\x8B/a", "\xE2\x80\x8B/a"},  // zero-width space is not white space
        {" \xFF/a ", "\xFF/a"},                // ill-formed bytes are kept as text
        {" \n\t", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmingWhitespaceAndNewlines(c.text), c.trimmed) << c.text;
}

TEST(UnicodeTextTest, ControlCharactersAreCategoriesCcAndCf) {
    const struct {
        std::string text;
        bool control;
    } cases[] = {
        {"/Users/me/.npm", false}, {"/Users/é/キャッシュ", false}, {"/a\nb", true},
        {"/a\x7F", true},          {"/a\xC2\x85", true},  // next line (Cc)
        {"/a\xE2\x80\x8B", true},                         // zero-width space (Cf)
        {"/a\xE2\x80\xAE", true},                         // right-to-left override (Cf)
        {"/a\xC2\xA0", false},                            // no-break space (Zs)
        {"/a\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(containsControlCharacter(c.text), c.control) << c.text;
}

TEST(UnicodeTextTest, ControlAndFormatCharactersAreShownEscaped) {
    const std::string zwj = "\xe2\x80\x8d";  // joins an emoji sequence: kept
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"Plain R\xc3\xa9sum\xc3\xa9 \xe6\xbc\xa2", "Plain R\xc3\xa9sum\xc3\xa9 \xe6\xbc\xa2"},
        {"Fake\nRow\r\t", "Fake\\nRow\\r\\t"},
        {"\x1b[2Jwiped\x07", "\\x1b[2Jwiped\\x07"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\x9b31m"},  // U+009B, the 8-bit CSI
        {"rtl \xe2\x80\xae"
         "gpj.exe",
         "rtl \\u202egpj.exe"},  // U+202E, a Cf
        {"soft\xc2\xad"
         "hyphen",
         "soft\\xadhyphen"},                          // U+00AD, a Cf
        {"tag \xf3\xa0\x80\x81", "tag \\U000e0001"},  // U+E0001, a Cf
        {"\xf0\x9f\x91\xa8" + zwj + "\xf0\x9f\x91\xa9",
         "\xf0\x9f\x91\xa8" + zwj + "\xf0\x9f\x91\xa9"},
        {"bad \xff\xc3 end", "bad \\xff\\xc3 end"},  // not UTF-8
        {"a\\nb", "a\\nb"},                          // a backslash stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapingControlCharacters(c.text), c.expected) << c.expected;
}

}  // namespace
}  // namespace sorvane
