#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/DuplicateRecords.h"
#include "viewmodel/UserText.h"

namespace sorvane {

// The duplicate finder screen's texts, numbers and selection rules, as pure functions.

// A count with the locale's grouping separators ("1,234").
QString groupedCount(int64_t count);
// A byte count in the file style.
QString fileBytes(int64_t bytes);

// What the header's second line says: while scanning with a current item, the folder holding
// it; else the chosen folder; else the screen's tagline.
QString headerSubtitle(bool scanning, const DuplicateScanProgress& progress,
                       const std::optional<std::string>& selectedFolder);
// "3 of 10 candidates · 4 KB verified" while hashing, "1,234 files inspected" before.
QString scanProgressText(const DuplicateScanProgress& progress);
// "Every eligible file was checked." or "N unsafe or unavailable items were skipped.".
QString skippedSummaryText(const DuplicateScanResult& result);
// The empty result's line: "Inspected 1,234 files in Photos. Every eligible file was checked."
QString emptyResultText(const DuplicateScanResult& result);

// The progress ring: the arc's fraction 0…1 while hashing with candidates, none for a spinner.
std::optional<double> ringFraction(const DuplicateScanProgress& progress);
// "Verifying possible matches" while hashing, else "Looking through files".
QString scanTitle(const DuplicateScanProgress& progress);

// A skipped item's reason label, followed by ": " and its detail when it has one.
QString skipReasonText(const DuplicateSkippedFile& item);

// The tool tip of a file's reveal arrow in the results list.
QString duplicateRevealToolTip();

// (files − 1) × the first file's size.
int64_t reclaimableBytes(const DuplicateGroup& group);
// "4 exact copies · 1 KB each".
QString groupSubtitle(const DuplicateGroup& group);
// "3 KB reviewable".
QString groupChipText(const DuplicateGroup& group);

// Every copy of the group (all files but the first) is selected; true for fewer than 2 files.
bool allCopiesSelected(const DuplicateGroup& group, const std::set<std::string>& selected);
// Deselects every copy when all are selected, else selects every copy. The kept copy is never
// added.
void toggleCopiesSelection(const DuplicateGroup& group, std::set<std::string>& selected);
// The selected files of the result, in group and file order.
std::vector<DuplicateFile> selectedCopyFiles(const std::optional<DuplicateScanResult>& result,
                                             const std::set<std::string>& selected);
int64_t selectedBytes(const std::optional<DuplicateScanResult>& result,
                      const std::set<std::string>& selected);

// The selection bar's two lines.
struct SelectionBarTexts {
    QString title;
    QString detail;
    friend bool operator==(const SelectionBarTexts&, const SelectionBarTexts&) = default;
};
SelectionBarTexts selectionBarTexts(size_t selectedCount, int64_t selectedBytes);

// The confirmation's message for the captured selection.
QString trashConfirmationMessage(size_t selectedCount, int64_t selectedBytes);

// What the outcome alert says after a move; the names, counts and sizes in its detail are values.
struct TrashOutcomeMessage {
    QString title;
    TextWithValues detail;
    friend bool operator==(const TrashOutcomeMessage&, const TrashOutcomeMessage&) = default;
};
TrashOutcomeMessage trashOutcomeMessage(const std::vector<DuplicateFile>& trashed,
                                        const std::vector<TextWithValues>& failureLines);
// One failure line: the file's name (a value), ": " and the message.
TextWithValues trashFailureLine(const DuplicateTrashFailure& failure);

// The result without the trashed files; a group survives only with more than one file left.
DuplicateScanResult pruneTrashedFiles(const DuplicateScanResult& result,
                                      const std::set<std::string>& trashed);

// The fixed texts of the screen.
namespace DuplicatesTexts {
QString title();
QString cancel();
QString cancelDescription();
QString chooseDescription();
QString idleTitle();
QString idleText();
QString chooseAFolder();
QString failedTitle();
QString tryAgain();
QString chooseAnotherFolder();
QString emptyTitle();
QString scanAgain();
// A summary tile's caption and the list's accessible name.
QString groups();
QString matchingFiles();
QString availableToReview();
QString rescan();
QString clearSelection();
QString moveToTrash();
QString moveToTrashDescription();
}  // namespace DuplicatesTexts

}  // namespace sorvane
