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

}  // namespace
}  // namespace sorvane
