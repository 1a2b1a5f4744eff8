/*
 * Checks how a snapshot listing becomes identifiers, each with a kind and an optional local date,
 * and the stricter check that gives a timestamp only for names fit for deletion. The fixture pins
 * the time zone, so dates and the zone's skipped and repeated hours come out the same on every
 * host.
 */
#include "system/SnapshotListing.h"

#include <gtest/gtest.h>

#include "core/ScopedEnvironment.h"
#include "support/LocalTime.h"

namespace sorvane {
namespace {

using Kind = PerformanceSnapshot::Kind;

class SnapshotListingTest : public ::testing::Test {
protected:
    // New York skips an hour on 2024-03-10 and repeats one on 2024-11-03; the cases below rely on
    // both.
    test::ScopedEnvironment tz{"TZ", "America/New_York"};
};

TEST_F(SnapshotListingTest, KindsDatesAndOrder) {
    // Every separator here ends a name: CRLF, a lone CR, the vertical tab, the form feed and the
    // multi-byte sequences. Surrounding spaces are trimmed, and blank lines and the header line
    // give no entry.
    const std::string output =
        "Snapshots for disk /:\n"
        "  com.apple.os.update-ABC123  \r\n"
        "com.apple.TimeMachine.2024-01-15-123456.local\x0b"
        "local-b\xe2\x80\xa8"
        "com.apple.TimeMachine.2024-03-10-023000.local\n"  // a time the zone skips
        "\n\n"
        "com.apple.TimeMachine.2024-07-01-090000.local\xc2\x85"
        "com.apple.TimeMachine.2024-07-01-090000\f"  // no ".local"
        "com.apple.TimeMachine.local\r"              // prefix and suffix overlap
        "local-a";
    // Time Machine entries come first, dated ones newest first, then the undated ones, then system
    // updates, then other local snapshots by name. So local-a comes before local-b although it is
    // listed after it. A date is given only when the name is well formed and its time exists in
    // the zone.
    const std::vector<PerformanceSnapshot> expected = {
        {"com.apple.TimeMachine.2024-07-01-090000.local", Kind::timeMachine,
         test::localTime(2024, 7, 1, 9, 0, 0)},
        {"com.apple.TimeMachine.2024-01-15-123456.local", Kind::timeMachine,
         test::localTime(2024, 1, 15, 12, 34, 56)},
        {"com.apple.TimeMachine.2024-03-10-023000.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-07-01-090000", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.local", Kind::timeMachine, std::nullopt},
        {"com.apple.os.update-ABC123", Kind::systemUpdate, std::nullopt},
        {"local-a", Kind::local, std::nullopt},
        {"local-b", Kind::local, std::nullopt},
    };
    EXPECT_EQ(parseSnapshots(output), expected);
    EXPECT_TRUE(parseSnapshots("Snapshots for disk /:\n").empty());
}

// A timestamp comes back only for the Time Machine kind with the exact prefix, the digit groups,
// the ".local" suffix and a real local time. The repeated November hour passes. The skipped March
// time, month 13, April 31, a wrong digit count and appended shell text do not.
TEST_F(SnapshotListingTest, OnlyAStrictExistingTimestampIsVerifiedForDeletion) {
    const struct {
        std::string identifier;
        Kind kind;
        std::optional<std::string> timestamp;
    } cases[] = {
        {"com.apple.TimeMachine.2024-01-15-123456.local", Kind::timeMachine, "2024-01-15-123456"},
        {"com.apple.TimeMachine.2024-11-03-013000.local", Kind::timeMachine, "2024-11-03-013000"},
        {"com.apple.TimeMachine.2024-01-15-123456.local", Kind::local, std::nullopt},
        {"com.apple.TimeMachine.2024-01-15-123456", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-03-10-023000.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-13-15-123456.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-04-31-123456.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-01-15-12345a.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-01-1-5123456.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-01-15-12345.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-01-15-1234567.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.2024-01-15-123456 ; rm -rf.local", Kind::timeMachine, std::nullopt},
        {"com.apple.TimeMachine.local", Kind::timeMachine, std::nullopt},
        {"com.apple.os.update-2024-01-15-123456.local", Kind::systemUpdate, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verifiedSnapshotTimestamp({c.identifier, c.kind, std::nullopt}), c.timestamp)
            << c.identifier << " " << rawValue(c.kind);
    }
}

TEST_F(SnapshotListingTest, TimestampsAreReadInTheCurrentZone) {
    EXPECT_EQ(parseSnapshotTimestamp("2024-01-15-123456"),
              test::localTime(2024, 1, 15, 12, 34, 56));
    // The same instant as a fixed count of seconds, so a wrong zone fails here even where
    // test::localTime and the parser agree.
    EXPECT_EQ(parseSnapshotTimestamp("2024-01-15-123456"),
              Date{} + std::chrono::seconds(1705340096));
    EXPECT_EQ(parseSnapshotTimestamp("2024-03-10-023000"), std::nullopt);
    EXPECT_EQ(parseSnapshotTimestamp("2024-02-30-000000"), std::nullopt);
    // Leading whitespace is rejected, not trimmed.
    EXPECT_EQ(parseSnapshotTimestamp(" 2024-01-15-123456"), std::nullopt);
}

}  // namespace
}  // namespace sorvane
