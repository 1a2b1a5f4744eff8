#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Where an application's related file lies, as the related-files pane groups them. The symbol and
// colour of each group are the window's (ui/uninstaller/LeftoverGroupLook.h).
enum class LeftoverGroup {
    application,
    caches,
    appSupport,
    preferences,
    logs,
    containers,
    launchAgents,
    other,
};

// Every group, in the order the pane shows them.
inline constexpr std::array<LeftoverGroup, 8> kLeftoverGroups{
    LeftoverGroup::application,  LeftoverGroup::caches, LeftoverGroup::appSupport,
    LeftoverGroup::preferences,  LeftoverGroup::logs,   LeftoverGroup::containers,
    LeftoverGroup::launchAgents, LeftoverGroup::other};

// The section title ("Application", "Caches", …, "Other Files").
QString leftoverGroupTitle(LeftoverGroup group);

// The group of a path (without a trailing "/"), by the first rule that holds, case-sensitively:
// ending in ".app"; containing "/Caches/"; "/Application Support/"; "/Preferences/"; "/Logs/" or
// "/DiagnosticReports/"; "/Containers/" or "/Group Containers/"; "/LaunchAgents/" or
// "/LaunchDaemons/"; anything else.
LeftoverGroup leftoverGroup(std::string_view path);

// One section of the pane: a group and its files in list order.
struct FileGroup {
    LeftoverGroup group;
    std::vector<std::string> files;

    friend bool operator==(const FileGroup&, const FileGroup&) = default;
};

// The files by group, the groups in their order, empty groups left out.
std::vector<FileGroup> groupedFiles(const std::vector<std::string>& files);

}  // namespace sorvane
