/*
 * Formats one instant with the abbreviated date-and-time formatter, first in en_US and then in
 * de_DE. ICU's default time zone is set to New York for the two calls and restored before the
 * checks. ICU may join the date and time with a comma or " at ", so only the leading date, the
 * hour and minute, and the absence of seconds are checked.
 */
#include "platform/DateText.h"

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <memory>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

TEST(DateTimeTextTest, AbbreviatedDateAndShortenedTimeInTheLocaleAndZone) {
    test::ScopedIcuLocale english("en_US");
    // Holds the process's default zone so that adoptDefault can give it back after the two
    // formattings.
    std::unique_ptr<icu::TimeZone> saved(icu::TimeZone::createDefault());
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("America/New_York"));
    // 2024-03-04 14:05:30 UTC is 09:05 in New York.
    const Date date = dateFromUnixSeconds(1709561130).value();
    const std::string english_text = formatAbbreviatedDateTime(date).value();
    test::ScopedIcuLocale::set("de_DE");
    const std::string german_text = formatAbbreviatedDateTime(date).value();
    icu::TimeZone::adoptDefault(saved.release());

    // ICU joins the two parts its own way ("," or " at "); the parts are fixed.
    EXPECT_EQ(english_text.rfind("Mar 4, 2024", 0), 0u) << english_text;
    EXPECT_NE(english_text.find("9:05"), std::string::npos) << english_text;
    // A shortened time has no seconds, so the ":30" of 14:05:30 must not appear.
    EXPECT_EQ(english_text.find(":30"), std::string::npos) << english_text;
    EXPECT_EQ(german_text.rfind("04.03.2024", 0), 0u) << german_text;
    EXPECT_NE(german_text.find("09:05"), std::string::npos) << german_text;
}

}  // namespace
}  // namespace sorvane
