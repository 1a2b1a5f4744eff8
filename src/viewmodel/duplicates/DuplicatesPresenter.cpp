/*
 * Turns the duplicate finder's progress, results and selection into the strings, fractions and
 * pruned results the screen shows. Every fixed text goes through areaText under the "Duplicates"
 * area, paths and messages through displayText, and counts and sizes through the platform
 * formatters. The selection helpers work on a set of file URLs and treat index 0 of each group as
 * the protected copy, touching only indices from 1 on. A group's byte totals come from its first
 * file's size, since every file in a group is an exact copy. After a trash run, pruneTrashedFiles
 * removes trashed files so the remaining result can be shown again.
 */
#include "viewmodel/duplicates/DuplicatesPresenter.h"

#include <algorithm>

#include "platform/ByteCount.h"
#include "platform/Locale.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {}  // namespace

QString groupedCount(int64_t count) { return QString::fromStdString(formatGroupedInteger(count)); }

QString fileBytes(int64_t bytes) { return QString::fromStdString(formatByteCount(bytes)); }

// While scanning with a current file, shows that file's folder by dropping the last path
// component. Scanning before any file is reported falls through to the chosen folder, and with no
// folder yet to the area's tagline.
QString headerSubtitle(bool scanning, const DuplicateScanProgress& progress,
                       const std::optional<std::string>& selectedFolder) {
    if (scanning && progress.currentURL)
        return displayText(deletingLastPathComponent(*progress.currentURL));
    if (selectedFolder) return displayText(*selectedFolder);
    return areaText("Duplicates", "Exact-match cleanup with a protected copy in every group");
}

// The hashing phase reads like "3 of 10 candidates · 4 MB verified". Every other phase reports
// only the count of files inspected.
QString scanProgressText(const DuplicateScanProgress& progress) {
    if (progress.phase == DuplicateScanProgress::Phase::hashing) {
        return groupedCount(progress.filesHashed) + QStringLiteral(" of ") +
               groupedCount(progress.filesToHash) + QStringLiteral(" candidates \u00B7 ") +
               fileBytes(progress.bytesHashed) + QStringLiteral(" verified");
    }
    return groupedCount(progress.filesInspected) + QStringLiteral(" files inspected");
}

QString skippedSummaryText(const DuplicateScanResult& result) {
    if (result.skippedFiles.empty()) return QStringLiteral("Every eligible file was checked.");
    return QString::number(result.skippedFiles.size()) +
           QStringLiteral(" unsafe or unavailable items were skipped.");
}

// The single multi-argument arg fills %1, %2 and %3 in one pass, so a folder name that itself
// contains "%3" is not substituted again.
QString emptyResultText(const DuplicateScanResult& result) {
    return areaText("Duplicates", "Inspected %1 files in %2. %3")
        .arg(groupedCount(result.filesInspected), displayText(lastPathComponent(result.folder)),
             skippedSummaryText(result));
}

// Outside hashing, or when there is nothing to hash, there is no fraction, which also avoids
// dividing by zero. For example, 3 hashed of 4 gives 0.75. The min clamps the value to 1.0 if the
// hashed count passes the total.
std::optional<double> ringFraction(const DuplicateScanProgress& progress) {
    if (progress.phase != DuplicateScanProgress::Phase::hashing || progress.filesToHash <= 0) {
        return std::nullopt;
    }
    return std::min(
        static_cast<double>(progress.filesHashed) / static_cast<double>(progress.filesToHash), 1.0);
}

QString scanTitle(const DuplicateScanProgress& progress) {
    return progress.phase == DuplicateScanProgress::Phase::hashing
               ? areaText("Duplicates", "Verifying possible matches")
               : areaText("Duplicates", "Looking through files");
}

