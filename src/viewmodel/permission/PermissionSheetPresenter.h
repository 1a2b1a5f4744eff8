#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sorvane {

// The permission sheet's texts and what it shows, from the coordinator's state and the sheet's
// own flag.
struct PermissionSheetInputs {
    bool hasFullDiskAccess = false;
    // The coordinator's headline for its context, shown unchanged.
    std::string headline;
    // The blocked items in the requester's order.
    std::vector<std::string> failedItemPaths;
    bool showAdvanced = false;
};

// The collapsible list of blocked items: its label counts all of them; it lists the first six,
// then a line for the rest.
struct BlockedPathsPresentation {
    QString label;
    // As stored, escaped for display; one line each.
    std::vector<QString> lines;
    std::optional<QString> moreLine;

    friend bool operator==(const BlockedPathsPresentation&,
                           const BlockedPathsPresentation&) = default;
};

struct PermissionSheetPresentation {
    // Granted: the green check badge, the medal, no retry button; otherwise the guide.
    bool granted = false;
    QString headline;
    QString subtitle;
    // The help link's label, and whether the advanced panel is open.
    QString helpToggle;
    bool showAdvanced = false;
    // Absent when nothing was blocked.
    std::optional<BlockedPathsPresentation> blockedPaths;

    friend bool operator==(const PermissionSheetPresentation&,
                           const PermissionSheetPresentation&) = default;
};

PermissionSheetPresentation presentPermissionSheet(const PermissionSheetInputs& inputs);

// At most this many blocked items are listed.
inline constexpr size_t kListedBlockedPaths = 6;
// Absent for an empty list.
std::optional<BlockedPathsPresentation> presentBlockedPaths(const std::vector<std::string>& paths);

// One numbered step of the guide.
struct PermissionStep {
    int number;
    QString title;
    QString detail;
};
std::array<PermissionStep, 3> permissionSteps();

// A tile of the advanced help panel, in its order: reveal the application, then reset.
struct AdvancedHelpTile {
    QString title;
    QString subtitle;
};
std::array<AdvancedHelpTile, 2> advancedHelpTiles();

// The sheet's fixed texts.
namespace PermissionSheetText {
QString openSettings();
QString openSettingsHint();
QString watching();
QString advancedCaption();
QString grantedTitle();
QString grantedDetail();
QString skip();
QString retry();
}  // namespace PermissionSheetText

}  // namespace sorvane
