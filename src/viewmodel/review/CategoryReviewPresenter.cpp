/*
 * Turns a cleaning category's scan result, filter and selection into the texts and flags of the
 * review screen: its header, filter panel, footer, empty states and removal confirmation. Each
 * function reads only its arguments and builds a fresh presentation. Counts and sizes are passed
 * as values to templates through fillText, and byte totals are formatted by formatByteCount.
 */
#include "viewmodel/review/CategoryReviewPresenter.h"

#include <algorithm>

#include "platform/ByteCount.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Formats a count as decimal digits, e.g. 42 becomes "42", for fillText's value list.
std::string number(int64_t value) { return std::to_string(value); }

// A category's name and description are keys of their own.
QString categoryText(const std::string& key) { return areaText("CleaningCategory", key.c_str()); }

template <class Enum, size_t N>
QStringList rawValues(const std::array<Enum, N>& cases) {
    QStringList entries;
    for (Enum value : cases) entries << QString::fromStdString(rawValue(value));
    return entries;
}

}  // namespace

ReviewContent reviewContent(const CategoryResult* result, bool busy) {
    // A result chooses between list and empty result, e.g. zero items gives emptyResult; without a
    // result, a busy screen shows nothing and an idle one shows the invitation.
    if (result) return result->items.empty() ? ReviewContent::emptyResult : ReviewContent::list;
    return busy ? ReviewContent::nothing : ReviewContent::invitation;
}

ReviewHeader presentReviewHeader(CleaningCategory category, const CategoryResult* result,
                                 bool busy) {
    ReviewHeader header;
    header.title = categoryText(displayName(category));
    header.description = categoryText(categoryDescription(category));
    if (result) {
        // The found line appears only once there is a result; its values are the item count, then
        // the formatted total size.
        header.found = fillText(areaText("Review", "%lld items · %@ found"),
                                {number(static_cast<int64_t>(result->items.size())),
                                 formatByteCount(result->totalSize)});
    }
    // The scan button reads Rescan once a result exists, and it is disabled while busy.
    header.scanButton = result ? areaText("Review", "Rescan") : areaText("Review", "Scan");
    header.scanEnabled = !busy;
    header.symbol = categoryIcon(category);
    return header;
}

std::optional<QString> scanProgressText(const ScanState& state,
                                        const std::string& currentScanCategory) {
    // Any state other than scanning has no progress line.
    if (!std::holds_alternative<ScanStateScanning>(state)) return std::nullopt;
    return fillText(areaText("Review", "Scanning %@…"), {currentScanCategory});
}

FilterPanelPresentation presentFilterPanel(const CleanupReviewFilter& filter,
                                           const ReviewSelection& selection, bool busy) {
    FilterPanelPresentation panel;
    panel.clearSearchVisible = !filter.query.empty();
    panel.noMatches = selection.visibleCount == 0;
    // E.g. 3 visible out of 10 items fills the template with 3, then 10.
    panel.counts = fillText(areaText("Review", "%lld of %lld items shown"),
                            {number(selection.visibleCount), number(selection.itemCount)});
    // The toggle offers to deselect only when every visible item is already selected.
    panel.selectVisible = selection.everyVisibleSelected() ? areaText("Review", "Deselect visible")
                                                           : areaText("Review", "Select visible");
    panel.selectVisibleEnabled = selection.visibleCount > 0 && !busy;
    return panel;
}

ReviewFooter presentReviewFooter(const ReviewSelection& selection, bool busy) {
    ReviewFooter footer;
    footer.selected =
        fillText(areaText("Review", "%lld selected · %@"),
                 {number(selection.selectedCount), formatByteCount(selection.selectedSize)});
    const int64_t hidden = selection.hiddenSelectedCount();
    // Selected items hidden by filters replace the permanent-removal warning, e.g. 2 hidden
    // selected items fill the note with 2.
    footer.note =
        hidden < 1 ? areaText("Review", "Selected cleanup items are permanently removed.")
                   : fillText(areaText("Review", "Includes %lld selected items hidden by filters."),
                              {number(hidden)});
    // Clear selection shows whenever something is selected but stays disabled while busy; review
    // removal needs both a selection and no busy state.
    footer.clearSelectionVisible = selection.selectedCount > 0;
    footer.clearSelectionEnabled = !busy;
    footer.reviewRemovalEnabled = selection.selectedCount > 0 && !busy;
    return footer;
}

