#include "platform/Collation.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(CollationTest, IgnoresCaseButNotLettersOrAccentsAndFollowsTheLocale) {
    CaseInsensitiveCollator english("en");
    EXPECT_EQ(english.compare("ABC", "abc"), 0);
    EXPECT_LT(english.compare("abc", "abd"), 0);
    EXPECT_NE(english.compare("resume", "résumé"), 0);
    EXPECT_LT(english.compare("Äpple", "Zeta"), 0);
    EXPECT_GT(CaseInsensitiveCollator("sv").compare("Äpple", "Zeta"), 0);
    // Bytes that are not UTF-8 still compare consistently.
    EXPECT_EQ(english.compare("\xff", "\xff"), 0);
}

}  // namespace
}  // namespace sorvane
