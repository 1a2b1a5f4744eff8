#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvane {
namespace {

TEST(TextEncodingTest, AcceptsOnlyWellFormedUtf8) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii\n", true},
        {"Xcode \xE2\x80\x94 dash", true},  // U+2014
        {"\xF0\x9F\x98\x80", true},         // U+1F600
        {"\xF4\x8F\xBF\xBF", true},         // U+10FFFF
        {"\xC0\xAF", false},                // overlong "/"
        {"\xE0\x80\xAF", false},            // overlong
        {"\xED\xA0\x80", false},            // surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\xE2\x80", false},                // truncated
        {"\x80", false},                    // stray continuation
        {"\xFF", false},
        {std::string("a\0b", 3), true},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextEncodingTest, LossyDecodingReplacesEachMaximalIllFormedPart) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"Xcode \xE2\x80\x94 dash", "Xcode \xE2\x80\x94 dash"},
        {"a\xE2\x80", "a" + r},       // truncated at the end: one replacement
        {"\xE2\x80z", r + "z"},       // truncated before ASCII
        {"\xC0\xAF", r + r},          // overlong: each byte on its own
        {"\xED\xA0\x80", r + r + r},  // surrogate
        {"\xF0\x9F\x98x\xFF", r + "x" + r},
    };
    for (const auto& c : cases) EXPECT_EQ(decodingUtf8Lossily(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace sorvane
