/*
 * Runs the developer tools for simulator runtimes and turns the runtime list they print as JSON
 * into cleanable items. runXcrun first checks for a developer directory, either with xcode-select
 * -p or with a supplied check, then runs xcrun and keeps its output only when that output is valid
 * UTF-8. parseRuntimeList reads each runtime's size, deletability, last-use date and name parts,
 * then orders the runtimes largest first. cleanableItems turns each runtime with a positive size
 * into an unselected Xcode-junk item whose path is the simctl-runtime prefix followed by the
 * identifier.
 */
#include "core/SimulatorRuntimeSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "platform/AsciiText.h"
#include "platform/CivilTime.h"
#include "platform/Collation.h"
#include "platform/LogSources.h"
#include "platform/Status.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace sorvane::SimulatorRuntimeSupport {
namespace {

// Invalid UTF-8 output is dropped as a whole rather than passed on to parsing or display.
std::string utf8OrEmpty(std::string bytes) {
    return isValidUtf8(bytes) ? std::move(bytes) : std::string();
}

// A value that is not a string, such as a number under "version", counts as missing.
std::optional<std::string> textMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A JSON number as a signed 64-bit count, the fraction dropped; 0 when it is no number or lies
// outside the 64-bit range.
int64_t int64Member(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return 0;
    // Only negative integers reach this test; non-negative ones are stored as unsigned and handled
    // in the next branch.
    if (it->is_number_integer() && !it->is_number_unsigned()) return it->get<int64_t>();
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        // A value above the int64 maximum, such as 2^64-1, becomes 0 rather than wrapping.
        return value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? static_cast<int64_t>(value)
                   : 0;
    }
    if (it->is_number_float()) {
        // Truncation drops the fraction toward zero: 1.9 becomes 1 and -1.9 becomes -1.
        const double value = std::trunc(it->get<double>());
        // 2^63 is exactly representable; every double below it converts without overflow.
        if (std::isfinite(value) && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0)
            return static_cast<int64_t>(value);
    }
    return 0;
}

}  // namespace

int32_t runTool(const ToolLaunch& launch, const std::string& path,
                const std::vector<std::string>& arguments) {
    // runXcrun treats status 0 from xcode-select -p as meaning a developer directory is available.
    return runToolToCompletion(launch, path, arguments).terminationStatus();
}

XcrunResult runXcrun(const ToolLaunch& launch, LogSink& log, const DeveloperToolPaths& tools,
                     const std::vector<std::string>& arguments,
                     const AvailabilityCheck& availabilityCheck) {
    // A supplied check replaces the xcode-select probe, so no process is launched for it.
    const bool available = availabilityCheck ? availabilityCheck(tools)
                                             : runTool(launch, tools.xcodeSelect, {"-p"}) == 0;
    // Checked after the probe, so that a probe ended by a stop request is not logged and reported
    // as missing tools.
    if (launch.stop.stop_requested()) return {-1, {}, {}};
    if (!available) {
        log.log("No active developer directory reported by xcode-select", LogLevel::warning,
                LogSource::runXcrun);
        // Status -1 with this fixed message marks the tools as absent, which sets it apart from a
        // launch failure, whose message is the errno text.
        return {-1, {}, std::string(kCommandLineToolsNotFound)};
    }
    ProcessResult result = runToolToCompletion(launch, tools.xcrun, arguments);
    if (result.outcome == ProcessResult::Outcome::failedToStart) {
        const std::string description = errnoDescription(result.launchError);
        log.log("xcrun " + joinedText(arguments, " ") + " failed to launch: " + description,
                LogLevel::warning, LogSource::runXcrun);
        return {-1, {}, description};
    }
    // A cancelled run returns -1 with no text and logs nothing, the same as a stop before launch.
    if (result.outcome == ProcessResult::Outcome::cancelled) return {-1, {}, {}};
    // Any exit status, nonzero included, is passed on together with both outputs.
    return {result.terminationStatus(), utf8OrEmpty(std::move(result.standardOutput)),
            utf8OrEmpty(std::move(result.standardError))};
}

