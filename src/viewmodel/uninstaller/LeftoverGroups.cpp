#include "viewmodel/uninstaller/LeftoverGroups.h"

#include <QCoreApplication>

namespace sorvane {

QString leftoverGroupTitle(LeftoverGroup group) {
    switch (group) {
        case LeftoverGroup::application:
            return QCoreApplication::translate("LeftoverGroup", "Application");
        case LeftoverGroup::caches:
            return QCoreApplication::translate("LeftoverGroup", "Caches");
        case LeftoverGroup::appSupport:
            return QCoreApplication::translate("LeftoverGroup", "Application Support");
        case LeftoverGroup::preferences:
            return QCoreApplication::translate("LeftoverGroup", "Preferences");
        case LeftoverGroup::logs:
            return QCoreApplication::translate("LeftoverGroup", "Logs");
        case LeftoverGroup::containers:
            return QCoreApplication::translate("LeftoverGroup", "Containers");
        case LeftoverGroup::launchAgents:
            return QCoreApplication::translate("LeftoverGroup", "Launch Agents");
        case LeftoverGroup::other:
            return QCoreApplication::translate("LeftoverGroup", "Other Files");
    }
    return {};
}

LeftoverGroup leftoverGroup(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    auto contains = [path](std::string_view part) { return path.find(part) != path.npos; };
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
    std::array<std::vector<std::string>, kLeftoverGroups.size()> byGroup;
    for (const std::string& file : files) {
        byGroup[static_cast<size_t>(leftoverGroup(file))].push_back(file);
    }
    std::vector<FileGroup> groups;
    for (LeftoverGroup group : kLeftoverGroups) {
        std::vector<std::string>& members = byGroup[static_cast<size_t>(group)];
        if (!members.empty()) groups.push_back({group, std::move(members)});
    }
    return groups;
}

}  // namespace sorvane
