/*
 * Checks that parseByteSize reads size texts with decimal units into bytes, with kB and KB both
 * meaning 1000. It trims spaces and tabs but not line ends and truncates fractions. Signs, inner
 * spaces, hex, infinities, NaN and values beyond int64_t are refused.
 */
#include <gtest/gtest.h>

#include "cleanup/ManagedActions.h"

namespace sorvane {
namespace {

TEST(ParseByteSizeTest, ReadsDecimalSizeTextsStrictly) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    } cases[] = {
        {"12kB", 12'000},
        {"12KB", 12'000},
        {"3MB", 3'000'000},
        {"2TB", 2'000'000'000'000},
        {"7B", 7},
        {"0B", 0},
        {" \t1.5GB\t ", 1'500'000'000},
        {"1.9999B", 1},  // truncated toward zero
        {"1.5 GB", std::nullopt},
        {"", std::nullopt},
        {"+5B", std::nullopt},
        {"-5B", std::nullopt},
        {"0x10B", std::nullopt},
        {"infB", std::nullopt},
        {"nanGB", std::nullopt},
        {"1e400B", std::nullopt},
        {"9223372036854775807B", std::nullopt},  // 2^63 as a double: out of range
        {"12MB\n", std::nullopt},                // line ends are not trimmed
    };
    // The text is printed in brackets so surrounding whitespace shows in a failure.
    for (const Case& c : cases)
        EXPECT_EQ(parseByteSize(c.text), c.expected) << "[" << c.text << "]";
}

}  // namespace
}  // namespace sorvane
