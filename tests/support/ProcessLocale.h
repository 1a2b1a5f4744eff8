#pragma once

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <string>

#include "platform/Locale.h"

namespace sorvane::test {

// Sets ICU's default locale (what the process environment would choose) for one scope and
// restores the previous one afterwards.
class ScopedIcuLocale {
public:
    explicit ScopedIcuLocale(const char* name) : saved_(icu::Locale::getDefault()) { set(name); }
    ~ScopedIcuLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }
    ScopedIcuLocale(const ScopedIcuLocale&) = delete;
    ScopedIcuLocale& operator=(const ScopedIcuLocale&) = delete;

    // Changes the default again inside the scope.
    static void set(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }

private:
    icu::Locale saved_;
};

// The letter order that the process's locale asks for. Tests of an order that follows the
// process locale run once more under each of LANG=C.UTF-8, en_US.UTF-8 and sv_SE.UTF-8
// (sorvane_add_locale_runs) and pick their expected table with it.
enum class LetterOrder {
    neutral,  // no language (C, POSIX, unset) or English: Ä sorts with A
    swedish,  // Ä after Z
    other,    // a language the tables do not cover
};

// The language of the locale as ICU reads it from the environment (LC_ALL, LC_MESSAGES, then
// LANG); "" when it names none.
inline std::string processLocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string tag = languageTagFromLocaleName(value);
        return tag.substr(0, tag.find('-'));
    }
    return {};
}

inline LetterOrder processLetterOrder() {
    const std::string language = processLocaleLanguage();
    if (language.empty() || language == "en") return LetterOrder::neutral;
    if (language == "sv") return LetterOrder::swedish;
    return LetterOrder::other;
}

// Skips the test when the tables do not cover the process locale, or when an earlier test of
// this process moved ICU's default locale away from it.
#define SKIP_UNLESS_PROCESS_LOCALE_IS_KNOWN()                                                    \
    do {                                                                                         \
        const std::string icuLanguage = icu::Locale::getDefault().getLanguage();                 \
        const std::string language = ::sorvane::test::processLocaleLanguage();                   \
        if (::sorvane::test::processLetterOrder() == ::sorvane::test::LetterOrder::other)        \
            GTEST_SKIP() << "no order table for the language " << language;                      \
        if (icuLanguage != language && !(language.empty() && icuLanguage == "en"))               \
            GTEST_SKIP() << "ICU's default locale was changed in this process: " << icuLanguage; \
    } while (false)

}  // namespace sorvane::test
