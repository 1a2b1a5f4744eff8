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

namespace sorvane {
namespace {

// The window writes byte counts in the language it shows; everything else, the command line
// among it, keeps English.
TEST(ByteCountTest, LanguagesWriteTheirOwnUnitsSeparatorsAndPluralsOfBytes) {
    struct Case {
        const char* language;
        int64_t bytes;
        const char* text;
    } cases[] = {
        {"fr", 0, "Zéro Ko"},
        {"fr", 1, "1 octet"},
        {"fr", 2, "2 octets"},
        {"fr", 1'500'000, "1,5 Mo"},
        {"fr", -2'000, "-2 Ko"},
        {"pt-BR", 1'230'000'000, "1,23 GB"},
        // Polish, Russian and Ukrainian: one, few (2-4 but 12-14) and many.
        {"pl", 1, "1 bajt"},
        {"pl", 22, "22 bajty"},
        {"pl", 12, "12 bajtów"},
        {"pl", 5, "5 bajtów"},
        {"ru", 21, "21 байт"},
        {"ru", 3, "3 байта"},
        {"ru", 1'230'000'000, "1,23 ГБ"},
        {"uk", 14, "14 байтів"},
        {"ja", 999, "999 バイト"},
        {"ar", 1'500'000, "1.5 م.ب"},
        {"zh-Hans", 2, "2 字节"},
        {"zh-Hant", 2, "2 位元組"},
        {"zh-TW", 0, "零 KB"},
        // A language without texts of its own, and none at all, write English.
        {"de", 1'500'000, "1.5 MB"},
        {"", 1, "1 byte"},
        {"en", 0, "Zero KB"},
    };
    for (const auto& c : cases) {
        setByteCountLanguage(c.language);
        EXPECT_EQ(formatByteCount(c.bytes), c.text) << c.language << " " << c.bytes;
    }
    setByteCountLanguage("ru");
    EXPECT_EQ(formatMemoryByteCount(1536 * 1024, ByteUnit::kilobytes), "1,5 МБ");
    setByteCountLanguage("");
}

}  // namespace
}  // namespace sorvane
