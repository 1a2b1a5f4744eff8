#include "platform/EscapedText.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvane {
namespace {

TEST(EscapedTextTest, ControlAndFormatCharactersAreShownEscaped) {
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
    for (const Case& c : cases) EXPECT_EQ(escapedForDisplay(c.text), c.expected) << c.expected;
}

TEST(EscapedTextTest, AMessageKeepsItsLineFeedsAndANameEscapesThem) {
    const struct {
        std::string text;
        std::string asName;
        std::string asMessage;
    } cases[] = {
        {"term2-3.5.zip\ncurl: (22) 404\n", "term2-3.5.zip\\ncurl: (22) 404\\n",
         "term2-3.5.zip\ncurl: (22) 404\n"},
        // Only the line feed: a carriage return, a tab and an escape sequence stay escaped.
        {"one\r\ntwo\tthree\x1b[0m", "one\\r\\ntwo\\tthree\\x1b[0m", "one\\r\ntwo\\tthree\\x1b[0m"},
        // The separators that break a line as a line feed does, U+2028 and U+2029.
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c",
         "a\\u2028b\\u2029c", "a\\u2028b\\u2029c"},
        {"next \xc2\x85line", "next \\x85line", "next \\x85line"},  // U+0085, a Cc
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedForDisplay(c.text), c.asName) << c.asName;
        EXPECT_EQ(escapedForDisplay(c.text, LineBreaks::kept), c.asMessage) << c.asMessage;
    }
}

}  // namespace
}  // namespace sorvane
