#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "system/PerformanceRecords.h"
#include "viewmodel/DesktopAlerts.h"
#include "viewmodel/UserText.h"

namespace sorvane {

// The texts and rules of the performance screen's lists: the startup items, the local snapshots
// with their Delete buttons, the problems met while inspecting, and the deletion's confirmation.

// "N found" (no plural form).
QString foundCount(size_t count);
// "User agent", "System-wide agent", "System daemon".
QString domainLabel(PerformanceStartupDomain domain);
// "Time Machine", "System update", "Local snapshot".
QString snapshotKindLabel(PerformanceSnapshot::Kind kind);
// The label of the issues' group: "Some information could not be read (N)".
QString issuesLabel(size_t count);
// The confirmation's message for the snapshot pending deletion (none: the generic sentence); its
// identifier is a value.
TextWithValues deletionConfirmationMessage(const std::optional<PerformanceSnapshot>& pending);
// "Delete local snapshot?" with that message, "Cancel" and the destructive "Delete Snapshot"
// (kConfirmSnapshotDeletionButton).
AlertRequest snapshotDeletionConfirmation(const std::optional<PerformanceSnapshot>& pending);
inline constexpr int kConfirmSnapshotDeletionButton = 1;
// "Snapshot could not be deleted" with the error (none: "Unknown error") and "OK".
AlertRequest snapshotDeletionFailure(const std::optional<QString>& error);

struct StartupItemRowPresentation {
    // The property list's path: the row's identity, and what the reveal button shows.
    std::string sourcePath;
    bool isDaemon = false;
    bool isDisabled = false;
    QString label;
    // "Disabled", or the domain's label.
    QString statusChip;
    // At most the first two triggers.
    QStringList triggerChips;
    // The program, or "Program not declared in this plist".
    QString program;
    bool declaresProgram = false;
    QString path;

    friend bool operator==(const StartupItemRowPresentation&,
                           const StartupItemRowPresentation&) = default;
};

struct SnapshotRowPresentation {
    std::string identifier;
    PerformanceSnapshot::Kind kind = PerformanceSnapshot::Kind::local;
    QString kindLabel;
    // The date in the abbreviated date and shortened time styles, when the snapshot has one.
    std::optional<QString> date;
    QString identifierText;
    // Only a Time Machine snapshot whose identifier holds a verified timestamp.
    bool offersDelete = false;
    bool isDeleting = false;
    bool deleteEnabled = false;

    friend bool operator==(const SnapshotRowPresentation&,
                           const SnapshotRowPresentation&) = default;
};

struct IssuePresentation {
    QString title;
    QString detail;
    friend bool operator==(const IssuePresentation&, const IssuePresentation&) = default;
};

// The loaded inspection as the three cards show it.
struct InspectionPresentation {
    // Empty: no issues card.
    std::vector<IssuePresentation> issues;
    QString issuesLabel;
    QString startupCount;
    std::vector<StartupItemRowPresentation> startupItems;
    QString snapshotCount;
    std::vector<SnapshotRowPresentation> snapshots;

    friend bool operator==(const InspectionPresentation&, const InspectionPresentation&) = default;
};

StartupItemRowPresentation presentStartupItem(const PerformanceStartupItem& item);
// `deletingID`: the identifier of the snapshot being deleted, if any.
SnapshotRowPresentation presentSnapshot(const PerformanceSnapshot& snapshot,
                                        const std::optional<std::string>& deletingID);
InspectionPresentation presentInspection(const PerformanceInspection& inspection,
                                         const std::optional<std::string>& deletingID);

// The fixed texts of the screen and its cards. The empty lists' texts are shown as they stand.
namespace PerformanceTexts {
QString title();
QString subtitle();
QString openActivityMonitor();
QString loading();
QString failureTitle();
QString tryAgain();
QString refresh();
QString refreshToolTip();
QString revealPlist();
QString deleteSnapshot();
QString sizeUnavailable();
QString snapshotSizesNote();
}  // namespace PerformanceTexts

// The header and the empty state of one of the two lists.
struct InspectionCardTexts {
    QString title;
    QString subtitle;
    QString settingsButton;
    QString emptyTitle;
    QString emptyDetail;
};
InspectionCardTexts startupCardTexts();
InspectionCardTexts snapshotCardTexts();

}  // namespace sorvane
