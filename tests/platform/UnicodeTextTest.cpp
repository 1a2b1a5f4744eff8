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

}  // namespace
}  // namespace sorvane
