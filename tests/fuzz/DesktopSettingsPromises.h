#pragma once

#include <cstdlib>

#include "platform/DesktopSettings.h"

namespace sorvane::fuzz {

// What every reader of the desktop's settings promises of what it read: pointer settings within
// their ranges, no empty name, and no value for a key marked unusable. A broken promise aborts,
// which the fuzzer reports.
inline void requireDesktopSettingsPromises(const DesktopSettings& read) {
    const auto within = [](const std::optional<int>& value, int lowest, int highest) {
        return !value || (*value >= lowest && *value <= highest);
    };
    if (!within(read.doubleClickInterval, 1, 60000) || !within(read.dragDistance, 1, 1000) ||
        !within(read.cursorBlinkTime, 1, 60000))
        std::abort();
    for (const auto* name : {&read.themeName, &read.fontFamily, &read.iconTheme}) {
        if (*name && (*name)->empty()) std::abort();
    }
    forEachDesktopSetting([&read](DesktopKey key, auto member) {
        if (read.unusable.contains(key) && (read.*member)) std::abort();
    });
}

}  // namespace sorvane::fuzz
