#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Looks up one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The user's preferred languages as language tags ("pt-BR"), most preferred first, without
// repeats: the colon-separated list of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. Values that
// name no language ("C", "POSIX", empty) are passed over; when none is left the answer is "en".
std::vector<std::string> preferredLanguages(const EnvironmentLookup& lookup);

// The language tag of a POSIX locale name: "pt_BR.UTF-8@euro" -> "pt-BR"; "" for "C", "POSIX"
// and an empty name.
std::string languageTagFromLocaleName(std::string_view name);

// The current locale's name for a language tag ("pt-BR" -> "Portuguese (Brazil)"); "" when ICU
// cannot name it (it would otherwise echo the code back).
std::string localizedLanguageName(std::string_view tag);

// Makes the language `tag` ("fr", "zh-Hant") the one this process writes dates in and sorts texts
// by (ICU's default locale); "" puts back the environment's, and a tag ICU cannot read changes
// nothing. The window sets it at start, before any other thread formats or sorts.
void setFormattingLanguage(std::string_view tag);

// `value` in decimal digits with the grouping separators of the language set above ("1,234" in
// English, "1 234" in French), in the digits that language writes (Western for the window's
// Arabic). Plain digits when ICU has no number format for it. Any thread.
std::string formatGroupedInteger(int64_t value);

}  // namespace sorvane
