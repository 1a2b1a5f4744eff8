/*
 * Checks the settings presenter's free functions, which turn settings values into the text, order
 * and ranges that the tabs show. Each function is called directly, with no view model or services.
 * The table-driven loops pair inputs with expected outputs and label any failure with its input.
 */
#include "viewmodel/settings/SettingsPresenter.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace sorvane {
namespace {

TEST(SettingsPresenterTest, TabsSensitivitiesAndIntervalsInTheirOrder) {
    const auto tabs = settingsTabs();
    const char* titles[] = {"General", "Cleaning", "Schedule", "About"};
    const char* symbols[] = {"gear", "trash", "clock", "info.circle"};
    // Title and symbol are checked pairwise by position, which fixes the tab order.
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].title, QString::fromUtf8(titles[i]));
        EXPECT_EQ(tabs[i].symbol, symbols[i]);
    }

    const struct {
        const char* raw;
        const char* description;
    } sensitivities[] = {
        {"Strict", "Exact bundle ID and name matches only. Safest option."},
        {"Enhanced", "Includes partial name matching and bundle ID components."},
        {"Deep", "Includes company name, entitlements, and team identifier matching."},
    };
    // The order of allSearchSensitivities must match the table, Strict, Enhanced, Deep, and each
    // title equals its raw value.
    for (size_t i = 0; i < 3; ++i) {
        const SearchSensitivity sensitivity = allSearchSensitivities()[i];
        EXPECT_EQ(rawValue(sensitivity), sensitivities[i].raw);
        EXPECT_EQ(sensitivityTitle(sensitivity), QString::fromUtf8(sensitivities[i].raw));
        EXPECT_EQ(sensitivityDescription(sensitivity),
                  QString::fromUtf8(sensitivities[i].description));
    }

    QStringList labels;
    for (ScheduleInterval interval : allScheduleIntervals())
        labels << scheduleIntervalLabel(interval);
    EXPECT_EQ(labels, QStringList({"Every Hour", "Every 3 Hours", "Every 6 Hours", "Every 12 Hours",
                                   "Daily", "Weekly", "Every 2 Weeks", "Monthly"}));
    EXPECT_EQ(languageTitle(AppLanguage::system), QStringLiteral("System Default"));
    EXPECT_EQ(languageTitle(AppLanguage::portugueseBrazil), QStringLiteral("Portuguese (Brazil)"));
}

TEST(SettingsPresenterTest, SteppersStayWithinTheirRanges) {
    const struct {
        StepperRange range;
        int64_t value;
        int64_t shown;
        int64_t up;
        int64_t down;
    } cases[] = {
        {kLargeFileThresholdRange, 100, 100, 110, 90},
        {kLargeFileThresholdRange, 10, 10, 20, 10},
        {kLargeFileThresholdRange, 1000, 1000, 1000, 990},
        {kLargeFileThresholdRange, 995, 995, 1000, 985},
        // Stored outside the range: shown within it, and a click moves from there.
        {kLargeFileThresholdRange, 5, 10, 20, 10},
        {kLargeFileThresholdRange, 5000, 1000, 1000, 990},
        {kLargeFileThresholdRange, INT64_MAX, 1000, 1000, 990},
        {kLargeFileThresholdRange, INT64_MIN, 10, 20, 10},
        {kOldFileMonthsRange, 12, 12, 13, 11},
        {kOldFileMonthsRange, 1, 1, 2, 1},
        {kOldFileMonthsRange, 60, 60, 60, 59},
        {kOldFileMonthsRange, 0, 1, 2, 1},
    };
    // clamped maps any stored value into the range, and stepped moves from the clamped value and
    // stops at the bounds. For example, 995 up one step of 10 gives 1000, 5 down gives 10 because
    // it starts from the clamped 10, and 5000 down gives 990.
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.clamped(c.value), c.shown) << c.value;
        EXPECT_EQ(c.range.stepped(c.value, 1), c.up) << c.value;
        EXPECT_EQ(c.range.stepped(c.value, -1), c.down) << c.value;
    }
    // The labels do not pluralise: 1 gives "1 months".
    EXPECT_EQ(largeFileThresholdLabel(250), QStringLiteral("Minimum size: 250 MB"));
    EXPECT_EQ(oldFileMonthsLabel(1), QStringLiteral("Files older than: 1 months"));
    EXPECT_EQ(ignoredOrphansLabel(0), QStringLiteral("Ignored orphans: 0"));
}

TEST(SettingsPresenterTest, AboutShowsTheVersionOrOnePointZero) {
    const AboutPresentation about = presentAbout("2.0.0");
    EXPECT_EQ(about.name, QStringLiteral("Velvoro"));
    EXPECT_EQ(about.version, QStringLiteral("Version 2.0.0"));
    EXPECT_EQ(about.description, QStringLiteral("Free, open-source macOS app manager."));
    // An empty version string falls back to "Version 1.0".
    EXPECT_EQ(presentAbout("").version, QStringLiteral("Version 1.0"));
}

TEST(SettingsPresenterTest, PathsShowTheHomeAsTildeAndTheRestAsDisplayTextShowsIt) {
    const std::string home = "/home/ann";
    const struct {
        std::string path;
        const char* shown;
    } cases[] = {
        {"/home/ann", "~"},
        {"/home/ann/Music", "~/Music"},
        {"/home/anna/Music", "/home/anna/Music"},
        {"/Volumes/home/ann", "/Volumes/home/ann"},
        {"/home/ann/a\nb\xff", "~/a\\nb\\xff"},
    };
    // The home is replaced only as a whole leading path component: a longer name sharing its
    // prefix, or the home appearing later in a path, stays unchanged, and the line break and stray
    // byte come out escaped.
    for (const auto& c : cases) {
        EXPECT_EQ(displayPath(c.path, home), QString::fromUtf8(c.shown)) << c.path;
    }
    // An empty home leaves every path as given.
    EXPECT_EQ(displayPath("/home/ann/x", ""), QStringLiteral("/home/ann/x"));
}

}  // namespace
}  // namespace sorvane
