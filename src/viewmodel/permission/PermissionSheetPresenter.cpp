#include "viewmodel/permission/PermissionSheetPresenter.h"

#include <QCoreApplication>

#include "viewmodel/DisplayPath.h"

namespace sorvane {
namespace {

// The sheet's translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PermissionSheet)
};

}  // namespace

std::optional<BlockedPathsPresentation> presentBlockedPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return std::nullopt;
    const auto count = static_cast<qlonglong>(paths.size());
    BlockedPathsPresentation blocked;
    blocked.label = Text::tr("%1 blocked path(s)").arg(count);
    for (size_t i = 0; i < paths.size() && i < kListedBlockedPaths; ++i) {
        blocked.lines.push_back(displayPath(paths[i]));
    }
    if (paths.size() > kListedBlockedPaths) {
        blocked.moreLine =
            Text::tr("+ %1 more").arg(count - static_cast<qlonglong>(kListedBlockedPaths));
    }
    return blocked;
}

PermissionSheetPresentation presentPermissionSheet(const PermissionSheetInputs& inputs) {
    PermissionSheetPresentation sheet;
    sheet.granted = inputs.hasFullDiskAccess;
    sheet.headline = QString::fromStdString(inputs.headline);
    sheet.subtitle = inputs.hasFullDiskAccess
                         ? Text::tr("Access granted. Retrying…")
                         : Text::tr("1-tap setup. We'll detect the change automatically.");
    sheet.showAdvanced = inputs.showAdvanced;
    sheet.helpToggle =
        inputs.showAdvanced ? Text::tr("Hide help") : Text::tr("Velvoro not in the list?");
    sheet.blockedPaths = presentBlockedPaths(inputs.failedItemPaths);
    return sheet;
}

std::array<PermissionStep, 3> permissionSteps() {
    return {{
        {1, Text::tr("Turn on Velvoro"), Text::tr("Toggle the row that appears.")},
        {2, Text::tr("Authenticate"), Text::tr("Touch ID or password.")},
        {3, Text::tr("Done"), Text::tr("We auto-retry — no need to come back.")},
    }};
}

std::array<AdvancedHelpTile, 2> advancedHelpTiles() {
    return {{
        {Text::tr("Reveal app"), Text::tr("Drag Velvoro.app into the list")},
        {Text::tr("Reset + reprompt"), Text::tr("Clear stale TCC entry")},
    }};
}

namespace PermissionSheetText {
QString openSettings() { return Text::tr("Open Settings & reveal Velvoro"); }
QString openSettingsHint() {
    return Text::tr("Or drag the icon on the left straight into Settings.");
}
QString watching() { return Text::tr("Watching for permission change…"); }
QString advancedCaption() { return Text::tr("Try this if Velvoro doesn't appear:"); }
QString grantedTitle() { return Text::tr("Access granted"); }
QString grantedDetail() { return Text::tr("Retrying the operation now."); }
QString skip() { return Text::tr("Skip for now"); }
QString retry() { return Text::tr("I granted it — retry"); }
}  // namespace PermissionSheetText

}  // namespace sorvane
