/*
 * Picks the largest unit the signed distance from now to the date reaches, then has ICU's relative
 * formatter in the default locale write the truncated count, returning none on any ICU failure.
 */
#include "platform/RelativeDate.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>

namespace sorvane {

std::optional<std::string> formatRelativeDate(Date date, Date now, RelativeDateStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(
        icu::Locale::getDefault(), nullptr,
        style == RelativeDateStyle::full ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT,
        UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) return std::nullopt;
    // Positive when the date is ahead of now, negative when it is past.
    const double seconds = unixSeconds(date) - unixSeconds(now);
    const double magnitude = std::fabs(seconds);
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static constexpr Unit kUnits[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH},
        {7 * 86400.0, UDAT_REL_UNIT_WEEK},   {86400.0, UDAT_REL_UNIT_DAY},
        {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
    };
    Unit chosen{1.0, UDAT_REL_UNIT_SECOND};
    for (const Unit& unit : kUnits) {
        // Units run from years down, so the first one reached wins: 90000 seconds passes a day but
        // not a week, giving 1 day.
        if (magnitude >= unit.seconds) {
            chosen = unit;
            break;
        }
    }
    icu::UnicodeString text;
    // A past distance that truncates to zero keeps its sign: "0 seconds ago".
    formatter.formatNumeric(std::trunc(seconds / chosen.seconds), chosen.unit, text, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace sorvane
