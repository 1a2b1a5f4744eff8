#include "viewmodel/settings/SettingsPresenter.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "state/FormatPlaceholders.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString settingsText(const char* source) { return QCoreApplication::translate("Settings", source); }

// A localized format whose "%lld" takes the number.
QString withNumber(const char* format, int64_t number) {
    return QString::fromStdString(
        fillPlaceholders(settingsText(format).toStdString(), {std::to_string(number)}));
}

}  // namespace

std::array<SettingsTab, 4> settingsTabs() {
    return {{{settingsText(QT_TRANSLATE_NOOP("Settings", "General")), "gear"},
             {settingsText(QT_TRANSLATE_NOOP("Settings", "Cleaning")), "trash"},
             {settingsText(QT_TRANSLATE_NOOP("Settings", "Schedule")), "clock"},
             {settingsText(QT_TRANSLATE_NOOP("Settings", "About")), "info.circle"}}};
}

const std::array<SearchSensitivity, 3>& allSearchSensitivities() {
    static constexpr std::array<SearchSensitivity, 3> all = {
        SearchSensitivity::strict, SearchSensitivity::enhanced, SearchSensitivity::deep};
    return all;
}

QString sensitivityTitle(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return settingsText(QT_TRANSLATE_NOOP("Settings", "Strict"));
        case SearchSensitivity::enhanced:
            return settingsText(QT_TRANSLATE_NOOP("Settings", "Enhanced"));
        case SearchSensitivity::deep:
            return settingsText(QT_TRANSLATE_NOOP("Settings", "Deep"));
    }
    return {};
}

QString sensitivityDescription(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return settingsText(QT_TRANSLATE_NOOP(
                "Settings", "Exact bundle ID and name matches only. Safest option."));
        case SearchSensitivity::enhanced:
            return settingsText(QT_TRANSLATE_NOOP(
                "Settings", "Includes partial name matching and bundle ID components."));
        case SearchSensitivity::deep:
            return settingsText(QT_TRANSLATE_NOOP(
                "Settings", "Includes company name, entitlements, and team identifier matching."));
    }
    return {};
}

QString languageTitle(AppLanguage language) {
    return QCoreApplication::translate("Settings", language.displayName().c_str());
}

QString scheduleIntervalLabel(ScheduleInterval interval) {
    return QCoreApplication::translate("Settings", rawValue(interval).c_str());
}

GeneralSettingsTexts generalSettingsTexts() {
    return {
        .startupSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Startup")),
        .launchAtLogin = settingsText(QT_TRANSLATE_NOOP("Settings", "Launch Velvoro at login")),
        .appScanningSection = settingsText(QT_TRANSLATE_NOOP("Settings", "App Scanning")),
        .sensitivityTitle = settingsText(QT_TRANSLATE_NOOP("Settings", "Search sensitivity")),
        .languageSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Language")),
        .languageTitle = settingsText(QT_TRANSLATE_NOOP("Settings", "Language")),
        .relaunchCaption = settingsText(
            QT_TRANSLATE_NOOP("Settings", "Restart Velvoro to apply the selected language.")),
        .relaunchButton = settingsText(QT_TRANSLATE_NOOP("Settings", "Relaunch Now")),
        .systemMonitorSection = settingsText(QT_TRANSLATE_NOOP("Settings", "System Monitor")),
        .menuBarMonitor =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Show system monitor in menu bar")),
        .menuBarMonitorCaption = settingsText(
            QT_TRANSLATE_NOOP("Settings",
                              "Live CPU, memory, and disk meters in the menu bar. Velvoro "
                              "keeps running in the background while this is on.")),
        .soundSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Sound")),
        .soundEffects = settingsText(QT_TRANSLATE_NOOP("Settings", "Play sound effects")),
        .safetySection = settingsText(QT_TRANSLATE_NOOP("Settings", "Safety")),
        .confirmBeforeDelete =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Confirm before deleting files")),
    };
}

