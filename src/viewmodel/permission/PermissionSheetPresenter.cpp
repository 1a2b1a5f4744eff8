#include "viewmodel/permission/PermissionSheetPresenter.h"

#include <QCoreApplication>

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// The sheet's translation context.
struct SheetText {
    Q_DECLARE_TR_FUNCTIONS(PermissionSheet)
};

}  // namespace

std::optional<BlockedPathsPresentation> presentBlockedPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return std::nullopt;
    const auto count = static_cast<qlonglong>(paths.size());
    BlockedPathsPresentation blocked;
    blocked.label =
        SheetText::tr("%1 blocked path(s)", nullptr, static_cast<int>(count)).arg(count);
    for (size_t i = 0; i < paths.size() && i < kListedBlockedPaths; ++i) {
        blocked.lines.push_back(displayText(paths[i]));
    }
    if (paths.size() > kListedBlockedPaths) {
        blocked.moreLine =
            SheetText::tr("+ %1 more").arg(count - static_cast<qlonglong>(kListedBlockedPaths));
    }
    return blocked;
}

PermissionSheetPresentation presentPermissionSheet(const PermissionSheetInputs& inputs) {
    PermissionSheetPresentation sheet;
    sheet.granted = inputs.hasFullDiskAccess;
    sheet.headline = QString::fromStdString(inputs.headline);
    sheet.subtitle = inputs.hasFullDiskAccess
                         ? SheetText::tr("Access granted. Retrying…")
                         : SheetText::tr("1-tap setup. We'll detect the change automatically.");
    sheet.showAdvanced = inputs.showAdvanced;
    sheet.helpToggle = inputs.showAdvanced ? SheetText::tr("Hide help")
                                           : SheetText::tr("Velvoro not in the list?");
    sheet.blockedPaths = presentBlockedPaths(inputs.failedItemPaths);
    return sheet;
}

std::array<PermissionStep, 3> permissionSteps() {
    return {{
        {1, SheetText::tr("Turn on Velvoro"), SheetText::tr("Toggle the row that appears.")},
        {2, SheetText::tr("Authenticate"), SheetText::tr("Touch ID or password.")},
        {3, SheetText::tr("Done"), SheetText::tr("We auto-retry — no need to come back.")},
    }};
}

std::array<AdvancedHelpTile, 2> advancedHelpTiles() {
    return {{
        {SheetText::tr("Reveal app"), SheetText::tr("Drag Velvoro.app into the list")},
        {SheetText::tr("Reset + reprompt"), SheetText::tr("Clear stale TCC entry")},
    }};
}

namespace PermissionSheetText {
QString openSettings() { return SheetText::tr("Open Settings & reveal Velvoro"); }
QString openSettingsHint() {
    return SheetText::tr("Or drag the icon on the left straight into Settings.");
}
QString watching() { return SheetText::tr("Watching for permission change…"); }
QString advancedCaption() { return SheetText::tr("Try this if Velvoro doesn't appear:"); }
QString grantedTitle() { return SheetText::tr("Access granted"); }
QString grantedDetail() { return SheetText::tr("Retrying the operation now."); }
QString skip() { return SheetText::tr("Skip for now"); }
QString retry() { return SheetText::tr("I granted it — retry"); }
}  // namespace PermissionSheetText

}  // namespace sorvane
