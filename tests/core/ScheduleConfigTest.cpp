/*
 * Checks how a schedule configuration is written to and read from JSON, and the raw names of
 * schedule intervals. Encoding the defaults gives exactly seven keys, unset dates are left out and
 * set ones are written as reference seconds, and decoding must reproduce the same value. Decoding
 * is strict about types and names: a table of single-key edits to one valid document records which
 * edits are accepted. The relative last-run text and the interval round trip close the file.
 */
#include "core/ScheduleConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace sorvane {
namespace {

// A valid document without either date; the extra "unknown" key shows that unrecognised keys are
// ignored rather than rejected.
const char* kValid = R"({"isEnabled":true,"interval":"Weekly","autoClean":false,
"autoPurge":false,"categoriesToScan":["User Cache","Trash Bins"],"notifyOnCompletion":false,
"minimumCleanSize":5,"unknown":[1,2]})";

// Seven keys means neither optional date is written while unset; 104857600 is 100 × 1024 × 1024
// bytes.
TEST(ScheduleConfigTest, DefaultRoundTripsWithSevenKeys) {
    ScheduleConfig defaults;
    std::string json = defaults.encodeJson();
    auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed.size(), 7u);
    std::vector<std::string> names;
    for (CleaningCategory c : defaultScanCategories()) names.push_back(rawValue(c));
    EXPECT_EQ(parsed["categoriesToScan"].get<std::vector<std::string>>(), names);
    EXPECT_EQ(parsed["interval"], "Daily");
    EXPECT_EQ(parsed["minimumCleanSize"], 104857600);
    EXPECT_EQ(ScheduleConfig::decodeJson(json), defaults);
}

// 12.25 checks that a fraction of a second survives the round trip; nextRunDate, never set, must
// be absent rather than null.
TEST(ScheduleConfigTest, DatesAreReferenceSeconds) {
    ScheduleConfig config;
    config.lastRunDate = dateFromReferenceSeconds(12.25);
    auto parsed = nlohmann::json::parse(config.encodeJson());
    EXPECT_DOUBLE_EQ(parsed["lastRunDate"].get<double>(), 12.25);
    EXPECT_FALSE(parsed.contains("nextRunDate"));
    EXPECT_EQ(ScheduleConfig::decodeJson(config.encodeJson()), config);
}

TEST(ScheduleConfigTest, StrictDecoding) {
    auto decoded = ScheduleConfig::decodeJson(kValid);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->interval, ScheduleInterval::weekly);
    EXPECT_EQ(
        decoded->categoriesToScan,
        (std::vector<CleaningCategory>{CleaningCategory::userCache, CleaningCategory::trashBins}));

    // Returns kValid with one key replaced, or removed when the value is the discarded marker.
    auto withChange = [](const char* key, nlohmann::json value) {
        auto object = nlohmann::json::parse(kValid);
        if (value.is_discarded())
            object.erase(key);
        else
            object[key] = value;
        return object.dump();
    };
    // Parsing never yields a discarded json value, so it serves here as the marker for "remove
    // this key".
    const nlohmann::json erase = nlohmann::json(nlohmann::json::value_t::discarded);
    // Required keys may not be missing, and numbers may not stand in for booleans. Names must
    // match exactly, and minimumCleanSize must be an integer that fits int64: 2^63 is one too
    // many, while INT64_MAX and -1 pass. Dates may be null, absent or a number, but not text.
    struct Case {
        const char* key;
        nlohmann::json value;
        bool ok;
    } cases[] = {
        {"autoPurge", erase, false},
        {"isEnabled", 1, false},
        {"interval", "weekly", false},
        {"interval", "Fortnightly", false},
        {"categoriesToScan", {"userCache"}, false},
        {"categoriesToScan", {"user cache"}, false},
        {"categoriesToScan", "User Cache", false},
        {"minimumCleanSize", 1.5, false},
        {"minimumCleanSize", 9223372036854775808ull, false},
        {"minimumCleanSize", "5", false},
        {"minimumCleanSize", 9223372036854775807ll, true},
        {"minimumCleanSize", -1, true},
        {"lastRunDate", nullptr, true},
        {"lastRunDate", 10, true},
        {"lastRunDate", "yesterday", false},
        {"nextRunDate", erase, true},
        {"notifyOnCompletion", erase, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleConfig::decodeJson(withChange(c.key, c.value)).has_value(), c.ok)
            << c.key << " = " << c.value.dump();
    // A top-level array or incomplete JSON gives no value instead of throwing.
    EXPECT_FALSE(ScheduleConfig::decodeJson("[]"));
    EXPECT_FALSE(ScheduleConfig::decodeJson("{"));
}

TEST(ScheduleConfigTest, LastRunDescription) {
    // Fixes the locale so the relative wording is English; only the number and "ago" are checked,
    // which leaves the exact phrasing free.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    ScheduleConfig config;
    Date now = *dateFromReferenceSeconds(1e8);
    EXPECT_EQ(config.lastRunDescription(now), "Never");
    config.lastRunDate = now - std::chrono::hours(2);
    std::string text = config.lastRunDescription(now);
    EXPECT_NE(text.find("2"), std::string::npos) << text;
    EXPECT_NE(text.find("ago"), std::string::npos) << text;
}

// Raw names are matched index by index with the order of allScheduleIntervals(), and lookup is as
// exact as for categories.
TEST(ScheduleIntervalTest, RawValues) {
    std::vector<std::string> expected = {"Every Hour",     "Every 3 Hours", "Every 6 Hours",
                                         "Every 12 Hours", "Daily",         "Weekly",
                                         "Every 2 Weeks",  "Monthly"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rawValue(allScheduleIntervals()[i]), expected[i]);
        EXPECT_EQ(scheduleIntervalFromRawValue(expected[i]), allScheduleIntervals()[i]);
    }
    EXPECT_FALSE(scheduleIntervalFromRawValue("daily"));
}

}  // namespace
}  // namespace sorvane
