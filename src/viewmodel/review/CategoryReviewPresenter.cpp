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
        header.found = filled(QT_TRANSLATE_NOOP("CategoryDetailView", "%lld items · %@ found"),
                              {number(static_cast<int64_t>(result->items.size())),
                               formatByteCount(result->totalSize)});
    }
    header.scanButton = result ? reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Rescan"))
                               : reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Scan"));
    header.scanEnabled = !busy;
    header.symbol = categoryIcon(category);
    return header;
}

std::optional<QString> scanProgressText(const ScanState& state,
                                        const std::string& currentScanCategory) {
    if (!std::holds_alternative<ScanStateScanning>(state)) return std::nullopt;
    return filled(QT_TRANSLATE_NOOP("CategoryDetailView", "Scanning %@…"), {currentScanCategory});
}

FilterPanelPresentation presentFilterPanel(const CleanupReviewFilter& filter,
                                           const ReviewSelection& selection, bool busy) {
    FilterPanelPresentation panel;
    panel.clearSearchVisible = !filter.query.empty();
    panel.noMatches = selection.visibleCount == 0;
    panel.counts = filled(QT_TRANSLATE_NOOP("CategoryDetailView", "%lld of %lld items shown"),
                          {number(selection.visibleCount), number(selection.itemCount)});
    panel.selectVisible =
        selection.everyVisibleSelected()
            ? reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Deselect visible"))
            : reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Select visible"));
    panel.selectVisibleEnabled = selection.visibleCount > 0 && !busy;
    return panel;
}

ReviewFooter presentReviewFooter(const ReviewSelection& selection, bool busy) {
    ReviewFooter footer;
    footer.selected =
        filled(QT_TRANSLATE_NOOP("CategoryDetailView", "%lld selected · %@"),
               {number(selection.selectedCount), formatByteCount(selection.selectedSize)});
    const int64_t hidden = selection.hiddenSelectedCount();
    footer.note =
        hidden < 1 ? reviewText(QT_TRANSLATE_NOOP(
                         "CategoryDetailView", "Selected cleanup items are permanently removed."))
                   : filled(QT_TRANSLATE_NOOP("CategoryDetailView",
                                              "Includes %lld selected items hidden by filters."),
                            {number(hidden)});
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
        .title = reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Remove selected files?")),
        .message = removalConfirmationMessage(pending),
        .buttons = {{filled(
                         QT_TRANSLATE_NOOP("CategoryDetailView", "Permanently remove %lld items"),
                         {number(static_cast<int64_t>(pending.size()))}),
                     AlertButton::Role::destructive},
                    {reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Cancel")),
                     AlertButton::Role::cancel}},
    };
}

ReviewEmptyState noMatchingFilesState() {
    return {reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "No matching files")),
            "line.3.horizontal.decrease.circle",
            reviewText(
                QT_TRANSLATE_NOOP("CategoryDetailView", "Try another name, size, or date range.")),
            reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Clear filters"))};
}

ReviewEmptyState noFilesFoundState(bool hasFullDiskAccess) {
    return {
        reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "No files found")), "checkmark.circle",
        hasFullDiskAccess
            ? reviewText(QT_TRANSLATE_NOOP("CategoryDetailView",
                                           "There are no cleanup items in this category."))
            : reviewText(QT_TRANSLATE_NOOP("CategoryDetailView",
                                           "Some protected locations are unavailable. Full Disk "
                                           "Access allows a more complete scan.")),
        std::nullopt};
}

ReviewEmptyState scanInvitationState(CleaningCategory category) {
    return {reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "See what is taking up space")),
            categoryIcon(category),
            reviewText(QT_TRANSLATE_NOOP(
                "CategoryDetailView",
                "Scan first, then review the exact files before removing anything.")),
            reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Scan this category"))};
}

namespace ReviewTexts {
QString stopScan() { return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Stop scan")); }
QString searchPlaceholder() {
    return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Find a file or path"));
}
QString searchAccessibleName() {
    return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Filter cleanup files"));
}
QString clearSearch() {
    return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Clear search"));
}
QString sizeLabel() { return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Size")); }
QString ageLabel() { return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Modified")); }
QString orderLabel() { return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Sort")); }
QString clearSelection() {
    return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Clear selection"));
}
QString reviewRemoval() {
    return reviewText(QT_TRANSLATE_NOOP("CategoryDetailView", "Review removal"));
}
}  // namespace ReviewTexts

QStringList sizeMenuEntries() { return rawValues(allCleanupSizeFilters()); }
QStringList ageMenuEntries() { return rawValues(allCleanupAgeFilters()); }
QStringList orderMenuEntries() { return rawValues(allCleanupSortOrders()); }

}  // namespace sorvane