// Gives one label per skip reason, then adds ": detail" when the finder supplied a detail.
QString skipReasonText(const DuplicateSkippedFile& item) {
    QString label;
    switch (item.reason) {
        case DuplicateSkipReason::symbolicLink:
            label = areaText("Duplicates", "Symbolic link");
            break;
        case DuplicateSkipReason::package:
            label = areaText("Duplicates", "Package contents");
            break;
        case DuplicateSkipReason::cloudPlaceholder:
            label = areaText("Duplicates", "Cloud-only file");
            break;
        case DuplicateSkipReason::hardLink:
            label = areaText("Duplicates", "Hard-linked copy");
            break;
        case DuplicateSkipReason::inaccessible:
            label = areaText("Duplicates", "Access denied");
            break;
        case DuplicateSkipReason::changedDuringScan:
            label = areaText("Duplicates", "Changed during scan");
            break;
        case DuplicateSkipReason::unreadable:
            label = areaText("Duplicates", "Could not read");
            break;
    }
    if (item.detail) label += QStringLiteral(": ") + displayText(*item.detail);
    return label;
}

QString duplicateRevealToolTip() { return areaText("Duplicates", "Reveal in Finder"); }

// Counts every file but the protected one, each at the first file's size. For example, 3 files of
// 10 MB give 20 MB. An empty group returns 0 before size() - 1 could wrap around.
int64_t reclaimableBytes(const DuplicateGroup& group) {
    if (group.files.empty()) return 0;
    return static_cast<int64_t>(group.files.size() - 1) * group.files.front().size;
}

// The copy count includes the protected file, so a group of 3 reads "3 exact copies".
QString groupSubtitle(const DuplicateGroup& group) {
    const int64_t each = group.files.empty() ? 0 : group.files.front().size;
    return areaText("Duplicates", "%1 exact copies \u00B7 %2 each")
        .arg(QString::number(group.files.size()), fileBytes(each));
}

QString groupChipText(const DuplicateGroup& group) {
    return fileBytes(reclaimableBytes(group)) + QStringLiteral(" reviewable");
}

// Starts at index 1, so the protected copy never counts. A group with one file or none has no
// copies and yields true.
bool allCopiesSelected(const DuplicateGroup& group, const std::set<std::string>& selected) {
    for (size_t i = 1; i < group.files.size(); ++i) {
        if (!selected.count(group.files[i].url)) return false;
    }
    return true;
}

// When every copy is already selected, all of them are deselected. Otherwise, including a partial
// selection, all of them are selected. The protected copy is never added or removed.
void toggleCopiesSelection(const DuplicateGroup& group, std::set<std::string>& selected) {
    const bool all = allCopiesSelected(group, selected);
    for (size_t i = 1; i < group.files.size(); ++i) {
        if (all) {
            selected.erase(group.files[i].url);
        } else {
            selected.insert(group.files[i].url);
        }
    }
}

// Walks groups and files in result order and returns copies of the matching file records. A
// missing result yields an empty list.
std::vector<DuplicateFile> selectedCopyFiles(const std::optional<DuplicateScanResult>& result,
                                             const std::set<std::string>& selected) {
    std::vector<DuplicateFile> files;
    if (!result) return files;
    for (const DuplicateGroup& group : result->groups) {
        for (const DuplicateFile& file : group.files) {
            if (selected.count(file.url)) files.push_back(file);
        }
    }
    return files;
}

// Sums the sizes of the files that selectedCopyFiles returns, so URLs not present in the result
// add nothing.
int64_t selectedBytes(const std::optional<DuplicateScanResult>& result,
                      const std::set<std::string>& selected) {
    int64_t total = 0;
    for (const DuplicateFile& file : selectedCopyFiles(result, selected)) total += file.size;
    return total;
}

// An empty selection shows a prompt instead of "0 selected".
SelectionBarTexts selectionBarTexts(size_t selectedCount, int64_t bytes) {
    if (selectedCount == 0) {
        return {areaText("Duplicates", "Nothing selected"),
                areaText("Duplicates", "Select the extra copies you want to review")};
    }
    return {areaText("Duplicates", "%1 selected").arg(selectedCount),
            areaText("Duplicates", "%1 will move to Trash").arg(fileBytes(bytes))};
}

// The chained arg calls fill %1 with the count first and then %2 with the formatted size.
QString trashConfirmationMessage(size_t selectedCount, int64_t bytes) {
    return areaText(
               "Duplicates",
               "%1 files totaling %2 will be moved to Trash. The protected copy in every group "
               "stays in place.")
        .arg(selectedCount)
        .arg(fileBytes(bytes));
}

