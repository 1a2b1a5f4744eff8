#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/ScheduleConfig.h"
#include "state/AppLanguage.h"
#include "uninstall/AppPathFinder.h"

namespace sorvane {

// The Settings window's texts and rules that need no state: the tab table, each tab's labels, the
// formats with their values, the steppers' ranges and the paths as a person reads them.

// One tab of the window: its title and the name of its symbol.
struct SettingsTab {
    QString title;
    std::string_view symbol;
};
// "General", "Cleaning", "Schedule", "About", in this order.
std::array<SettingsTab, 4> settingsTabs();

using SearchSensitivity = AppPathFinder::Sensitivity;
// The three sensitivities, in their order: strict, enhanced, deep. Each is stored as its raw
// value (rawValue(), "Strict", "Enhanced", "Deep"), which is also its title.
const std::array<SearchSensitivity, 3>& allSearchSensitivities();
QString sensitivityTitle(SearchSensitivity sensitivity);
QString sensitivityDescription(SearchSensitivity sensitivity);

// The language's display name, as the pop-up menu lists it.
QString languageTitle(AppLanguage language);
// The interval's label, as the pop-up menu lists it.
QString scheduleIntervalLabel(ScheduleInterval interval);

// The General tab's fixed texts.
struct GeneralSettingsTexts {
    QString startupSection;
    QString launchAtLogin;
    QString appScanningSection;
    QString sensitivityTitle;
    QString languageSection;
    QString languageTitle;
    QString relaunchCaption;
    QString relaunchButton;
    QString systemMonitorSection;
    QString menuBarMonitor;
    QString menuBarMonitorCaption;
    QString soundSection;
    QString soundEffects;
    QString safetySection;
    QString confirmBeforeDelete;
};
GeneralSettingsTexts generalSettingsTexts();

struct CleaningSettingsTexts {
    QString fileDiscoverySection;
    QString skipHiddenFiles;
    QString largeFilesSection;
    QString excludedFoldersSection;
    QString excludedFoldersCaption;
    QString removeFromExclusions;
    QString addFolder;
    QString cleanupExclusionsSection;
    QString cleanupExclusionsCaption;
    QString noExcludedPaths;
    QString remove;
    QString orphanFinderSection;
    QString forgetIgnored;
    QString ignoredCaption;
    // Names of the steppers' arrows for assistive technology.
    QString increaseThreshold;
    QString decreaseThreshold;
    QString increaseMonths;
    QString decreaseMonths;
};
CleaningSettingsTexts cleaningSettingsTexts();

struct ScheduleSettingsTexts {
    QString automaticScanningSection;
    QString enableScheduling;
    QString scanInterval;
    QString autoClean;
    QString notifyOnCompletion;
    QString lastRun;
};
ScheduleSettingsTexts scheduleSettingsTexts();

// The About tab: the product's name, "Version <version>" ("1.0" when the version is empty) and
// its line of description.
struct AboutPresentation {
    QString name;
    QString version;
    QString description;
};
AboutPresentation presentAbout(std::string_view version);

// A stepper: each click moves the value by `step`, never past `minimum` or `maximum`.
struct StepperRange {
    int64_t minimum;
    int64_t maximum;
    int64_t step;

    // A stored value as the stepper shows it: within the range.
    int64_t clamped(int64_t value) const;
    // One click up (`direction` 1) or down (-1) from the shown value.
    int64_t stepped(int64_t value, int direction) const;
};
inline constexpr StepperRange kLargeFileThresholdRange{10, 1000, 10};
inline constexpr StepperRange kOldFileMonthsRange{1, 60, 1};

// "Minimum size: <n> MB", "Files older than: <n> months", "Ignored orphans: <n>".
QString largeFileThresholdLabel(int64_t megabytes);
QString oldFileMonthsLabel(int64_t months);
QString ignoredOrphansLabel(int64_t count);

// A path as the window shows it: the home folder written "~", the rest through displayText.
QString displayPath(std::string_view path, std::string_view home);

}  // namespace sorvane
