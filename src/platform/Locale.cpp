#include "platform/Locale.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace sorvane {

std::string languageTagFromLocaleName(std::string_view name) {
    size_t end = name.find_first_of(".@");
    if (end != std::string_view::npos) name = name.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::string tag(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::vector<std::string> preferredLanguages(const EnvironmentLookup& lookup) {
    std::vector<std::string> languages;
    auto add = [&](std::string_view localeName) {
        std::string tag = languageTagFromLocaleName(localeName);
        if (!tag.empty() && std::find(languages.begin(), languages.end(), tag) == languages.end()) {
            languages.push_back(std::move(tag));
        }
    };
    if (const char* list = lookup("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            add(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = lookup(variable)) add(value);
    }
    if (languages.empty()) languages.emplace_back("en");
    return languages;
}

std::string localizedLanguageName(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0') return {};
    // Without substitution ICU answers nothing, instead of the code itself, for what it cannot
    // name.
    UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_NO_SUBSTITUTE};
    std::unique_ptr<icu::LocaleDisplayNames> names(
        icu::LocaleDisplayNames::createInstance(icu::Locale::getDefault(), contexts, 2));
    if (!names) return {};
    icu::UnicodeString text;
    names->localeDisplayName(locale, text);
    if (text.isBogus() || text.isEmpty()) return {};
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace sorvane

namespace sorvane {

std::string formatGroupedInteger(int64_t value) {
    // The C locale (ICU's en_US_POSIX) groups nothing; it writes numbers as English does, as the
    // toolkit's C locale does.
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()) == "en_US_POSIX") locale = icu::Locale::getUS();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) return std::to_string(value);
    format->setGroupingUsed(true);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(value), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

void setFormattingLanguage(std::string_view tag) {
    // The environment's locale, kept at the first change so that "" can put it back. Until then
    // ICU's default is the environment's already, and "" leaves ICU untouched: a start in the
    // system's language then reads no locale before something formats or sorts.
    static std::optional<icu::Locale> environment;
    if (!environment) {
        if (tag.empty()) return;
        environment = icu::Locale::getDefault();
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale chosen =
        tag.empty() ? *environment
                    : icu::Locale::forLanguageTag(
                          icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    if (U_FAILURE(status) || chosen.isBogus()) return;
    status = U_ZERO_ERROR;
    icu::Locale::setDefault(chosen, status);
}

}  // namespace sorvane
