#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"

namespace sorvane {

// The records the performance inspector hands to its screen: startup items, local snapshots and
// the problems that did not stop an inspection.

// Where a startup item's file was found; also the first key of the items' order.
enum class PerformanceStartupDomain { userAgent, systemAgent, systemDaemon };

// The three domains in order.
const std::array<PerformanceStartupDomain, 3>& allPerformanceStartupDomains();
// "userAgent", "systemAgent", "systemDaemon".
const std::string& rawValue(PerformanceStartupDomain domain);
std::optional<PerformanceStartupDomain> performanceStartupDomainFromRawValue(std::string_view text);

// One launchd job, read from one property-list file. Its identity is `sourceURL`.
struct PerformanceStartupItem {
    std::string label;
    std::optional<std::string> program;
    std::vector<std::string> arguments;  // without the program
    std::string sourceURL;               // the path of the property-list file
    PerformanceStartupDomain domain = PerformanceStartupDomain::userAgent;
    bool isDisabled = false;
    std::vector<std::string> triggers;  // display texts, in the fixed trigger order

    const std::string& id() const { return sourceURL; }
    friend bool operator==(const PerformanceStartupItem&, const PerformanceStartupItem&) = default;
};

// One local snapshot of the startup volume. Its identity is `identifier`.
struct PerformanceSnapshot {
    enum class Kind { timeMachine, systemUpdate, local };

    std::string identifier;
    Kind kind = Kind::local;
    std::optional<Date> date;  // only for a Time Machine identifier whose timestamp is valid

    const std::string& id() const { return identifier; }
    friend bool operator==(const PerformanceSnapshot&, const PerformanceSnapshot&) = default;
};

// "timeMachine", "systemUpdate", "local".
const std::string& rawValue(PerformanceSnapshot::Kind kind);
std::optional<PerformanceSnapshot::Kind> performanceSnapshotKindFromRawValue(std::string_view text);

// A problem that did not stop an inspection: what failed and why, for the user.
struct PerformanceInspectionIssue {
    std::string title;
    std::string detail;

    // The title, one NUL character, the detail.
    std::string id() const { return title + '\0' + detail; }
    friend bool operator==(const PerformanceInspectionIssue&,
                           const PerformanceInspectionIssue&) = default;
};

// What one inspection found: the ordered startup items and snapshots, and first the startup
// scan's issues, then the snapshot listing's.
struct PerformanceInspection {
    std::vector<PerformanceStartupItem> startupItems;
    std::vector<PerformanceSnapshot> snapshots;
    std::vector<PerformanceInspectionIssue> issues;
    friend bool operator==(const PerformanceInspection&, const PerformanceInspection&) = default;
};

}  // namespace sorvane
