#include "viewmodel/review/CategoryReviewPresenter.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ByteCount.h"
#include "state/FormatPlaceholders.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString reviewText(const char* key) {
    return QCoreApplication::translate("CategoryDetailView", key);
}

// A localized format whose placeholders take the given texts, in order.
QString filled(const char* format, std::initializer_list<std::string_view> arguments) {
    return QString::fromStdString(fillPlaceholders(reviewText(format).toStdString(), arguments));
}

std::string number(int64_t value) { return std::to_string(value); }

// A category's name and description are keys of their own.
QString categoryText(const std::string& key) {
    return QCoreApplication::translate("CleaningCategory", key.c_str());
}

template <class Enum, size_t N>
QStringList rawValues(const std::array<Enum, N>& cases) {
    QStringList entries;
    for (Enum value : cases) entries << QString::fromStdString(rawValue(value));
    return entries;
}

}  // namespace

ReviewContent reviewContent(const CategoryResult* result, bool busy) {
    if (result) return result->items.empty() ? ReviewContent::emptyResult : ReviewContent::list;
    return busy ? ReviewContent::nothing : ReviewContent::invitation;
}

ReviewHeader presentReviewHeader(CleaningCategory category, const CategoryResult* result,
                                 bool busy) {
    ReviewHeader header;
    header.title = categoryText(displayName(category));
    header.description = categoryText(categoryDescription(category));
    if (result) {
        header.found =
            filled("%lld items · %@ found", {number(static_cast<int64_t>(result->items.size())),
                                             formatByteCount(result->totalSize)});
    }
    header.scanButton = result ? reviewText("Rescan") : reviewText("Scan");
    header.scanEnabled = !busy;
    header.symbol = categoryIcon(category);
    return header;
}

std::optional<QString> scanProgressText(const ScanState& state,
                                        const std::string& currentScanCategory) {
    if (!std::holds_alternative<ScanStateScanning>(state)) return std::nullopt;
    return filled("Scanning %@…", {currentScanCategory});
}

FilterPanelPresentation presentFilterPanel(const CleanupReviewFilter& filter,
                                           const ReviewSelection& selection, bool busy) {
    FilterPanelPresentation panel;
    panel.clearSearchVisible = !filter.query.empty();
    panel.noMatches = selection.visibleCount == 0;
    panel.counts = filled("%lld of %lld items shown",
                          {number(selection.visibleCount), number(selection.itemCount)});
    panel.selectVisible = selection.everyVisibleSelected() ? reviewText("Deselect visible")
                                                           : reviewText("Select visible");
    panel.selectVisibleEnabled = selection.visibleCount > 0 && !busy;
    return panel;
}

ReviewFooter presentReviewFooter(const ReviewSelection& selection, bool busy) {
    ReviewFooter footer;
    footer.selected = filled("%lld selected · %@", {number(selection.selectedCount),
                                                    formatByteCount(selection.selectedSize)});
    const int64_t hidden = selection.hiddenSelectedCount();
    footer.note = hidden < 1
                      ? reviewText("Selected cleanup items are permanently removed.")
                      : filled("Includes %lld selected items hidden by filters.", {number(hidden)});
    footer.clearSelectionVisible = selection.selectedCount > 0;
    footer.clearSelectionEnabled = !busy;
    footer.reviewRemovalEnabled = selection.selectedCount > 0 && !busy;
    return footer;
}

QString removalConfirmationMessage(const std::vector<CleanableItem>& pending) {
    constexpr size_t kNamesShown = 5;
    std::string message = formatByteCount(totalSizeOf(pending));
    message +=
        " selected. This permanently removes the selected files or runs the listed cleanup "
        "actions. It cannot be undone.\n\n";
    const size_t shown = std::min(pending.size(), kNamesShown);
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0) message += '\n';
        message += displayText(pending[i].name).toStdString();
    }
    if (pending.size() > kNamesShown) {
        message += "\nAnd " + std::to_string(pending.size() - kNamesShown) + " more.";
    }
    return QString::fromStdString(message);
}

AlertRequest removalConfirmation(const std::vector<CleanableItem>& pending) {
    return AlertRequest{
        .title = reviewText("Remove selected files?"),
        .message = removalConfirmationMessage(pending),
        .buttons = {{filled("Permanently remove %lld items",
                            {number(static_cast<int64_t>(pending.size()))}),
                     AlertButton::Role::destructive},
                    {reviewText("Cancel"), AlertButton::Role::cancel}},
    };
}

ReviewEmptyState noMatchingFilesState() {
    return {reviewText("No matching files"), "line.3.horizontal.decrease.circle",
            reviewText("Try another name, size, or date range."), reviewText("Clear filters")};
}

ReviewEmptyState noFilesFoundState(bool hasFullDiskAccess) {
    return {reviewText("No files found"), "checkmark.circle",
            hasFullDiskAccess ? reviewText("There are no cleanup items in this category.")
                              : reviewText("Some protected locations are unavailable. Full Disk "
                                           "Access allows a more complete scan."),
            std::nullopt};
}

ReviewEmptyState scanInvitationState(CleaningCategory category) {
    return {reviewText("See what is taking up space"), categoryIcon(category),
            reviewText("Scan first, then review the exact files before removing anything."),
            reviewText("Scan this category")};
}

namespace ReviewTexts {
QString stopScan() { return reviewText("Stop scan"); }
QString searchPlaceholder() { return reviewText("Find a file or path"); }
QString searchAccessibleName() { return reviewText("Filter cleanup files"); }
QString clearSearch() { return reviewText("Clear search"); }
QString sizeLabel() { return reviewText("Size"); }
QString ageLabel() { return reviewText("Modified"); }
QString orderLabel() { return reviewText("Sort"); }
QString clearSelection() { return reviewText("Clear selection"); }
QString reviewRemoval() { return reviewText("Review removal"); }
}  // namespace ReviewTexts

QStringList sizeMenuEntries() { return rawValues(allCleanupSizeFilters()); }
QStringList ageMenuEntries() { return rawValues(allCleanupAgeFilters()); }
QStringList orderMenuEntries() { return rawValues(allCleanupSortOrders()); }

}  // namespace sorvane
