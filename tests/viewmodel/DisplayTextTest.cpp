#include "viewmodel/UserText.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Every screen shows outside text through displayText, so this table is the window's one rule.
TEST(DisplayTextTest, OutsideTextCannotForgeLinesOrActOnTheDisplay) {
    const struct {
        std::string outside;
        const char* shown;
    } cases[] = {
        {"/Applications/Caf\u00e9 \U0001F600.app", "/Applications/Caf\u00e9 \U0001F600.app"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"/tmp/line\r\nbreak", "/tmp/line\\r\\nbreak"},
        {"\x1b[2J", "\\x1b[2J"},
        {"x\u202Egnp.exe", "x\\u202egnp.exe"},  // a direction override
        {"\u200D\u200C", "\u200D\u200C"},       // the joiners stay
        {"/tmp/\u0915\u094D\u200D\u0937", "/tmp/\u0915\u094D\u200D\u0937"},
        // Bytes that are not UTF-8 keep their value, so two names that differ only there
        // still look different.
        {std::string("a\xff\xc3", 3), "a\\xff\\xc3"},
        {std::string("a\xfe\xc3", 3), "a\\xfe\\xc3"},
        {std::string("\xed\xa0\x80", 3), "\\xed\\xa0\\x80"},  // an encoded surrogate
        {std::string("\xf3\xa0\x80\x81", 4), "\\U000e0001"},  // a format character above U+FFFF
        // Markup is text like any other; the widgets show it as plain text.
        {"Tally <b>BOLDB &amp; <img src=x.png>", "Tally <b>BOLDB &amp; <img src=x.png>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayText(c.outside), QString::fromUtf8(c.shown)) << c.outside;
    }
}

}  // namespace
}  // namespace sorvane
