/*
 * Builds the Settings window's fixed localized texts and the small derived values its tabs show:
 * tab titles with symbols, sensitivity titles and descriptions, stepper labels, the About texts,
 * and paths with the home folder as "~". Every text is looked up through areaText in the
 * "Settings" area, and numbers reach localized formats as decimal strings through fillText.
 * StepperRange supplies the clamping and stepping that the Cleaning tab's steppers use.
 */
#include "viewmodel/settings/SettingsPresenter.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// A localized format whose "%lld" takes the number.
QString withNumber(const QString& format, int64_t number) {
    // The number becomes its decimal text first; for example, 250 fills "Minimum size: %lld MB" as
    // "Minimum size: 250 MB".
    return fillText(format, {std::to_string(number)});
}

}  // namespace

std::array<SettingsTab, 4> settingsTabs() {
    // Four tabs in a fixed order, each a localized title paired with a symbol name.
    return {{{areaText("Settings", "General"), "gear"},
             {areaText("Settings", "Cleaning"), "trash"},
             {areaText("Settings", "Schedule"), "clock"},
             {areaText("Settings", "About"), "info.circle"}}};
}

const std::array<SearchSensitivity, 3>& allSearchSensitivities() {
    static constexpr std::array<SearchSensitivity, 3> all = {
        SearchSensitivity::strict, SearchSensitivity::enhanced, SearchSensitivity::deep};
    return all;
}

QString sensitivityTitle(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return areaText("Settings", "Strict");
        case SearchSensitivity::enhanced:
            return areaText("Settings", "Enhanced");
        case SearchSensitivity::deep:
            return areaText("Settings", "Deep");
    }
    // Reached only for a value outside the enumerators, and it yields an empty text.
    return {};
}

QString sensitivityDescription(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return areaText("Settings", "Exact bundle ID and name matches only. Safest option.");
        case SearchSensitivity::enhanced:
            return areaText("Settings", "Includes partial name matching and bundle ID components.");
        case SearchSensitivity::deep:
            return areaText("Settings",
                            "Includes company name, entitlements, and team identifier matching.");
    }
    return {};
}

QString languageTitle(AppLanguage language) {
    // The language's display name serves as the text key in the "Settings" area.
    return areaText("Settings", language.displayName().c_str());
}

QString scheduleIntervalLabel(ScheduleInterval interval) {
    // The interval's raw value serves as the text key.
    return areaText("Settings", rawValue(interval).c_str());
}

GeneralSettingsTexts generalSettingsTexts() {
    // Designated initializers must follow the struct's field order, so a misplaced one fails to
    // compile rather than swapping two texts.
    return {
        .startupSection = areaText("Settings", "Startup"),
        .launchAtLogin = areaText("Settings", "Launch Velvoro at login"),
        .appScanningSection = areaText("Settings", "App Scanning"),
        .sensitivityTitle = areaText("Settings", "Search sensitivity"),
        .languageSection = areaText("Settings", "Language"),
        .languageTitle = areaText("Settings", "Language"),
        .relaunchCaption = areaText("Settings", "Restart Velvoro to apply the selected language."),
        .relaunchButton = areaText("Settings", "Relaunch Now"),
        .systemMonitorSection = areaText("Settings", "System Monitor"),
        .menuBarMonitor = areaText("Settings", "Show system monitor in menu bar"),
        .menuBarMonitorCaption =
            areaText("Settings",
                     "Live CPU, memory, and disk meters in the menu bar. Velvoro "
                     "keeps running in the background while this is on."),
        .soundSection = areaText("Settings", "Sound"),
        .soundEffects = areaText("Settings", "Play sound effects"),
        .safetySection = areaText("Settings", "Safety"),
        .confirmBeforeDelete = areaText("Settings", "Confirm before deleting files"),
    };
}

