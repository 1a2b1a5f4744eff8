#include "uninstall/NameKeys.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(NameKeysTest, NormalizedName) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"com.Example-App_Helper.x", "comexampleapphelperx"},
        {"My App", "myapp"},
        {"Tab\tName", "tab\tname"},  // only the plain space is removed
        {"ÉDITEUR Ñoño", "éditeurñoño"},
        {"E\xcc\x81t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // decomposed É composes to the same key as é
        {"İstanbul", "i\xcc\x87stanbul"},  // root locale full mapping keeps the dot above
        {"ΟΔΟΣ", "οδος"},                  // final sigma
        {"STRASSE ß", "strasseß"},
        {"", ""},
        {" -_.", ""},
        {"A\xff-B\xc3",
         "a\xff"
         "b\xc3"},  // invalid bytes pass through unchanged
    };
    for (const auto& c : cases) EXPECT_EQ(normalizedName(c.input), c.expected) << c.input;
}

TEST(NameKeysTest, BundleLastTwoKey) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"com.example.MyApp", "examplemyapp"},
        {"Single", "single"},
        {"com.example.", "example"},
        {"com.my-company.Some_App", "my-companysome_app"},  // hyphens and underscores stay
        {"com.example.-", "comexample"},                    // "-" components are dropped
        {"com.example.-.App", "exampleapp"},
        {"", ""},
        {"a..b", "b"},
        {"com.Ünicode.ÄPP", "ünicodeäpp"},
    };
    for (const auto& c : cases) EXPECT_EQ(bundleLastTwoKey(c.input), c.expected) << c.input;
}

TEST(NameKeysTest, LettersOnlyName) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"App 2 Pro!", "apppro"},
        {"Café-Crème 3", "cafécrème"},
        {"Cafe\xcc\x81", "caf\xc3\xa9"},  // the combining accent stays with its letter
        {"日本語 App", "日本語app"},
        {"ΟΔΟΣ", "οδος"},
        {"٣٤ Ab", "ab"},  // digits of any script are dropped
        {"1 2 3", ""},
        {"A\xff"
         "B",
         "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(lettersOnlyName(c.input), c.expected) << c.input;
}

TEST(NameKeysTest, CompanyComponentAndBaseIdentifier) {
    EXPECT_EQ(companyComponent("com.My-Company.app"), "mycompany");
    EXPECT_EQ(companyComponent("com.app"), std::nullopt);
    EXPECT_EQ(companyComponent("com.a.b.c"), std::nullopt);
    EXPECT_EQ(companyComponent("com..app"), std::nullopt);

    EXPECT_EQ(baseBundleID("com.example.App.Helper"), "com.example.App");
    EXPECT_EQ(baseBundleID("com.example.App.LoginItem.XPC"), "com.example.App.LoginItem");
    EXPECT_EQ(baseBundleID("com.Example.App.UpDaTeR"), "com.Example.App");
    EXPECT_EQ(baseBundleID("com.example.helper"), std::nullopt);  // three components
    EXPECT_EQ(baseBundleID("com.example.app.tool"), std::nullopt);
    EXPECT_EQ(baseBundleID("com.example.app.helpers"), std::nullopt);
    EXPECT_EQ(baseBundleID("a.b..agent"), "a.b.");
}

TEST(NameKeysTest, StrippingTrailingVersion) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"Editor 2", "Editor"},
        {"Editor 2.1.3", "Editor"},
        {"Editor\t2.1 \t", "Editor"},
        {"Editor 2.", "Editor 2."},  // a dot must be followed by digits
        {"Editor2", "Editor2"},
        {"Editor 2 Pro", "Editor 2 Pro"},
        {"  Editor  ", "Editor"},
        {" 12.4", ""},
        {"12.4", "12.4"},  // white space must come first
        {"Editor\xe2\x80\x83"
         "٣",
         "Editor"},  // em space and an Arabic-Indic digit
        {"Edit\xff 2", "Edit\xff"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strippingTrailingVersion(c.input), c.expected) << c.input;
}

TEST(NameKeysTest, CharacterCount) {
    EXPECT_EQ(graphemeClusterCount("abcde"), 5u);
    EXPECT_EQ(graphemeClusterCount("cafe\xcc\x81"), 4u);
    EXPECT_EQ(graphemeClusterCount("日本"), 2u);
    EXPECT_EQ(graphemeClusterCount("ab\xff"), 3u);
}

}  // namespace
}  // namespace sorvane
