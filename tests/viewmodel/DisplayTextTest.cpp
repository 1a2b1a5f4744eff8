#include "viewmodel/UserText.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(DisplayTextTest, OutsideTextCannotForgeLinesOrActOnTheDisplay) {
    const struct {
        std::string outside;
        const char* shown;
    } cases[] = {
        {"/Applications/Caf\u00e9 \U0001F600.app", "/Applications/Caf\u00e9 \U0001F600.app"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J", "\\x1b[2J"},
        {"x\u202Egnp.exe", "x\\u202egnp.exe"},                // a direction override
        {"\u200D\u200C", "\u200D\u200C"},                     // the joiners stay
        {std::string("a\xff\xc3", 3), "a\\xff\\xc3"},         // not UTF-8
        {std::string("\xed\xa0\x80", 3), "\\xed\\xa0\\x80"},  // an encoded surrogate
        {std::string("\xf3\xa0\x80\x81", 4), "\\U000e0001"},  // a format character above U+FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(displayText(c.outside), QString::fromUtf8(c.shown));
}

}  // namespace
}  // namespace sorvane
