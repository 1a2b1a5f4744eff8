/*
 * Turns the performance inspector's records into the screen's texts and row models. Free functions
 * map each startup item, snapshot and issue to a presentation struct, and presentInspection
 * assembles them into the content of the three cards. The alert builders and the fixed-text
 * functions supply the remaining strings. All of it is recomputed on each call. The only outside
 * state it takes is the optional identifier of the snapshot being deleted, which sets each
 * snapshot row's busy and enabled flags.
 */
#include "viewmodel/performance/InspectionPresenter.h"

#include "platform/DateText.h"
#include "system/PerformanceInspector.h"
#include "viewmodel/UserText.h"

namespace sorvane {

// Plain concatenation without lookup or plural handling: 3 gives "3 found" and 1 gives "1 found".
QString foundCount(size_t count) { return QString::number(count) + QStringLiteral(" found"); }

QString domainLabel(PerformanceStartupDomain domain) {
    switch (domain) {
        case PerformanceStartupDomain::userAgent:
            return QStringLiteral("User agent");
        case PerformanceStartupDomain::systemAgent:
            return QStringLiteral("System-wide agent");
        case PerformanceStartupDomain::systemDaemon:
            return QStringLiteral("System daemon");
    }
    // Reached only when the value matches no case above; the label is then empty.
    return {};
}

QString snapshotKindLabel(PerformanceSnapshot::Kind kind) {
    switch (kind) {
        case PerformanceSnapshot::Kind::timeMachine:
            return QStringLiteral("Time Machine");
        case PerformanceSnapshot::Kind::systemUpdate:
            return QStringLiteral("System update");
        case PerformanceSnapshot::Kind::local:
            return QStringLiteral("Local snapshot");
    }
    // Reached only when the kind matches no case above; the label is then empty.
    return {};
}

QString issuesLabel(size_t count) {
    // The count is substituted with arg after lookup, so the looked-up text keeps its %1: a count
    // of 2 reads "Some information could not be read (2)".
    return areaText("Performance", "Some information could not be read (%1)").arg(count);
}

TextWithValues deletionConfirmationMessage(const std::optional<PerformanceSnapshot>& pending) {
    TextWithValues message;
    // Without a pending snapshot the message carries no values, only the generic sentence.
    if (!pending)
        return message.append(
            QStringLiteral("This permanently removes the selected Time Machine snapshot."));
    // The identifier is appended as a value, so it lands in message.values apart from the sentence
    // text around it.
    return message.append(QStringLiteral("This permanently removes "))
        .appendValue(displayText(pending->identifier))
        .append(QStringLiteral(". Its size is unknown, and the action cannot be undone."));
}

AlertRequest snapshotDeletionConfirmation(const std::optional<PerformanceSnapshot>& pending) {
    TextWithValues message = deletionConfirmationMessage(pending);
    // Button order matters: Cancel is index 0 and Delete Snapshot is index 1, which must match
    // kConfirmSnapshotDeletionButton that the view model compares the answer against.
    return {areaText("Performance", "Delete local snapshot?"),
            std::move(message.text),
            {{areaText("Performance", "Cancel"), AlertButton::Role::cancel},
             {areaText("Performance", "Delete Snapshot"), AlertButton::Role::destructive}},
            {},
            std::move(message.values)};
}

AlertRequest snapshotDeletionFailure(const std::optional<QString>& error) {
    // An absent error shows "Unknown error"; the only button is a cancel-role OK.
    return {areaText("Performance", "Snapshot could not be deleted"),
            error.value_or(QStringLiteral("Unknown error")),
            {{areaText("Performance", "OK"), AlertButton::Role::cancel}}};
}

StartupItemRowPresentation presentStartupItem(const PerformanceStartupItem& item) {
    StartupItemRowPresentation row;
    // sourcePath keeps the raw string used for identity and revealing; path below holds its
    // display form.
    row.sourcePath = item.sourceURL;
    // Only the system daemon domain sets isDaemon; both agent domains leave it false.
    row.isDaemon = item.domain == PerformanceStartupDomain::systemDaemon;
    row.isDisabled = item.isDisabled;
    row.label = displayText(item.label);
    row.statusChip = item.isDisabled ? QStringLiteral("Disabled") : domainLabel(item.domain);
    // Caps the chips at two: an item with five triggers shows triggers[0] and triggers[1], and one
    // with none gets an empty list.
    for (size_t i = 0; i < item.triggers.size() && i < 2; ++i)
        row.triggerChips << displayText(item.triggers[i]);
    // declaresProgram and program come from the same optional, so a false flag always pairs with
    // the fallback sentence.
    row.declaresProgram = item.program.has_value();
    row.program = item.program ? displayText(*item.program)
                               : QStringLiteral("Program not declared in this plist");
    row.path = displayText(item.sourceURL);
    return row;
}

SnapshotRowPresentation presentSnapshot(const PerformanceSnapshot& snapshot,
                                        const std::optional<std::string>& deletingID) {
    SnapshotRowPresentation row;
    row.identifier = snapshot.identifier;
    row.kind = snapshot.kind;
    row.kindLabel = snapshotKindLabel(snapshot.kind);
    // A snapshot without a date leaves row.date empty. A date the formatter cannot render becomes
    // an empty string, not an absent date.
    if (snapshot.date) {
        row.date = QString::fromStdString(formatAbbreviatedDateTime(*snapshot.date).value_or(""));
    }
    row.identifierText = displayText(snapshot.identifier);
    // Delete is offered only when the inspector can verify a timestamp for this snapshot; other
    // rows get no button.
    row.offersDelete = PerformanceInspector::verifiedSnapshotTimestamp(snapshot).has_value();
    // Compares an optional against a value: true only when deletingID holds exactly this row's
    // identifier.
    row.isDeleting = deletingID == snapshot.identifier;
    // Any deletion in progress disables every row's button, which keeps deletions to one at a
    // time.
    row.deleteEnabled = !deletingID.has_value();
    return row;
}

InspectionPresentation presentInspection(const PerformanceInspection& inspection,
                                         const std::optional<std::string>& deletingID) {
    InspectionPresentation p;
    for (const PerformanceInspectionIssue& issue : inspection.issues)
        p.issues.push_back({displayText(issue.title), displayText(issue.detail)});
    // The label is built even with no issues; an empty issues list is what hides the card.
    p.issuesLabel = issuesLabel(inspection.issues.size());
    p.startupCount = foundCount(inspection.startupItems.size());
    for (const PerformanceStartupItem& item : inspection.startupItems)
        p.startupItems.push_back(presentStartupItem(item));
    p.snapshotCount = foundCount(inspection.snapshots.size());
    for (const PerformanceSnapshot& snapshot : inspection.snapshots)
        p.snapshots.push_back(presentSnapshot(snapshot, deletingID));
    return p;
}

namespace PerformanceTexts {
// Each text is looked up through areaText under the "Performance" area at every call.
QString title() { return areaText("Performance", "Performance"); }
QString subtitle() {
    return areaText("Performance",
                    "See current resource use and review what starts in the background.");
}
QString openActivityMonitor() { return areaText("Performance", "Open Activity Monitor"); }
QString loading() {
    return areaText("Performance", "Inspecting startup items and local snapshots…");
}
QString failureTitle() { return areaText("Performance", "Inspection stopped"); }
QString tryAgain() { return areaText("Performance", "Try Again"); }
QString refresh() { return areaText("Performance", "Refresh"); }
QString refreshToolTip() {
    return areaText("Performance", "Inspect startup items and local snapshots again");
}
QString revealPlist() { return areaText("Performance", "Reveal plist in Finder"); }
QString deleteSnapshot() { return areaText("Performance", "Delete"); }
QString sizeUnavailable() { return areaText("Performance", "Size unavailable"); }
QString snapshotSizesNote() {
    return areaText("Performance",
                    "macOS does not report reliable per-snapshot sizes in this listing.");
}
}  // namespace PerformanceTexts

InspectionCardTexts startupCardTexts() {
    // The empty-state strings are QStringLiteral, not areaText, so they are shown as they stand
    // without lookup.
    return {
        areaText("Performance", "Startup and background items"),
        areaText("Performance", "Launch agents and daemons installed outside macOS system folders"),
        areaText("Performance", "Login Items Settings"), QStringLiteral("No launchd items found"),
        QStringLiteral("The inspected user and third-party launch folders are empty.")};
}

InspectionCardTexts snapshotCardTexts() {
    return {
        areaText("Performance", "Local snapshots"),
        areaText("Performance", "Time Machine snapshots can be reviewed and removed individually"),
        areaText("Performance", "Time Machine Settings"),
        QStringLiteral("No local snapshots reported"),
        QStringLiteral("Time Machine did not report any snapshots for the startup disk.")};
}

}  // namespace sorvane
