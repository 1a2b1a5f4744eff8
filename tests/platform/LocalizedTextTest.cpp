#include "platform/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

TEST(LocalizedTextTest, CaseInsensitiveContainment) {
    test::ScopedIcuLocale locale("en_US");
    EXPECT_TRUE(localizedCaseInsensitiveContains("Library/Caches/Google", "CACHES/goo"));
    EXPECT_TRUE(
        localizedCaseInsensitiveContains("Stra\xc3\x9f"
                                         "e",
                                         "STRASSE"));                              // ß folds to ss
    EXPECT_FALSE(localizedCaseInsensitiveContains("caf\xc3\xa9", "cafe"));         // accents count
    EXPECT_TRUE(localizedCaseInsensitiveContains("cafe\xcc\x81", "CAF\xc3\x89"));  // é decomposed
    EXPECT_FALSE(localizedCaseInsensitiveContains("anything", ""));
    EXPECT_FALSE(localizedCaseInsensitiveContains("short", "longer text"));
    EXPECT_TRUE(localizedCaseInsensitiveContains("bad \xff byte", "BAD"));
    // ASCII needles in texts with other letters take the full folding.
    const std::string kelvinSign = "\xe2\x84\xaa";
    EXPECT_TRUE(localizedCaseInsensitiveContains(kelvinSign + "elvin", "kelvin"));
    CaseInsensitiveSearch search("Log");
    EXPECT_TRUE(search.isFoundIn("system.LOG"));
    EXPECT_TRUE(search.isFoundIn("KATALOG \xc3\xbc"));
    EXPECT_FALSE(search.isFoundIn("Kata\xc5\x82og"));  // ł is no l
    EXPECT_FALSE(search.isFoundIn("lo g"));
    // Outside Turkish, dotless ı is a letter of its own.
    EXPECT_FALSE(localizedCaseInsensitiveContains("KIRMIZI", "k\xc4\xb1rm\xc4\xb1z\xc4\xb1"));

    test::ScopedIcuLocale::set("tr_TR");
    EXPECT_TRUE(localizedCaseInsensitiveContains("KIRMIZI", "k\xc4\xb1rm\xc4\xb1z\xc4\xb1"));
    EXPECT_TRUE(localizedCaseInsensitiveContains("\xc4\xb0stanbul", "istanbul"));  // İstanbul
    EXPECT_FALSE(localizedCaseInsensitiveContains("ISTANBUL", "istanbul"));
    EXPECT_TRUE(localizedCaseInsensitiveContains("ISTANBUL", "\xc4\xb1stanbul"));
}

}  // namespace
}  // namespace sorvane
