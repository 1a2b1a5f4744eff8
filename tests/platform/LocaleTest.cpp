/*
 * Tests the locale helpers. They turn POSIX locale names into language tags, build the ordered
 * preferred-language list from environment variables, name languages in ICU's current default
 * locale and group integer digits the way a locale does. Tests that change ICU's process-wide
 * default put the saved one back.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <map>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

TEST(LocaleTest, LanguageTagsFromLocaleNames) {
    // The codeset and @modifier are dropped and the underscore becomes a hyphen; C, C.UTF-8, POSIX
    // and an empty name give no tag.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt-BR"},
        {"sr_RS@latin", "sr-RS"},
        {"de", "de"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& [name, tag] : cases) EXPECT_EQ(languageTagFromLocaleName(name), tag) << name;
}

TEST(LocaleTest, PreferredLanguagesFollowTheVariablesInOrderWithoutRepeats) {
    auto from = [](std::map<std::string, std::string> env) {
        return preferredLanguages([env](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
    };
    // LANGUAGE is split on colons; its empty entry, the repeated "fr", LC_ALL's de-DE already
    // listed and the C locale add nothing, leaving en-US last.
    EXPECT_EQ(from({{"LANGUAGE", "fr:de_DE::fr"},
                    {"LC_MESSAGES", "C"},
                    {"LANG", "en_US.UTF-8"},
                    {"LC_ALL", "de_DE.UTF-8"}}),
              (std::vector<std::string>{"fr", "de-DE", "en-US"}));
    EXPECT_EQ(from({{"LANG", "pt_BR.UTF-8"}}), std::vector<std::string>{"pt-BR"});
    // With no usable tag at all, the list falls back to "en".
    EXPECT_EQ(from({}), std::vector<std::string>{"en"});
    EXPECT_EQ(from({{"LC_ALL", "C"}, {"LANG", "POSIX"}}), std::vector<std::string>{"en"});
}

TEST(LocaleTest, LanguageNamesComeFromTheCurrentLocaleAndUnknownCodesHaveNone) {
    // The default locale is process-wide, so it is saved here and put back at the end.
    icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    EXPECT_EQ(localizedLanguageName("pt-BR"), "Portuguese (Brazil)");
    EXPECT_EQ(localizedLanguageName("fr"), "French");
    // A name, an unknown code, an underscore form, an empty string and a lone hyphen all give "".
    for (const char* unknown : {"English", "xx", "Base", "", "pt_BR", "-"}) {
        EXPECT_EQ(localizedLanguageName(unknown), "") << unknown;
    }
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    // The same code is named in the language of the new default.
    EXPECT_EQ(localizedLanguageName("fr"), "Französisch");
    icu::Locale::setDefault(saved, status);
}

TEST(LocaleTest, GroupedIntegersFollowTheLocaleInTheWindowsDigits) {
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"en_US", "1,234,567"},
        {"de_DE", "1.234.567"},
        // The C locale writes numbers as English does.
        {"en_US_POSIX", "1,234,567"},
        // The window's Arabic: Western digits, Arabic's own grouping separator for them.
        {"ar@numbers=latn", "1,234,567"},
    };
    for (const auto& [locale, text] : cases) {
        test::ScopedIcuLocale scoped(locale);
        // 1234567 is grouped in threes, with commas for English and periods for German.
        EXPECT_EQ(formatGroupedInteger(1234567), text) << locale;
    }
}

}  // namespace
}  // namespace sorvane
