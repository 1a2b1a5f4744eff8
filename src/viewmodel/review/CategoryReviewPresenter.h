#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/CleanupReviewFilter.h"
#include "core/ScanModels.h"
#include "viewmodel/DesktopAlerts.h"
#include "viewmodel/UserText.h"

namespace sorvane {

// What the review screen of one category shows below its header, by precedence: the list (with
// its filters) for a result with items, "No files found" for an empty result, the invitation to
// scan when there is no result and nothing runs, and nothing while a scan or cleanup runs
// before the first result.
enum class ReviewContent { list, emptyResult, invitation, nothing };
ReviewContent reviewContent(const CategoryResult* result, bool busy);

struct ReviewHeader {
    QString title;
    QString description;
    // "<n> items · <size> found", only when the category has a result.
    std::optional<QString> found;
    // "Scan" before the first result, then "Rescan"; disabled while busy.
    QString scanButton;
    bool scanEnabled = false;
    // The category's symbol name.
    std::string symbol;

    friend bool operator==(const ReviewHeader&, const ReviewHeader&) = default;
};
ReviewHeader presentReviewHeader(CleaningCategory category, const CategoryResult* result,
                                 bool busy);

// "Scanning <category>…" while a scan runs (whichever category it scans); none otherwise.
std::optional<QString> scanProgressText(const ScanState& state,
                                        const std::string& currentScanCategory);

// The selection over a category's result as the screen counts it. Visible items are a subset of
// all items, so the selected items hidden by the filters are selected − selectedVisible.
struct ReviewSelection {
    int64_t itemCount = 0;
    int64_t visibleCount = 0;
    int64_t selectedCount = 0;
    int64_t selectedSize = 0;
    int64_t selectedVisibleCount = 0;

    int64_t hiddenSelectedCount() const { return selectedCount - selectedVisibleCount; }
    // True also when nothing is visible.
    bool everyVisibleSelected() const { return selectedVisibleCount == visibleCount; }
};

struct FilterPanelPresentation {
    // Shown while the query is not empty, also when it is only blanks.
    bool clearSearchVisible = false;
    // Nothing passes the filters: "No matching files" takes the list's place.
    bool noMatches = false;
    // "<visible> of <all> items shown".
    QString counts;
    // "Deselect visible" when every visible item is selected (so also when none is visible),
    // else "Select visible"; disabled when nothing is visible or while busy.
    QString selectVisible;
    bool selectVisibleEnabled = false;

    friend bool operator==(const FilterPanelPresentation&,
                           const FilterPanelPresentation&) = default;
};
FilterPanelPresentation presentFilterPanel(const CleanupReviewFilter& filter,
                                           const ReviewSelection& selection, bool busy);

struct ReviewFooter {
    // "<n> selected · <size>".
    QString selected;
    // "Selected cleanup items are permanently removed.", or, when filters hide selected items,
    // "Includes <n> selected items hidden by filters.".
    QString note;
    bool clearSelectionVisible = false;
    bool clearSelectionEnabled = false;
    bool reviewRemovalEnabled = false;

    friend bool operator==(const ReviewFooter&, const ReviewFooter&) = default;
};
ReviewFooter presentReviewFooter(const ReviewSelection& selection, bool busy);

// The message of the removal confirmation, joined as plain text (never a localized format): the
// pending items' total size, the fixed warning, a blank line, the first five names one per line
// and, with six or more items, a line "And <n> more.". Names are escaped for display; the size,
// the names and the count are its values.
TextWithValues removalConfirmationMessage(const std::vector<CleanableItem>& pending);

// The confirmation of a removal of the pending items: "Remove selected files?" with the
// destructive "Permanently remove <n> items" (kConfirmRemovalButton) and "Cancel".
AlertRequest removalConfirmation(const std::vector<CleanableItem>& pending);
inline constexpr int kConfirmRemovalButton = 0;

// A placeholder of the content: title, symbol name, description and an action label when it has
// an action.
struct ReviewEmptyState {
    QString title;
    std::string symbol;
    QString description;
    std::optional<QString> action;

    friend bool operator==(const ReviewEmptyState&, const ReviewEmptyState&) = default;
};
// Nothing passes the filters.
ReviewEmptyState noMatchingFilesState();
// The scan found nothing; the description tells whether protected places were left out.
ReviewEmptyState noFilesFoundState(bool hasFullDiskAccess);
// Before the first scan of the category.
ReviewEmptyState scanInvitationState(CleaningCategory category);

// The fixed texts of the screen's controls.
namespace ReviewTexts {
QString stopScan();
QString searchPlaceholder();
QString searchAccessibleName();
QString clearSearch();
QString sizeLabel();
QString ageLabel();
QString orderLabel();
QString clearSelection();
QString reviewRemoval();
}  // namespace ReviewTexts

// The entries of the three filter menus: every case in declaration order, each shown as its raw
// value (never looked up).
QStringList sizeMenuEntries();
QStringList ageMenuEntries();
QStringList orderMenuEntries();

}  // namespace sorvane
