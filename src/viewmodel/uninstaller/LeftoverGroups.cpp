/*
 * Sorts leftover paths into named groups by where they sit in the file system, and gives each
 * group its shown title. groupedFiles uses leftoverGroup on each path and returns the non-empty
 * groups in the order of kLeftoverGroups.
 */
#include "viewmodel/uninstaller/LeftoverGroups.h"

#include "viewmodel/UserText.h"

namespace sorvane {

QString leftoverGroupTitle(LeftoverGroup group) {
    switch (group) {
        case LeftoverGroup::application:
            return areaText("Uninstaller", "Application");
        case LeftoverGroup::caches:
            return areaText("Uninstaller", "Caches");
        case LeftoverGroup::appSupport:
            return areaText("Uninstaller", "Application Support");
        case LeftoverGroup::preferences:
            return areaText("Uninstaller", "Preferences");
        case LeftoverGroup::logs:
            return areaText("Uninstaller", "Logs");
        case LeftoverGroup::containers:
            return areaText("Uninstaller", "Containers");
        case LeftoverGroup::launchAgents:
            return areaText("Uninstaller", "Launch Agents");
        case LeftoverGroup::other:
            return areaText("Uninstaller", "Other Files");
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

// Trailing slashes are stripped but a lone "/" is kept, so "Foo.app/" still counts as an
// application.
LeftoverGroup leftoverGroup(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    auto contains = [path](std::string_view part) { return path.find(part) != path.npos; };
    // Checks run in order and the first match wins. "/Library/Caches/Foo.app" is an application,
    // and "/Application Support/Caches/x" goes to caches. Each part needs a slash on both sides,
    // so the folder "/Library/Caches" itself falls to other.
    if (path.ends_with(".app")) return LeftoverGroup::application;
    if (contains("/Caches/")) return LeftoverGroup::caches;
    if (contains("/Application Support/")) return LeftoverGroup::appSupport;
    if (contains("/Preferences/")) return LeftoverGroup::preferences;
    if (contains("/Logs/") || contains("/DiagnosticReports/")) return LeftoverGroup::logs;
    if (contains("/Containers/") || contains("/Group Containers/")) {
        return LeftoverGroup::containers;
    }
    if (contains("/LaunchAgents/") || contains("/LaunchDaemons/")) {
        return LeftoverGroup::launchAgents;
    }
    return LeftoverGroup::other;
}

std::vector<FileGroup> groupedFiles(const std::vector<std::string>& files) {
    // Buckets are indexed by the enum's integer value, so the enumerators must run from 0 below
    // kLeftoverGroups.size().
    std::array<std::vector<std::string>, kLeftoverGroups.size()> byGroup;
    for (const std::string& file : files) {
        byGroup[static_cast<size_t>(leftoverGroup(file))].push_back(file);
    }
    std::vector<FileGroup> groups;
    // Empty groups are left out. Files keep their input order within each group, and each bucket
    // is moved rather than copied.
    for (LeftoverGroup group : kLeftoverGroups) {
        std::vector<std::string>& members = byGroup[static_cast<size_t>(group)];
        if (!members.empty()) groups.push_back({group, std::move(members)});
    }
    return groups;
}

}  // namespace sorvane
