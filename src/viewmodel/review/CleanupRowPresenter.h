#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ScanModels.h"

namespace sorvane {

// True for an item that stands for a managed cleanup action rather than a file: an empty path,
// or a simulator runtime ("simctl-runtime:…"). Such a row shows no path, no reveal button and no
// context menu.
bool isManagedAction(const CleanableItem& item);

// What one row of a category's item list shows. Every text taken from the item (name, path) is
// escaped for display: a control character never breaks or forges a line.
struct CleanupRowPresentation {
    QString name;
    // "Managed cleanup action" for a managed action, else the path with the home folder as "~".
    QString pathLine;
    // The path as stored (escaped); empty for an empty path.
    QString pathToolTip;
    bool isManagedAction = false;
    // The symbol drawn before the name: "gearshape.2" for a managed action, else "doc".
    std::string_view symbol;
    // Only for an item the scan left unselected: the "Review" badge.
    bool showsReviewBadge = false;
    // The modification day in the abbreviated date style, when the item has a date.
    std::optional<QString> date;
    QString size;
    // What assistive technology calls the check box ("Select <name>") and the reveal button
    // ("Reveal <name> in Finder"; empty for a managed action, which has none).
    QString selectLabel;
    QString revealLabel;
    friend bool operator==(const CleanupRowPresentation&, const CleanupRowPresentation&) = default;
};

// `home` is the user's home folder, replaced by "~" only as whole path components.
CleanupRowPresentation presentCleanupRow(const CleanableItem& item, std::string_view home);

// The row's fixed texts.
QString reviewBadgeText();
QString reviewBadgeToolTip();
QString revealToolTip();

// One entry of a row's context menu.
struct CleanupRowMenuEntry {
    enum class Action { reveal, copyPath, exclude };
    Action action;
    QString title;
    bool enabled = true;
    // A separator goes above this entry.
    bool separatorBefore = false;

    friend bool operator==(const CleanupRowMenuEntry&, const CleanupRowMenuEntry&) = default;
};

// "Reveal in Finder", "Copy path", a separator, "Always exclude from cleanup" (disabled while a
// scan or cleanup runs); a managed action has no menu at all (an empty list).
std::vector<CleanupRowMenuEntry> cleanupRowMenu(const CleanableItem& item, bool busy);

}  // namespace sorvane
