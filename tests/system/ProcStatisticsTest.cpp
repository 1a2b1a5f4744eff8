#include "system/ProcStatistics.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvane {
namespace {

TEST(ProcStatisticsTest, ProcessorTicksFoldTheCpuLine) {
    const struct {
        const char* text;
        std::optional<uint64_t> busy;
        std::optional<uint64_t> total;
    } cases[] = {
        // user nice system idle iowait irq softirq steal guest guest_nice: system time takes
        // irq, softirq and steal; idle takes iowait; guest time is already inside user and nice.
        {"cpu  100 20 30 400 5 6 7 8 1000 2000\ncpu0 1 1 1 1\n", 171, 576},
        {"intr 5\ncpu 1 2 3 4\n", 6, 10},  // older kernels: later fields absent
        {"cpu0 1 2 3 4\ncpu 10 0 0 90 0 0 0 0 0 0\n", 10, 100},
        {"cpu 18446744073709551615 1 0 0\n", 0, 0},  // sums wrap
        {"cpu 1 2 3\n", std::nullopt, std::nullopt},
        {"cpu 1 2 x 4\n", std::nullopt, std::nullopt},
        {"cpu 1 2 -3 4\n", std::nullopt, std::nullopt},
        {"cpu 1 2 3 18446744073709551616\n", std::nullopt, std::nullopt},
        {"cpu0 1 2 3 4\n", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<ProcessorTicks> ticks = parseProcessorTicks(c.text);
        ASSERT_EQ(ticks.has_value(), c.busy.has_value()) << c.text;
        if (!ticks) continue;
        EXPECT_EQ(ticks->busy, *c.busy) << c.text;
        EXPECT_EQ(ticks->total, *c.total) << c.text;
    }
}

TEST(ProcStatisticsTest, MemoryInUseIsTotalLessAvailable) {
    const struct {
        const char* text;
        std::optional<int64_t> used;
    } cases[] = {
        {"MemTotal:       16000 kB\nMemFree:  1 kB\nMemAvailable:    4000 kB\n", 12000 * 1024},
        {"MemAvailable: 0 kB\nMemTotal: 1 kB", 1024},
        {"MemTotal: 16000 kB\n", std::nullopt},
        {"MemTotal: 16000 MB\nMemAvailable: 1 kB\n", std::nullopt},
        {"MemTotal: 16e3 kB\nMemAvailable: 1 kB\n", std::nullopt},
        {"MemTotal: 9007199254740992 kB\nMemAvailable: 1 kB\n", std::nullopt},  // bytes overflow
    };
    for (const auto& c : cases) EXPECT_EQ(parseMemoryInUse(c.text), c.used) << c.text;
}

}  // namespace
}  // namespace sorvane