TextWithValues removalConfirmationMessage(const std::vector<CleanableItem>& pending) {
    constexpr size_t kNamesShown = 5;
    TextWithValues message;
    // Sizes and names are added as values, kept apart from the sentences, which are appended as
    // plain text.
    message.appendValue(QString::fromStdString(formatByteCount(totalSizeOf(pending))));
    message.append(QStringLiteral(
        " selected. This permanently removes the selected files or runs the listed cleanup "
        "actions. It cannot be undone.\n\n"));
    const size_t shown = std::min(pending.size(), kNamesShown);
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0) message.append(QStringLiteral("\n"));
        message.appendValue(displayText(pending[i].name));
    }
    // E.g. 7 pending items list five names and end with "And 2 more."; with five or fewer there is
    // no trailing line, and an empty list gives only the size and the warning.
    if (pending.size() > kNamesShown) {
        message.append(QStringLiteral("\nAnd "))
            .appendValue(QString::number(pending.size() - kNamesShown))
            .append(QStringLiteral(" more."));
    }
    return message;
}

AlertRequest removalConfirmation(const std::vector<CleanableItem>& pending) {
    // The message's text and its values go into the alert separately; the destructive button
    // repeats the pending count.
    TextWithValues message = removalConfirmationMessage(pending);
    return AlertRequest{
        .title = areaText("Review", "Remove selected files?"),
        .message = std::move(message.text),
        .buttons = {{fillText(areaText("Review", "Permanently remove %lld items"),
                              {number(static_cast<int64_t>(pending.size()))}),
                     AlertButton::Role::destructive},
                    {areaText("Review", "Cancel"), AlertButton::Role::cancel}},
        .messageValues = std::move(message.values),
    };
}

ReviewEmptyState noMatchingFilesState() {
    return {areaText("Review", "No matching files"), "line.3.horizontal.decrease.circle",
            areaText("Review", "Try another name, size, or date range."),
            areaText("Review", "Clear filters")};
}

// Without Full Disk Access the empty result explains that protected locations were unavailable;
// this state offers no action button.
ReviewEmptyState noFilesFoundState(bool hasFullDiskAccess) {
    return {areaText("Review", "No files found"), "checkmark.circle",
            hasFullDiskAccess ? areaText("Review", "There are no cleanup items in this category.")
                              : areaText("Review",
                                         "Some protected locations are unavailable. Full Disk "
                                         "Access allows a more complete scan."),
            std::nullopt};
}

// The invitation uses the category's own icon, unlike the fixed symbols of the other two empty
// states.
ReviewEmptyState scanInvitationState(CleaningCategory category) {
    return {areaText("Review", "See what is taking up space"), categoryIcon(category),
            areaText("Review", "Scan first, then review the exact files before removing anything."),
            areaText("Review", "Scan this category")};
}

namespace ReviewTexts {
// Fixed texts of the review screen, each looked up through areaText in the Review area.
QString stopScan() { return areaText("Review", "Stop scan"); }
QString searchPlaceholder() { return areaText("Review", "Find a file or path"); }
QString searchAccessibleName() { return areaText("Review", "Filter cleanup files"); }
QString clearSearch() { return areaText("Review", "Clear search"); }
QString sizeLabel() { return areaText("Review", "Size"); }
QString ageLabel() { return areaText("Review", "Modified"); }
QString orderLabel() { return areaText("Review", "Sort"); }
QString clearSelection() { return areaText("Review", "Clear selection"); }
QString reviewRemoval() { return areaText("Review", "Review removal"); }
}  // namespace ReviewTexts

QStringList sizeMenuEntries() { return rawValues(allCleanupSizeFilters()); }
QStringList ageMenuEntries() { return rawValues(allCleanupAgeFilters()); }
QStringList orderMenuEntries() { return rawValues(allCleanupSortOrders()); }

}  // namespace sorvane