CleaningSettingsTexts cleaningSettingsTexts() {
    return {
        .fileDiscoverySection = settingsText(QT_TRANSLATE_NOOP("Settings", "File Discovery")),
        .skipHiddenFiles =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Skip hidden files during scan")),
        .largeFilesSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Large Files")),
        .excludedFoldersSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Excluded Folders")),
        .excludedFoldersCaption = settingsText(
            QT_TRANSLATE_NOOP("Settings",
                              "Files inside these folders are skipped from the Large & "
                              "Old Files scan (Downloads, Documents, Desktop).")),
        .removeFromExclusions =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Remove from exclusions")),
        .addFolder = settingsText(QT_TRANSLATE_NOOP("Settings", "Add Folder…")),
        .cleanupExclusionsSection =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Cleanup Exclusions")),
        .cleanupExclusionsCaption = settingsText(QT_TRANSLATE_NOOP(
            "Settings",
            "Excluded paths and folders containing them stay out of manual and scheduled "
            "cleanup. Right-click a cleanup result to exclude it.")),
        .noExcludedPaths = settingsText(QT_TRANSLATE_NOOP("Settings", "No excluded paths")),
        .remove = settingsText(QT_TRANSLATE_NOOP("Settings", "Remove")),
        .orphanFinderSection = settingsText(QT_TRANSLATE_NOOP("Settings", "Orphan Finder")),
        .forgetIgnored = settingsText(QT_TRANSLATE_NOOP("Settings", "Forget Ignored")),
        .ignoredCaption = settingsText(
            QT_TRANSLATE_NOOP("Settings", "Ignored files won't appear in future orphan scans.")),
        .increaseThreshold = settingsText(QT_TRANSLATE_NOOP("Settings", "Increase minimum size")),
        .decreaseThreshold = settingsText(QT_TRANSLATE_NOOP("Settings", "Decrease minimum size")),
        .increaseMonths = settingsText(QT_TRANSLATE_NOOP("Settings", "Increase file age")),
        .decreaseMonths = settingsText(QT_TRANSLATE_NOOP("Settings", "Decrease file age")),
    };
}

ScheduleSettingsTexts scheduleSettingsTexts() {
    return {
        .automaticScanningSection =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Automatic Scanning")),
        .enableScheduling =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Enable scheduled scanning")),
        .scanInterval = settingsText(QT_TRANSLATE_NOOP("Settings", "Scan interval")),
        .autoClean = settingsText(QT_TRANSLATE_NOOP("Settings", "Auto-clean after scan")),
        .notifyOnCompletion = settingsText(QT_TRANSLATE_NOOP("Settings", "Notify on completion")),
        .lastRun = settingsText(QT_TRANSLATE_NOOP("Settings", "Last run")),
    };
}

AboutPresentation presentAbout(std::string_view version) {
    const std::string shown = version.empty() ? std::string("1.0") : std::string(version);
    return {
        // The product's name is shown as it is.
        .name = QStringLiteral("Velvoro"),
        .version = QString::fromStdString(fillPlaceholders(
            settingsText(QT_TRANSLATE_NOOP("Settings", "Version %@")).toStdString(), {shown})),
        .description =
            settingsText(QT_TRANSLATE_NOOP("Settings", "Free, open-source macOS app manager.")),
    };
}

int64_t StepperRange::clamped(int64_t value) const { return std::clamp(value, minimum, maximum); }

int64_t StepperRange::stepped(int64_t value, int direction) const {
    return clamped(saturatingAdd(clamped(value), direction < 0 ? -step : step));
}

QString largeFileThresholdLabel(int64_t megabytes) {
    return withNumber(QT_TRANSLATE_NOOP("Settings", "Minimum size: %lld MB"), megabytes);
}

QString oldFileMonthsLabel(int64_t months) {
    return withNumber(QT_TRANSLATE_NOOP("Settings", "Files older than: %lld months"), months);
}

QString ignoredOrphansLabel(int64_t count) {
    return withNumber(QT_TRANSLATE_NOOP("Settings", "Ignored orphans: %lld"), count);
}

QString displayPath(std::string_view path, std::string_view home) {
    return displayText(abbreviatingWithTilde(path, home));
}

}  // namespace sorvane
