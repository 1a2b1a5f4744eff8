#include "platform/DateText.h"

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <memory>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

// ICU's default time zone (the process's local zone when ICU first looks) for one scope.
class ScopedIcuTimeZone {
public:
    explicit ScopedIcuTimeZone(const char* id) : saved_(icu::TimeZone::createDefault()) {
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(id));
    }
    ~ScopedIcuTimeZone() { icu::TimeZone::adoptDefault(saved_.release()); }
    ScopedIcuTimeZone(const ScopedIcuTimeZone&) = delete;
    ScopedIcuTimeZone& operator=(const ScopedIcuTimeZone&) = delete;

private:
    std::unique_ptr<icu::TimeZone> saved_;
};

TEST(DateTextTest, AbbreviatedDayOfTheLocalTimeZoneWithoutTheTime) {
    test::ScopedIcuLocale english("en_US");
    ScopedIcuTimeZone zone("America/New_York");
    // 2024-10-01 02:30 UTC is still the 30th of September in New York.
    const Date lateEvening = *dateFromUnixSeconds(1727749800);
    EXPECT_EQ(formatAbbreviatedDate(lateEvening), "Sep 30, 2024");
    test::ScopedIcuLocale::set("de_DE");
    EXPECT_EQ(formatAbbreviatedDate(lateEvening), "30.09.2024");
}

TEST(DateTextTest, ShortNumericDayInTheLocalesOrderAndTheWindowsDigits) {
    test::ScopedIcuLocale english("en_US");
    ScopedIcuTimeZone zone("America/New_York");
    const Date lateEvening = *dateFromUnixSeconds(1727749800);
    EXPECT_EQ(formatShortDate(lateEvening), "9/30/24");
    // The window's Arabic writes the day in the Western digits of every other number.
    test::ScopedIcuLocale::set("ar@numbers=latn");
    const std::string arabic = formatShortDate(lateEvening).value_or("");
    EXPECT_NE(arabic.find("30"), std::string::npos) << arabic;
    EXPECT_NE(arabic.find("2024"), std::string::npos) << arabic;
}

}  // namespace
}  // namespace sorvane