std::optional<Date> parseInternetDateTime(std::string_view text) {
    // "YYYY-MM-DDThh:mm:ss" followed by "Z" or a "+hh:mm"/"-hh:mm" offset.
    if (text.size() != 20 && text.size() != 25) return std::nullopt;
    const std::optional<CivilTime> time = parseCivilTime(text.substr(0, 19), "YYYY-MM-DDThh:mm:ss");
    if (!time) return std::nullopt;
    std::chrono::seconds offset{0};
    const std::string_view zone = text.substr(19);
    if (zone != "Z") {
        const std::optional<CivilTime> hhmm =
            zone.size() == 6 ? parseCivilTime(zone.substr(1), "hh:mm") : std::nullopt;
        if (!hhmm || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
        offset = std::chrono::hours(hhmm->hour) + std::chrono::minutes(hhmm->minute);
        // For "-08:00" the offset becomes -8 h.
        if (zone[0] == '-') offset = -offset;
    }
    return dateFromUtc(*time, offset);
}

std::optional<std::string> platformName(const std::optional<std::string>& platformIdentifier) {
    if (!platformIdentifier) return std::nullopt;
    const std::string& id = *platformIdentifier;
    if (id == "com.apple.platform.iphonesimulator") return "iOS";
    if (id == "com.apple.platform.watchsimulator") return "watchOS";
    if (id == "com.apple.platform.appletvsimulator") return "tvOS";
    if (id == "com.apple.platform.xrsimulator") return "visionOS";
    // The substring fallbacks are tried in order, so the first match decides; an identifier that
    // contains none of them gives no platform.
    if (id.find("iphone") != std::string::npos) return "iOS";
    if (id.find("watch") != std::string::npos) return "watchOS";
    if (id.find("tv") != std::string::npos) return "tvOS";
    if (id.find("xr") != std::string::npos) return "visionOS";
    if (id.find("vision") != std::string::npos) return "visionOS";
    return std::nullopt;
}

std::string runtimeDisplayName(const std::optional<std::string>& platform,
                               const std::optional<std::string>& version,
                               const std::optional<std::string>& build) {
    std::string name;
    if (platform) name = *platform;
    // Platform "iOS" with version "17.0" gives "iOS 17.0", and a version alone gives "17.0". A
    // build "21A" then appends " (21A)", even after "Simulator Runtime".
    if (version) name = platform ? name + " " + *version : *version;
    if (!platform && !version) name = "Simulator Runtime";
    if (build) name += " (" + *build + ")";
    return name;
}

std::optional<std::vector<RuntimeInfo>> parseRuntimeList(std::string_view json) {
    // Output that is only whitespace counts as no list at all, not as an empty list.
    const std::string text = trimmingWhitespaceAndNewlines(json);
    if (text.empty()) return std::nullopt;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;  // also a parse error (a discarded value)
    std::vector<RuntimeInfo> runtimes;
    runtimes.reserve(root.size());
    // Each top-level key serves as the fallback identifier; a single value that is not an object
    // fails the whole list.
    for (const auto& [key, value] : root.items()) {
        if (!value.is_object()) return std::nullopt;
        RuntimeInfo info;
        info.identifier = textMember(value, "identifier").value_or(key);
        info.sizeBytes = int64Member(value, "sizeBytes");
        auto deletable = value.find("deletable");
        info.deletable =
            deletable != value.end() && deletable->is_boolean() ? deletable->get<bool>() : true;
        if (auto lastUsed = textMember(value, "lastUsedAt"))
            info.lastUsedAt = parseInternetDateTime(*lastUsed);
        info.displayName =
            runtimeDisplayName(platformName(textMember(value, "platformIdentifier")),
                               textMember(value, "version"), textMember(value, "build"));
        runtimes.push_back(std::move(info));
    }
    const LocalizedStandardCollator collator;
    // Orders largest first; equal sizes fall back to locale-aware name order, and stable_sort
    // keeps the JSON order of names that compare equal.
    std::stable_sort(runtimes.begin(), runtimes.end(),
                     [&](const RuntimeInfo& a, const RuntimeInfo& b) {
                         if (a.sizeBytes != b.sizeBytes) return a.sizeBytes > b.sizeBytes;
                         return collator.compare(a.displayName, b.displayName) < 0;
                     });
    return runtimes;
}

std::vector<CleanableItem> cleanableItems(const std::vector<RuntimeInfo>& runtimes) {
    std::vector<CleanableItem> items;
    for (const RuntimeInfo& runtime : runtimes) {
        // Zero and negative sizes give no item, and so do unreadable sizes, which int64Member
        // reports as 0.
        if (runtime.sizeBytes <= 0) continue;
        // Each item starts unselected, and its prefixed path makes isFilePathItem treat it as a
        // runtime rather than as a file.
        items.push_back(CleanableItem::make(
            runtime.displayName, std::string(kSimulatorRuntimePathPrefix) + runtime.identifier,
            runtime.sizeBytes, CleaningCategory::xcodeJunk,
            /*isSelected=*/false, runtime.lastUsedAt));
    }
    return items;
}

}  // namespace sorvane::SimulatorRuntimeSupport
