#include "viewmodel/settings/SettingsPresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

#include "platform/Saturating.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {
namespace {

QString settingsText(const char* source) { return QCoreApplication::translate("Settings", source); }

// A localized format whose "%lld" takes the number.
QString withNumber(const char* format, int64_t number) {
    return QString::fromStdString(
        fillPlaceholders(settingsText(format).toStdString(), {std::to_string(number)}));
}

QString escaped(char32_t code) {
    switch (code) {
        case U'\t':
            return QStringLiteral("\\t");
        case U'\n':
            return QStringLiteral("\\n");
        case U'\r':
            return QStringLiteral("\\r");
        default:
            break;
    }
    if (code <= 0xff) return QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
    if (code <= 0xffff) return QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'));
}

}  // namespace

std::array<SettingsTab, 4> settingsTabs() {
    return {{{settingsText("General"), "gear"},
             {settingsText("Cleaning"), "trash"},
             {settingsText("Schedule"), "clock"},
             {settingsText("About"), "info.circle"}}};
}

const std::array<SearchSensitivity, 3>& allSearchSensitivities() {
    static constexpr std::array<SearchSensitivity, 3> all = {
        SearchSensitivity::strict, SearchSensitivity::enhanced, SearchSensitivity::deep};
    return all;
}

QString sensitivityTitle(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return settingsText("Strict");
        case SearchSensitivity::enhanced:
            return settingsText("Enhanced");
        case SearchSensitivity::deep:
            return settingsText("Deep");
    }
    return {};
}

QString sensitivityDescription(SearchSensitivity sensitivity) {
    switch (sensitivity) {
        case SearchSensitivity::strict:
            return settingsText("Exact bundle ID and name matches only. Safest option.");
        case SearchSensitivity::enhanced:
            return settingsText("Includes partial name matching and bundle ID components.");
        case SearchSensitivity::deep:
            return settingsText(
                "Includes company name, entitlements, and team identifier matching.");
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
        .startupSection = settingsText("Startup"),
        .launchAtLogin = settingsText("Launch Velvoro at login"),
        .appScanningSection = settingsText("App Scanning"),
        .sensitivityTitle = settingsText("Search sensitivity"),
        .languageSection = settingsText("Language"),
        .languageTitle = settingsText("Language"),
        .relaunchCaption = settingsText("Restart Velvoro to apply the selected language."),
        .relaunchButton = settingsText("Relaunch Now"),
        .systemMonitorSection = settingsText("System Monitor"),
        .menuBarMonitor = settingsText("Show system monitor in menu bar"),
        .menuBarMonitorCaption =
            settingsText("Live CPU, memory, and disk meters in the menu bar. Velvoro "
                         "keeps running in the background while this is on."),
        .soundSection = settingsText("Sound"),
        .soundEffects = settingsText("Play sound effects"),
        .safetySection = settingsText("Safety"),
        .confirmBeforeDelete = settingsText("Confirm before deleting files"),
    };
}

CleaningSettingsTexts cleaningSettingsTexts() {
    return {
        .fileDiscoverySection = settingsText("File Discovery"),
        .skipHiddenFiles = settingsText("Skip hidden files during scan"),
        .largeFilesSection = settingsText("Large Files"),
        .excludedFoldersSection = settingsText("Excluded Folders"),
        .excludedFoldersCaption =
            settingsText("Files inside these folders are skipped from the Large & "
                         "Old Files scan (Downloads, Documents, Desktop)."),
        .removeFromExclusions = settingsText("Remove from exclusions"),
        .addFolder = settingsText("Add Folder…"),
        .cleanupExclusionsSection = settingsText("Cleanup Exclusions"),
        .cleanupExclusionsCaption = settingsText(
            "Excluded paths and folders containing them stay out of manual and scheduled "
            "cleanup. Right-click a cleanup result to exclude it."),
        .noExcludedPaths = settingsText("No excluded paths"),
        .remove = settingsText("Remove"),
        .orphanFinderSection = settingsText("Orphan Finder"),
        .forgetIgnored = settingsText("Forget Ignored"),
        .ignoredCaption = settingsText("Ignored files won't appear in future orphan scans."),
        .increaseThreshold = settingsText("Increase minimum size"),
        .decreaseThreshold = settingsText("Decrease minimum size"),
        .increaseMonths = settingsText("Increase file age"),
        .decreaseMonths = settingsText("Decrease file age"),
    };
}

ScheduleSettingsTexts scheduleSettingsTexts() {
    return {
        .automaticScanningSection = settingsText("Automatic Scanning"),
        .enableScheduling = settingsText("Enable scheduled scanning"),
        .scanInterval = settingsText("Scan interval"),
        .autoClean = settingsText("Auto-clean after scan"),
        .notifyOnCompletion = settingsText("Notify on completion"),
        .lastRun = settingsText("Last run"),
    };
}

AboutPresentation presentAbout(std::string_view version) {
    const std::string shown = version.empty() ? std::string("1.0") : std::string(version);
    return {
        // The product's name is shown as it is.
        .name = QStringLiteral("Velvoro"),
        .version = QString::fromStdString(
            fillPlaceholders(settingsText("Version %@").toStdString(), {shown})),
        .description = settingsText("Free, open-source macOS app manager."),
    };
}

int64_t StepperRange::clamped(int64_t value) const { return std::clamp(value, minimum, maximum); }

int64_t StepperRange::stepped(int64_t value, int direction) const {
    return clamped(saturatingAdd(clamped(value), direction < 0 ? -step : step));
}

QString largeFileThresholdLabel(int64_t megabytes) {
    return withNumber("Minimum size: %lld MB", megabytes);
}

QString oldFileMonthsLabel(int64_t months) {
    return withNumber("Files older than: %lld months", months);
}

QString ignoredOrphansLabel(int64_t count) { return withNumber("Ignored orphans: %lld", count); }

QString displayPath(std::string_view path, std::string_view home) {
    std::string_view rest = path;
    QString shown;
    if (!home.empty() && home != "/" && path.starts_with(home) &&
        (path.size() == home.size() || path[home.size()] == '/')) {
        shown = QStringLiteral("~");
        rest = path.substr(home.size());
    }
    const QString decoded =
        QFile::decodeName(QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));
    for (char32_t code : decoded.toUcs4()) {
        const QChar::Category category = QChar::category(code);
        const bool joiner = code == 0x200c || code == 0x200d;
        if (category == QChar::Other_Control || (category == QChar::Other_Format && !joiner)) {
            shown += escaped(code);
        } else {
            shown += QString::fromUcs4(&code, 1);
        }
    }
    return shown;
}

}  // namespace sorvane
