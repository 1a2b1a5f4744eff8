#include "platform/LocalizedText.h"

#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"

namespace sorvane {
namespace {

using test::ScopedEnvironment;

TEST(LocalizedTextTest, StandardCompareReadsDigitsByValueAndCaseLast) {
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment lang("LANG", "en_US.UTF-8");
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"file2", "file10", -1},  {"File10", "file9", 1}, {"apple", "Banana", -1},
        {"report", "Report", -1}, {"x", "x", 0},          {"img007", "img7", 0},
        {"Zeta", "alpha", 1},     {"a\xff", "a\xff", 0},  // invalid bytes do not fail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        int result = localizedStandardCompare(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.expected);
        int keys = localizedStandardSortKey(c.a).compare(localizedStandardSortKey(c.b));
        EXPECT_EQ((keys > 0) - (keys < 0), c.expected);
    }
}

TEST(LocalizedTextTest, CollationFollowsTheEnvironmentLocale) {
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment collate("LC_COLLATE", nullptr);
    {
        ScopedEnvironment lang("LANG", "de_DE.UTF-8");
        EXPECT_LT(localizedStandardCompare("\xc3\xa4pfel", "zebra"), 0);  // "äpfel"
    }
    {
        ScopedEnvironment lang("LANG", "sv_SE.UTF-8");
        EXPECT_GT(localizedStandardCompare("\xc3\xa4pfel", "zebra"), 0);  // ä after z in Swedish
    }
}

TEST(LocalizedTextTest, CaseInsensitiveContainment) {
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment ctype("LC_CTYPE", nullptr);
    ScopedEnvironment lang("LANG", "en_US.UTF-8");
    EXPECT_TRUE(localizedCaseInsensitiveContains("Library/Caches/Google", "CACHES/goo"));
    EXPECT_TRUE(
        localizedCaseInsensitiveContains("Stra\xc3\x9f"
                                         "e",
                                         "STRASSE"));                              // ß folds to ss
    EXPECT_FALSE(localizedCaseInsensitiveContains("caf\xc3\xa9", "cafe"));         // accents count
    EXPECT_TRUE(localizedCaseInsensitiveContains("cafe\xcc\x81", "CAF\xc3\x89"));  // é decomposed
    EXPECT_FALSE(localizedCaseInsensitiveContains("anything", ""));
    EXPECT_FALSE(localizedCaseInsensitiveContains("short", "longer text"));
    // Outside Turkish, dotless ı is a letter of its own.
    EXPECT_FALSE(localizedCaseInsensitiveContains("KIRMIZI", "k\xc4\xb1rm\xc4\xb1z\xc4\xb1"));
    ScopedEnvironment turkish("LC_CTYPE", "tr_TR.UTF-8");
    EXPECT_TRUE(localizedCaseInsensitiveContains("KIRMIZI", "k\xc4\xb1rm\xc4\xb1z\xc4\xb1"));
    EXPECT_TRUE(localizedCaseInsensitiveContains("\xc4\xb0stanbul", "istanbul"));  // İstanbul
}

TEST(LocalizedTextTest, TrimsUnicodeWhiteSpaceAndLineEnds) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  word  ", "word"},
        {"\t\n a b \r\n", "a b"},
        {"\xc2\xa0word\xe3\x80\x80", "word"},  // no-break space, ideographic space
        {"   ", ""},
        {"", ""},
        {"\xff ", "\xff"},  // an invalid byte is kept, never skipped
    };
    for (const Case& c : cases) EXPECT_EQ(trimmingWhitespaceAndNewlines(c.text), c.expected);
}

}  // namespace
}  // namespace sorvane
