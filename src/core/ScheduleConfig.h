#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CleaningCategory.h"
#include "platform/Date.h"

namespace sorvane {

// The spacing of scheduled scans; the raw value is its identity and stored form.
enum class ScheduleInterval { hours1, hours3, hours6, hours12, daily, weekly, biweekly, monthly };

const std::array<ScheduleInterval, 8>& allScheduleIntervals();
const std::string& rawValue(ScheduleInterval interval);
std::optional<ScheduleInterval> scheduleIntervalFromRawValue(std::string_view text);

// The settings of scheduled scans, stored as one JSON value.
struct ScheduleConfig {
    bool isEnabled = false;
    ScheduleInterval interval = ScheduleInterval::daily;
    bool autoClean = false;
    bool autoPurge = false;
    std::vector<CleaningCategory> categoriesToScan = defaultScanCategories();
    std::optional<Date> lastRunDate;
    std::optional<Date> nextRunDate;
    bool notifyOnCompletion = true;
    int64_t minimumCleanSize = 104857600;

    friend bool operator==(const ScheduleConfig&, const ScheduleConfig&) = default;

    // JSON object with the nine field names as keys; absent dates write no key; dates are
    // seconds since 2001-01-01T00:00:00Z.
    std::string encodeJson() const;
    // Strict: every non-date key is required and must have the right JSON type; an unknown
    // interval or category text fails the whole value. Unknown keys are ignored. Dates may be
    // missing or null. None when the value cannot be decoded.
    static std::optional<ScheduleConfig> decodeJson(std::string_view json);

    // "Never", or the last run relative to `now` in the abbreviated style of the current locale.
    std::string lastRunDescription(Date now) const;
};

}  // namespace sorvane
