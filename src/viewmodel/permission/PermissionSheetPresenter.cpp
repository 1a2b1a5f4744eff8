/*
 * Builds the permission sheet's presentation from plain inputs. The subtitle and help toggle
 * follow the grant and advanced flags, and the blocked-path list is capped with a line for the
 * remainder. The guide steps, help tiles and fixed labels come from the permission text area.
 * Every function returns a fresh value and keeps no state, so the view model can compare a new
 * sheet with the old one.
 */
#include "viewmodel/permission/PermissionSheetPresenter.h"

#include "viewmodel/UserText.h"

namespace sorvane {

std::optional<BlockedPathsPresentation> presentBlockedPaths(const std::vector<std::string>& paths) {
    // No blocked paths means no list at all, so the section is hidden rather than showing a zero
    // count.
    if (paths.empty()) return std::nullopt;
    const auto count = static_cast<qlonglong>(paths.size());
    BlockedPathsPresentation blocked;
    // The count goes to the text lookup as well as filling %1 with its digits.
    blocked.label = areaText("Permission", "%1 blocked path(s)", nullptr, count).arg(count);
    // Only the first kListedBlockedPaths entries, six, become lines, in the requester's order.
    for (size_t i = 0; i < paths.size() && i < kListedBlockedPaths; ++i) {
        blocked.lines.push_back(displayText(paths[i]));
    }
    // With nine paths, six lines are listed and the extra line reads "+ 3 more"; exactly six paths
    // give no extra line.
    if (paths.size() > kListedBlockedPaths) {
        blocked.moreLine = areaText("Permission", "+ %1 more")
                               .arg(count - static_cast<qlonglong>(kListedBlockedPaths));
    }
    return blocked;
}

PermissionSheetPresentation presentPermissionSheet(const PermissionSheetInputs& inputs) {
    PermissionSheetPresentation sheet;
    sheet.granted = inputs.hasFullDiskAccess;
    sheet.headline = QString::fromStdString(inputs.headline);
    // Once access is granted, the subtitle reports the retry instead of the setup hint.
    sheet.subtitle =
        inputs.hasFullDiskAccess
            ? areaText("Permission", "Access granted. Retrying…")
            : areaText("Permission", "1-tap setup. We'll detect the change automatically.");
    sheet.showAdvanced = inputs.showAdvanced;
    sheet.helpToggle = inputs.showAdvanced ? areaText("Permission", "Hide help")
                                           : areaText("Permission", "Velvoro not in the list?");
    sheet.blockedPaths = presentBlockedPaths(inputs.failedItemPaths);
    return sheet;
}

// The steps are numbered 1 to 3 in the order they are shown.
std::array<PermissionStep, 3> permissionSteps() {
    return {{
        {1, areaText("Permission", "Turn on Velvoro"),
         areaText("Permission", "Toggle the row that appears.")},
        {2, areaText("Permission", "Authenticate"),
         areaText("Permission", "Touch ID or password.")},
        {3, areaText("Permission", "Done"),
         areaText("Permission", "We auto-retry — no need to come back.")},
    }};
}

std::array<AdvancedHelpTile, 2> advancedHelpTiles() {
    return {{
        {areaText("Permission", "Reveal app"),
         areaText("Permission", "Drag Velvoro.app into the list")},
        {areaText("Permission", "Reset + reprompt"),
         areaText("Permission", "Clear stale TCC entry")},
    }};
}

namespace PermissionSheetText {
QString openSettings() { return areaText("Permission", "Open Settings & reveal Velvoro"); }
QString openSettingsHint() {
    return areaText("Permission", "Or drag the icon on the left straight into Settings.");
}
QString watching() { return areaText("Permission", "Watching for permission change…"); }
QString advancedCaption() { return areaText("Permission", "Try this if Velvoro doesn't appear:"); }
QString grantedTitle() { return areaText("Permission", "Access granted"); }
QString grantedDetail() { return areaText("Permission", "Retrying the operation now."); }
QString skip() { return areaText("Permission", "Skip for now"); }
QString retry() { return areaText("Permission", "I granted it — retry"); }
}  // namespace PermissionSheetText

}  // namespace sorvane