// Any failure line turns the message into a failure report. Its title depends on whether at least
// one file was trashed, and its body holds the failure lines only. Without failures, the message
// reports the count and the summed size of the trashed files. The count and size go in as values,
// separate from the surrounding text.
TrashOutcomeMessage trashOutcomeMessage(const std::vector<DuplicateFile>& trashed,
                                        const std::vector<TextWithValues>& failureLines) {
    if (!failureLines.empty()) {
        TextWithValues lines;
        for (const TextWithValues& line : failureLines) {
            // A newline is added only once lines already holds text, so the joined body never
            // starts with a blank line.
            if (!lines.text.isEmpty()) lines.append(QStringLiteral("\n"));
            lines.append(line);
        }
        return {trashed.empty() ? areaText("Duplicates", "Nothing was moved")
                                : areaText("Duplicates", "Some files were not moved"),
                lines};
    }
    int64_t total = 0;
    for (const DuplicateFile& file : trashed) total += file.size;
    TextWithValues detail;
    detail.appendValue(QString::number(trashed.size()))
        .append(QStringLiteral(" files totaling "))
        .appendValue(fileBytes(total))
        .append(QStringLiteral(" were moved. Every protected copy remains in place."));
    return {areaText("Duplicates", "Moved to Trash"), detail};
}

// Shows the file's name, not its full path, as the value, followed by the service's message.
TextWithValues trashFailureLine(const DuplicateTrashFailure& failure) {
    return TextWithValues()
        .appendValue(displayText(lastPathComponent(failure.url)))
        .append(QStringLiteral(": ") + displayText(failure.message));
}

// Copies the result so its other fields stay as they were, then rebuilds each group without the
// trashed URLs. File order is kept, so the first remaining file leads the group. A group left with
// fewer than two files is dropped; for example, a group of 3 with 2 trashed disappears.
DuplicateScanResult pruneTrashedFiles(const DuplicateScanResult& result,
                                      const std::set<std::string>& trashed) {
    DuplicateScanResult pruned = result;
    pruned.groups.clear();
    for (const DuplicateGroup& group : result.groups) {
        DuplicateGroup kept{group.digest, {}};
        for (const DuplicateFile& file : group.files) {
            if (!trashed.count(file.url)) kept.files.push_back(file);
        }
        if (kept.files.size() > 1) pruned.groups.push_back(std::move(kept));
    }
    return pruned;
}

namespace DuplicatesTexts {
// Fixed labels and accessibility descriptions for the screen's buttons and states, each looked up
// under the "Duplicates" area.
QString title() { return areaText("Duplicates", "Duplicate Finder"); }
QString cancel() { return areaText("Duplicates", "Cancel"); }
QString cancelDescription() {
    return areaText("Duplicates", "Stops scanning without changing any files");
}
QString chooseDescription() { return areaText("Duplicates", "Opens a folder picker"); }
QString idleTitle() { return areaText("Duplicates", "Find copies that are exactly the same"); }
QString idleText() {
    return areaText("Duplicates",
                    "Choose a folder. Velvoro compares file sizes first, then verifies matching "
                    "files byte for byte. Nothing is selected or removed automatically.");
}
QString chooseAFolder() { return areaText("Duplicates", "Choose a Folder"); }
QString failedTitle() { return areaText("Duplicates", "Scan could not finish"); }
QString tryAgain() { return areaText("Duplicates", "Try Again"); }
QString chooseAnotherFolder() { return areaText("Duplicates", "Choose Another Folder"); }
QString emptyTitle() { return areaText("Duplicates", "No exact duplicates found"); }
QString scanAgain() { return areaText("Duplicates", "Scan Again"); }
QString groups() { return areaText("Duplicates", "Duplicate groups"); }
QString matchingFiles() { return areaText("Duplicates", "Matching files"); }
QString availableToReview() { return areaText("Duplicates", "Available to review"); }
QString rescan() { return areaText("Duplicates", "Rescan"); }
QString clearSelection() { return areaText("Duplicates", "Clear Selection"); }
QString moveToTrash() { return areaText("Duplicates", "Move to Trash"); }
QString moveToTrashDescription() {
    return areaText("Duplicates", "Shows a confirmation before moving the selected copies");
}
}  // namespace DuplicatesTexts

}  // namespace sorvane
