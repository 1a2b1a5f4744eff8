#include "platform/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

TEST(CollationTest, IgnoresCaseButNotLettersOrAccentsAndFollowsTheLanguage) {
    CaseInsensitiveCollator english({"en"});
    EXPECT_EQ(english.compare("ABC", "abc"), 0);
    EXPECT_LT(english.compare("abc", "abd"), 0);
    EXPECT_NE(english.compare("resume", "résumé"), 0);
    EXPECT_LT(english.compare("Äpple", "Zeta"), 0);
    EXPECT_GT(CaseInsensitiveCollator({"sv-SE"}).compare("Äpple", "Zeta"), 0);
    // Bytes that are not UTF-8 still compare consistently.
    EXPECT_EQ(english.compare("\xff", "\xff"), 0);
}

TEST(CollationTest, LocalesThatNameNoLanguageUseTheNeutralOrder) {
    // ICU reads LANG=C, POSIX, C.UTF-8 and an empty locale as en_US_POSIX, whose order puts every
    // capital before every small letter.
    const std::vector<std::string> names = {"apple", "Zebra", "banana", "Cache", "cache2"};
    const std::vector<std::string> expected = {"apple", "banana", "Cache", "cache2", "Zebra"};
    struct Case {
        const char* defaultLocale;
        std::vector<std::string> languages;
        const char* collationLocale;  // "" is the root
    } cases[] = {
        {"en_US_POSIX", {}, ""},
        {"", {}, ""},
        {"en_US_POSIX", {"C", "", "und"}, ""},  // tags that name no language are passed over
        {"en_US", {}, "en_US"},
        {"en_US_POSIX", {"sv-SE", "de"}, "sv_SE"},  // the most preferred language counts
    };
    for (const Case& c : cases) {
        test::ScopedIcuLocale scoped(c.defaultLocale);
        EXPECT_STREQ(collationLocale(c.languages).getName(), c.collationLocale) << c.defaultLocale;
        CaseInsensitiveCollator caseless(c.languages);
        LocalizedStandardCollator standard(c.languages);
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end(),
                  [&](const std::string& a, const std::string& b) { return caseless.less(a, b); });
        EXPECT_EQ(sorted, expected) << c.defaultLocale;
        sorted = names;
        std::sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
            return standard.compare(a, b) < 0;
        });
        EXPECT_EQ(sorted, expected) << c.defaultLocale;
    }
}

}  // namespace
}  // namespace sorvane
