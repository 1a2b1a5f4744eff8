/*
 * Turns one cleanable item into the texts, symbol and flags its review row draws, and into its
 * context menu. Both ask isManagedAction first, which decides whether the row has a path, a reveal
 * button and a menu at all. The fixed badge and tool-tip texts come from the same "Review" text
 * area.
 */
#include "viewmodel/review/CleanupRowPresenter.h"

#include "platform/ByteCount.h"
#include "platform/DateText.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {

bool isManagedAction(const CleanableItem& item) {
    return item.path.empty() || item.path.starts_with(kSimulatorRuntimePathPrefix);
}

CleanupRowPresentation presentCleanupRow(const CleanableItem& item, std::string_view home) {
    const bool managed = isManagedAction(item);
    CleanupRowPresentation row;
    row.name = displayText(item.name);
    // Shown as it stands, never looked up.
    row.pathLine = managed ? QStringLiteral("Managed cleanup action")
                           : displayText(abbreviatingWithTilde(item.path, home));
    row.pathToolTip = displayText(item.path);
    row.isManagedAction = managed;
    row.symbol = managed ? "gearshape.2" : "doc";
    // Follows the item's own isSelected field, not the effective selection the list model reads
    // through its callback, so checking the row does not take the badge away.
    row.showsReviewBadge = !item.isSelected;
    if (item.lastModified) {
        // An item whose date cannot be formatted shows no date rather than an empty one.
        if (std::optional<std::string> day = formatAbbreviatedDate(*item.lastModified)) {
            row.date = QString::fromStdString(*day);
        }
    }
    row.size = QString::fromStdString(formatByteCount(item.size));
    row.selectLabel = areaText("Review", "Select %1").arg(row.name);
    if (!managed) {
        row.revealLabel = areaText("Review", "Reveal %1 in Finder").arg(row.name);
    }
    return row;
}

QString reviewBadgeText() { return areaText("Review", "Review"); }

QString reviewBadgeToolTip() {
    return areaText("Review",
                    "Personal data or an optional cleanup action. Left unselected by default.");
}

QString revealToolTip() { return areaText("Review", "Reveal in Finder"); }

std::vector<CleanupRowMenuEntry> cleanupRowMenu(const CleanableItem& item, bool busy) {
    // A managed action gets an empty list, which means no menu.
    if (isManagedAction(item)) return {};
    using Action = CleanupRowMenuEntry::Action;
    return {
        {Action::reveal, areaText("Review", "Reveal in Finder")},
        {Action::copyPath, areaText("Review", "Copy path")},
        {Action::exclude, areaText("Review", "Always exclude from cleanup"), !busy, true},
    };
}

}  // namespace sorvane
