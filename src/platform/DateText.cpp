/*
 * Formats a Date as text in a style of ICU's default locale. Each public function creates an ICU
 * DateFormat for its style and hands it to formatWith, which owns it, passes the moment in the
 * milliseconds since 1970 that ICU expects, and returns UTF-8 text.
 */
#include "platform/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace sorvane {

namespace {

// `date` through `formatter` (none: the locale's formatter is unavailable), as UTF-8.
std::optional<std::string> formatWith(icu::DateFormat* created, Date date) {
    // Owned at once so the formatter is freed on every path, the null one included.
    const std::unique_ptr<icu::DateFormat> formatter(created);
    if (!formatter) return std::nullopt;
    icu::UnicodeString text;
    // 1.5 Unix seconds become 1500.0 milliseconds.
    formatter->format(unixSeconds(date) * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::optional<std::string> formatAbbreviatedDate(Date date) {
    return formatWith(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()),
        date);
}

std::optional<std::string> formatShortDate(Date date) {
    return formatWith(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale::getDefault()),
        date);
}

std::optional<std::string> formatAbbreviatedDateTime(Date date) {
    return formatWith(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort,
                                                icu::Locale::getDefault()),
        date);
}

}  // namespace sorvane
