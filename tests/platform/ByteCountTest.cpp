#include "platform/ByteCount.h"

#include <gtest/gtest.h>

#include <limits>

namespace sorvane {
namespace {

TEST(ByteCountTest, FileStyleTable) {
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {2, "2 bytes"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1499, "1 KB"},
        {1500, "2 KB"},
        {999499, "999 KB"},
        {999500, "1 MB"},
        {999999, "1 MB"},
        {1000000, "1 MB"},
        {1500000, "1.5 MB"},
        {1234567, "1.2 MB"},
        {999950000, "1 GB"},
        {1234567890, "1.23 GB"},
        {1000000000000, "1 TB"},
        {-2000, "-2 KB"},
        {-1, "-1 byte"},
        {std::numeric_limits<int64_t>::max(), "9.22 EB"},
        {std::numeric_limits<int64_t>::min(), "-9.22 EB"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatByteCount(c.bytes), c.text) << c.bytes;
}

TEST(ByteCountTest, MemoryStyleTable) {
    constexpr int64_t KiB = 1024, MiB = 1024 * KiB, GiB = 1024 * MiB;
    constexpr ByteUnit MB = ByteUnit::megabytes, GB = ByteUnit::gigabytes;
    struct Case {
        int64_t bytes;
        ByteUnit smallest;
        ByteUnit largest;
        const char* text;
    } cases[] = {
        {0, MB, GB, "Zero KB"},
        {1000, ByteUnit::bytes, ByteUnit::exabytes, "1000 bytes"},
        {1024, ByteUnit::bytes, ByteUnit::exabytes, "1 KB"},
        {8 * GiB, MB, GB, "8 GB"},
        {16 * GiB, MB, GB, "16 GB"},
        {12 * GiB + GiB / 2, MB, GB, "12.5 GB"},
        {GiB / 2, MB, GB, "512 MB"},
        {MiB + MiB / 4, MB, GB, "1.3 MB"},
        // Below the smallest unit: a fraction of it.
        {KiB * 512, MB, GB, "0.5 MB"},
        {500, MB, GB, "0 MB"},
        // Rounding up to 1024 of a unit moves to the next one.
        {GiB - 1, MB, GB, "1 GB"},
        // Beyond the largest unit: a larger number of it.
        {2048 * GiB, MB, GB, "2048 GB"},
        {-3 * GiB, MB, GB, "-3 GB"},
        {std::numeric_limits<int64_t>::max(), MB, GB, "8589934592 GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMemoryByteCount(c.bytes, c.smallest, c.largest), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace sorvane
