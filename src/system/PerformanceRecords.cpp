/*
 * Maps the startup domains and snapshot kinds to and from their raw text names. Lookups from text
 * scan the fixed lists and compare exactly.
 */
#include "system/PerformanceRecords.h"

namespace sorvane {

const std::array<PerformanceStartupDomain, 3>& allPerformanceStartupDomains() {
    static const std::array<PerformanceStartupDomain, 3> kAll = {
        PerformanceStartupDomain::userAgent,
        PerformanceStartupDomain::systemAgent,
        PerformanceStartupDomain::systemDaemon,
    };
    return kAll;
}

const std::string& rawValue(PerformanceStartupDomain domain) {
    static const std::string kNames[] = {"userAgent", "systemAgent", "systemDaemon"};
    // Indexed by the enum's numeric value, so the names must stay in declaration order.
    return kNames[static_cast<int>(domain)];
}

std::optional<PerformanceStartupDomain> performanceStartupDomainFromRawValue(
    std::string_view text) {
    // Case-sensitive, whole-string match; any other text, including an empty one, gives none.
    for (PerformanceStartupDomain domain : allPerformanceStartupDomains())
        if (rawValue(domain) == text) return domain;
    return std::nullopt;
}

const std::string& rawValue(PerformanceSnapshot::Kind kind) {
    static const std::string kNames[] = {"timeMachine", "systemUpdate", "local"};
    return kNames[static_cast<int>(kind)];
}

std::optional<PerformanceSnapshot::Kind> performanceSnapshotKindFromRawValue(
    std::string_view text) {
    using Kind = PerformanceSnapshot::Kind;
    // Lists the kinds in declaration order, so a new kind must be added here too or its name will
    // not parse.
    for (Kind kind : {Kind::timeMachine, Kind::systemUpdate, Kind::local})
        if (rawValue(kind) == text) return kind;
    return std::nullopt;
}

}  // namespace sorvane
