#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserDefaults.h"

namespace sorvane {

// The settings the program keeps in the user's settings store, each declared once: its key, the
// type it is read as, and the value that holds while the key is absent or holds anything else.
// Every reader goes through its setting's read(), so one stored value gives one answer wherever
// it is read; a range that one use puts on a value (the scan's lower bound, a stepper's limits)
// is applied where the value is used, not here. Removing a key (UserDefaults::remove) makes its
// setting read as the default again. Every function may run on any thread.

// A Boolean.
struct BooleanSetting {
    std::string_view key;
    bool fallback;

    bool read(const UserDefaults& defaults) const;
    void write(UserDefaults& defaults, bool value) const;
};

// A whole number: an integer, or a real without a fraction that fits 64 bits (another tool may
// write 250 as 250.0).
struct WholeNumberSetting {
    std::string_view key;
    int64_t fallback;

    int64_t read(const UserDefaults& defaults) const;
    void write(UserDefaults& defaults, int64_t value) const;
};

// A text. A choice among cases is stored as the raw value of its case; the case's type reads it.
struct TextSetting {
    std::string_view key;
    std::string_view fallback;

    std::string read(const UserDefaults& defaults) const;
    // The stored text, or none while the key is absent or holds another type: for the readers
    // whose default is not a fixed value.
    std::optional<std::string> stored(const UserDefaults& defaults) const;
    void write(UserDefaults& defaults, std::string_view value) const;
};

// A list of texts (a list holding anything else counts as absent); empty by default.
struct TextListSetting {
    std::string_view key;

    std::vector<std::string> read(const UserDefaults& defaults) const;
    // Always a whole list: an empty list is stored as one, not removed.
    void write(UserDefaults& defaults, const std::vector<std::string>& value) const;
};

// Encoded bytes whose owner decodes them; none by default.
struct DataSetting {
    std::string_view key;

    std::optional<PlistData> stored(const UserDefaults& defaults) const;
    void write(UserDefaults& defaults, PlistData value) const;
};

namespace settings {

// The large-and-old-files scan: the size in megabytes above which a file is large, the age in
// months beyond which a file of more than 10 MiB is old, the folders the scan skips and whether
// it skips hidden entries.
inline constexpr WholeNumberSetting largeFileThreshold{"settings.cleaning.largeFileThreshold", 100};
inline constexpr WholeNumberSetting oldFileMonths{"settings.cleaning.oldFileMonths", 12};
inline constexpr TextListSetting largeFileExcludedFolders{
    "settings.cleaning.largeFileExcludedFolders"};
inline constexpr BooleanSetting skipHiddenFiles{"settings.cleaning.skipHiddenFiles", true};

// Paths that cleanups never touch (the cleanup engine's exclusion list keeps their form).
inline constexpr TextListSetting excludedPaths{"settings.cleaning.excludedPaths"};
// Leftovers the user chose to ignore: absolute paths, compared exactly.
inline constexpr TextListSetting ignoredOrphans{"settings.orphans.ignored"};

// The General tab of the Settings window.
inline constexpr BooleanSetting launchAtLogin{"settings.general.launchAtLogin", false};
// "Strict", "Enhanced" or "Deep".
inline constexpr TextSetting searchSensitivity{"settings.general.searchSensitivity", "Enhanced"};
// An in-app language's raw value; while absent, the language in force is shown.
inline constexpr TextSetting appLanguage{"settings.general.appLanguage", "system"};
// Keeps a monitor in the tray, and the program running without windows.
inline constexpr BooleanSetting menuBarMonitor{"settings.general.menuBarMonitor", false};
// The completion sound after a cleanup.
inline constexpr BooleanSetting soundEffects{"Sorvane.SoundEffects", true};
inline constexpr BooleanSetting confirmBeforeDelete{"settings.general.confirmBeforeDelete", true};

// "system", "light" or "dark".
inline constexpr TextSetting appearance{"Sorvane.Appearance", "system"};
// The first-run introduction was completed or skipped.
inline constexpr BooleanSetting onboardingComplete{"Sorvane.OnboardingComplete", false};
// The introduction's last page showed its confetti once.
inline constexpr BooleanSetting hasSeenWelcomeConfetti{"Sorvane.HasSeenWelcomeConfetti", false};
// The scheduled scan's configuration, as JSON.
inline constexpr DataSetting scheduleConfig{"Sorvane.ScheduleConfig"};

}  // namespace settings

}  // namespace sorvane