CleaningSettingsTexts cleaningSettingsTexts() {
    return {
        .fileDiscoverySection = areaText("Settings", "File Discovery"),
        .skipHiddenFiles = areaText("Settings", "Skip hidden files during scan"),
        .largeFilesSection = areaText("Settings", "Large Files"),
        .excludedFoldersSection = areaText("Settings", "Excluded Folders"),
        .excludedFoldersCaption =
            areaText("Settings",
                     "Files inside these folders are skipped from the Large & "
                     "Old Files scan (Downloads, Documents, Desktop)."),
        .removeFromExclusions = areaText("Settings", "Remove from exclusions"),
        .addFolder = areaText("Settings", "Add Folder…"),
        .cleanupExclusionsSection = areaText("Settings", "Cleanup Exclusions"),
        .cleanupExclusionsCaption =
            areaText("Settings",
                     "Excluded paths and folders containing them stay out of manual and scheduled "
                     "cleanup. Right-click a cleanup result to exclude it."),
        .noExcludedPaths = areaText("Settings", "No excluded paths"),
        .remove = areaText("Settings", "Remove"),
        .orphanFinderSection = areaText("Settings", "Orphan Finder"),
        .forgetIgnored = areaText("Settings", "Forget Ignored"),
        .ignoredCaption =
            areaText("Settings", "Ignored files won't appear in future orphan scans."),
        .increaseThreshold = areaText("Settings", "Increase minimum size"),
        .decreaseThreshold = areaText("Settings", "Decrease minimum size"),
        .increaseMonths = areaText("Settings", "Increase file age"),
        .decreaseMonths = areaText("Settings", "Decrease file age"),
    };
}

ScheduleSettingsTexts scheduleSettingsTexts() {
    return {
        .automaticScanningSection = areaText("Settings", "Automatic Scanning"),
        .enableScheduling = areaText("Settings", "Enable scheduled scanning"),
        .scanInterval = areaText("Settings", "Scan interval"),
        .autoClean = areaText("Settings", "Auto-clean after scan"),
        .notifyOnCompletion = areaText("Settings", "Notify on completion"),
        .lastRun = areaText("Settings", "Last run"),
    };
}

AboutPresentation presentAbout(std::string_view version) {
    // An empty version shows as "1.0"; any other version is shown unchanged in "Version %@".
    const std::string shown = version.empty() ? std::string("1.0") : std::string(version);
    return {
        // The product's name is shown as it is.
        .name = QStringLiteral("Velvoro"),
        .version = fillText(areaText("Settings", "Version %@"), {shown}),
        .description = areaText("Settings", "Free, open-source macOS app manager."),
    };
}

// Relies on minimum not exceeding maximum, as std::clamp requires.
int64_t StepperRange::clamped(int64_t value) const { return std::clamp(value, minimum, maximum); }

int64_t StepperRange::stepped(int64_t value, int direction) const {
    // Clamps both before and after the step, and the saturating add guards the step at the limits
    // of int64_t. With minimum 0, maximum 100 and step 10, stepping 95 up gives 105, which clamps
    // to 100. A stored 250 stepped down clamps to 100 first and then gives 90.
    return clamped(saturatingAdd(clamped(value), direction < 0 ? -step : step));
}

// The label's unit is MB, so the threshold is counted in megabytes.
QString largeFileThresholdLabel(int64_t megabytes) {
    return withNumber(areaText("Settings", "Minimum size: %lld MB"), megabytes);
}

QString oldFileMonthsLabel(int64_t months) {
    return withNumber(areaText("Settings", "Files older than: %lld months"), months);
}

QString ignoredOrphansLabel(int64_t count) {
    return withNumber(areaText("Settings", "Ignored orphans: %lld"), count);
}

QString displayPath(std::string_view path, std::string_view home) {
    // Abbreviates the home folder to "~" first and then escapes the result for display, so a
    // control character in a path cannot break the row.
    return displayText(abbreviatingWithTilde(path, home));
}

}  // namespace sorvane
