/*
 * Converts schedule settings to and from one JSON object, and maps each interval to the text that
 * serves as both its name and its stored raw value. encodeJson writes every field, with dates as
 * seconds since the reference date. decodeJson reads them back strictly and stops at the first
 * missing or mistyped field, so it never returns a partial config. The interval table and the name
 * table must stay in the enum's declaration order, because rawValue indexes the names by the
 * enum's underlying value.
 */
#include "core/ScheduleConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/RelativeDate.h"
#include "platform/TranslatableText.h"

namespace sorvane {
namespace {

using nlohmann::json;

// Indexed by the enum's underlying value, so the entry order must match ScheduleInterval. These
// texts are the stored raw values, so changing one makes saved configs that use it fail to decode.
const std::array<std::string, 8>& intervalNames() {
    static const std::array<std::string, 8> kNames = {
        SORVANE_TRANSLATABLE("Settings", "Every Hour"),
        SORVANE_TRANSLATABLE("Settings", "Every 3 Hours"),
        SORVANE_TRANSLATABLE("Settings", "Every 6 Hours"),
        SORVANE_TRANSLATABLE("Settings", "Every 12 Hours"),
        SORVANE_TRANSLATABLE("Settings", "Daily"),
        SORVANE_TRANSLATABLE("Settings", "Weekly"),
        SORVANE_TRANSLATABLE("Settings", "Every 2 Weeks"),
        SORVANE_TRANSLATABLE("Settings", "Monthly")};
    return kNames;
}

// A null pointer for a missing key lets callers test presence and type in one step.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Gives none both for a missing key and for a non-Boolean value such as the string "true".
std::optional<bool> requiredBool(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

// Absent date: key missing or null. A present value must be a finite number in range.
bool optionalDate(const json& object, const char* key, std::optional<Date>& out) {
    const json* v = member(object, key);
    if (!v || v->is_null()) {
        out.reset();
        return true;
    }
    // A string or Boolean date is rejected outright rather than treated as absent.
    if (!v->is_number()) return false;
    double seconds = v->get<double>();
    out = dateFromReferenceSeconds(seconds);
    // A number that dateFromReferenceSeconds refuses leaves the date empty and returns false, so
    // decodeJson gives up instead of dropping the date.
    return out.has_value();
}

}  // namespace

const std::array<ScheduleInterval, 8>& allScheduleIntervals() {
    static const std::array<ScheduleInterval, 8> kAll = {
        ScheduleInterval::hours1,   ScheduleInterval::hours3, ScheduleInterval::hours6,
        ScheduleInterval::hours12,  ScheduleInterval::daily,  ScheduleInterval::weekly,
        ScheduleInterval::biweekly, ScheduleInterval::monthly};
    return kAll;
}

const std::string& rawValue(ScheduleInterval interval) {
    // Relies on the enum's value lying in 0 to 7; for example, daily is 4 and maps to "Daily".
    return intervalNames()[static_cast<size_t>(interval)];
}

std::optional<ScheduleInterval> scheduleIntervalFromRawValue(std::string_view text) {
    // Matching is exact and case-sensitive, so "daily" does not decode while "Daily" does.
    for (ScheduleInterval interval : allScheduleIntervals())
        if (rawValue(interval) == text) return interval;
    return std::nullopt;
}

std::string ScheduleConfig::encodeJson() const {
    json object = json::object();
    object["isEnabled"] = isEnabled;
    object["interval"] = rawValue(interval);
    object["autoClean"] = autoClean;
    object["autoPurge"] = autoPurge;
    json categories = json::array();
    for (CleaningCategory category : categoriesToScan) categories.push_back(rawValue(category));
    object["categoriesToScan"] = std::move(categories);
    // A missing date writes no key, and decodeJson reads a missing key as absent, so an empty date
    // stays empty across a round trip.
    if (lastRunDate) object["lastRunDate"] = secondsSinceReferenceDate(*lastRunDate);
    if (nextRunDate) object["nextRunDate"] = secondsSinceReferenceDate(*nextRunDate);
    object["notifyOnCompletion"] = notifyOnCompletion;
    object["minimumCleanSize"] = minimumCleanSize;
    return object.dump();
}

std::optional<ScheduleConfig> ScheduleConfig::decodeJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the next check rejects it.
    json object = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    ScheduleConfig config;

    auto enabled = requiredBool(object, "isEnabled");
    if (!enabled) return std::nullopt;
    config.isEnabled = *enabled;

    const json* interval = member(object, "interval");
    if (!interval || !interval->is_string()) return std::nullopt;
    auto parsedInterval = scheduleIntervalFromRawValue(interval->get_ref<const std::string&>());
    if (!parsedInterval) return std::nullopt;
    config.interval = *parsedInterval;

    auto autoClean = requiredBool(object, "autoClean");
    if (!autoClean) return std::nullopt;
    config.autoClean = *autoClean;

    auto autoPurge = requiredBool(object, "autoPurge");
    if (!autoPurge) return std::nullopt;
    config.autoPurge = *autoPurge;

    const json* categories = member(object, "categoriesToScan");
    if (!categories || !categories->is_array()) return std::nullopt;
    // Cleared so that the default categories are replaced rather than extended; an empty array
    // decodes to an empty list.
    config.categoriesToScan.clear();
    for (const json& entry : *categories) {
        if (!entry.is_string()) return std::nullopt;
        auto category = cleaningCategoryFromRawValue(entry.get_ref<const std::string&>());
        // One unknown category text fails the whole config instead of being skipped.
        if (!category) return std::nullopt;
        config.categoriesToScan.push_back(*category);
    }

    if (!optionalDate(object, "lastRunDate", config.lastRunDate)) return std::nullopt;
    if (!optionalDate(object, "nextRunDate", config.nextRunDate)) return std::nullopt;

    auto notify = requiredBool(object, "notifyOnCompletion");
    if (!notify) return std::nullopt;
    config.notifyOnCompletion = *notify;

    const json* minimum = member(object, "minimumCleanSize");
    if (!minimum) return std::nullopt;
    // The parser stores non-negative integers as unsigned, so this branch sees only negative
    // values, and it accepts them as they are.
    if (minimum->is_number_integer() && !minimum->is_number_unsigned()) {
        config.minimumCleanSize = minimum->get<int64_t>();
    } else if (minimum->is_number_unsigned()) {
        uint64_t value = minimum->get<uint64_t>();
        // A value above 9223372036854775807 cannot fit in int64_t, so the config is rejected
        // rather than wrapped.
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        config.minimumCleanSize = static_cast<int64_t>(value);
    } else {
        return std::nullopt;  // a real such as 1.5, a text, a Boolean
    }
    return config;
}

std::string ScheduleConfig::lastRunDescription(Date now) const {
    if (!lastRunDate) return "Never";
    // A failure to format the date also falls back to "Never".
    return formatRelativeDate(*lastRunDate, now, RelativeDateStyle::abbreviated).value_or("Never");
}

}  // namespace sorvane
