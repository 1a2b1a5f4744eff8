/*
 * Formats a Date in the default locale's medium date and short time styles through a newly created
 * ICU formatter, passing milliseconds since 1970, returning UTF-8 or none without formatter.
 */
#include "platform/DateTimeText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace sorvane {

std::optional<std::string> formatAbbreviatedDateTime(Date date) {
    const std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, icu::Locale::getDefault()));
    if (!formatter) return std::nullopt;
    icu::UnicodeString text;
    formatter->format(unixSeconds(date) * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace sorvane
