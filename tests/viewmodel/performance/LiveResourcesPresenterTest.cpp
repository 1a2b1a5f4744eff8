#include "viewmodel/performance/LiveResourcesPresenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sorvane {
namespace {

constexpr int64_t kMiB = int64_t{1} << 20;
constexpr int64_t kPresenterGiB = int64_t{1} << 30;

TEST(LiveResourcesPresenterTest, ProcessorMeter) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double cpuUsage;
        const char* text;
        double fill;
    } cases[] = {
        {0, "0%", 0},
        {1, "100%", 1},
        {0.125, "13%", 0.125},  // a half rounds away from zero
        {0.5049, "50%", 0.5049},
        {nan, "0%", 0},
        // The text is not clamped; the bar is.
        {1.5, "150%", 1},
        {-0.2, "-20%", 0},
        {-0.004, "0%", 0},
    };
    for (const auto& c : cases) {
        const MeterPresentation meter = presentLiveResources({.cpuUsage = c.cpuUsage}).processor;
        EXPECT_EQ(meter.title, QStringLiteral("CPU"));
        EXPECT_EQ(meter.detail.text, QString::fromUtf8(c.text)) << c.cpuUsage;
        EXPECT_DOUBLE_EQ(meter.fill, c.fill) << c.cpuUsage;
    }
}

TEST(LiveResourcesPresenterTest, MemoryMeter) {
    // The fraction is the monitor's; the bar clamps it.
    const struct {
        int64_t used;
        int64_t total;
        double fraction;
        const char* text;
        double fill;
    } cases[] = {
        {8 * kPresenterGiB, 16 * kPresenterGiB, 0.5, "8 GB of 16 GB", 0.5},
        {512 * kMiB, kPresenterGiB, 0.5, "512 MB of 1 GB", 0.5},
        {6 * kPresenterGiB + 300 * kMiB, 16 * kPresenterGiB, 0.393, "6.29 GB of 16 GB", 0.393},
        // No total: an empty bar, both counts still written.
        {4 * kPresenterGiB, 0, 0, "4 GB of Zero KB", 0},
        {0, 0, 0, "Zero KB of Zero KB", 0},
        // More in use than there is: a full bar.
        {20 * kPresenterGiB, 16 * kPresenterGiB, 1.25, "20 GB of 16 GB", 1},
        // Never in terabytes.
        {kPresenterGiB, 2048 * kPresenterGiB, 1.0 / 2048, "1 GB of 2048 GB", 1.0 / 2048},
    };
    for (const auto& c : cases) {
        const MeterPresentation meter =
            presentLiveResources(
                {.memoryUsed = c.used, .memoryTotal = c.total, .memoryFraction = c.fraction})
                .memory;
        EXPECT_EQ(meter.title, QStringLiteral("Memory pressure use"));
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(meter.detail.text, text) << c.used << " of " << c.total;
        // The two sizes are its values, whatever their units are written in.
        const auto of = static_cast<size_t>(text.indexOf(QStringLiteral(" of ")));
        EXPECT_EQ(meter.detail.values,
                  (std::vector<InsertedValue>{{0, of}, {of + 4, text.size() - of - 4}}))
            << c.used << " of " << c.total;
        EXPECT_DOUBLE_EQ(meter.fill, c.fill) << c.used << " of " << c.total;
    }
}

}  // namespace
}  // namespace sorvane
