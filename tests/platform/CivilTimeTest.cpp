#include "platform/CivilTime.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(CivilTimeTest, ReadsTextLaidOutAsTheLayout) {
    const struct {
        const char* text;
        const char* layout;
        std::optional<CivilTime> expected;
    } cases[] = {
        {"2024-01-15-123456", "YYYY-MM-DD-hhmmss", CivilTime{2024, 1, 15, 12, 34, 56}},
        {"2024-02-29-000000", "YYYY-MM-DD-hhmmss", CivilTime{2024, 2, 29, 0, 0, 0}},
        {"23:59", "hh:mm", CivilTime{2000, 1, 1, 23, 59, 0}},  // other fields keep defaults
        {"2023-02-29-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-04-31-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-00-10-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-240000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-126000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-123460", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-12345", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-1234567", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024/01/15-123456", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-12345a", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"+024-01-15-123456", "YYYY-MM-DD-hhmmss", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseCivilTime(c.text, c.layout), c.expected) << c.text;
}

TEST(CivilTimeTest, UtcMoment) {
    EXPECT_EQ(dateFromUtc({2024, 5, 1, 10, 20, 30}), Date{} + std::chrono::seconds(1714558830));
}

}  // namespace
}  // namespace sorvane
