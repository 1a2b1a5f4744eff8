#include "viewmodel/duplicates/DuplicatesPresenter.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ByteCount.h"
#include "platform/Locale.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString duplicatesText(const char* text) { return QCoreApplication::translate("Duplicates", text); }

}  // namespace

QString groupedCount(int64_t count) { return QString::fromStdString(formatGroupedInteger(count)); }

QString fileBytes(int64_t bytes) { return QString::fromStdString(formatByteCount(bytes)); }

QString headerSubtitle(bool scanning, const DuplicateScanProgress& progress,
                       const std::optional<std::string>& selectedFolder) {
    if (scanning && progress.currentURL)
        return displayText(deletingLastPathComponent(*progress.currentURL));
    if (selectedFolder) return displayText(*selectedFolder);
    return duplicatesText(QT_TRANSLATE_NOOP(
        "Duplicates", "Exact-match cleanup with a protected copy in every group"));
}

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

QString emptyResultText(const DuplicateScanResult& result) {
    return duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Inspected %1 files in %2. %3"))
        .arg(groupedCount(result.filesInspected), displayText(lastPathComponent(result.folder)),
             skippedSummaryText(result));
}

std::optional<double> ringFraction(const DuplicateScanProgress& progress) {
    if (progress.phase != DuplicateScanProgress::Phase::hashing || progress.filesToHash <= 0) {
        return std::nullopt;
    }
    return std::min(
        static_cast<double>(progress.filesHashed) / static_cast<double>(progress.filesToHash), 1.0);
}

QString scanTitle(const DuplicateScanProgress& progress) {
    return progress.phase == DuplicateScanProgress::Phase::hashing
               ? duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Verifying possible matches"))
               : duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Looking through files"));
}

QString skipReasonText(const DuplicateSkippedFile& item) {
    QString label;
    switch (item.reason) {
        case DuplicateSkipReason::symbolicLink:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Symbolic link"));
            break;
        case DuplicateSkipReason::package:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Package contents"));
            break;
        case DuplicateSkipReason::cloudPlaceholder:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Cloud-only file"));
            break;
        case DuplicateSkipReason::hardLink:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Hard-linked copy"));
            break;
        case DuplicateSkipReason::inaccessible:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Access denied"));
            break;
        case DuplicateSkipReason::changedDuringScan:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Changed during scan"));
            break;
        case DuplicateSkipReason::unreadable:
            label = duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Could not read"));
            break;
    }
    if (item.detail) label += QStringLiteral(": ") + displayText(*item.detail);
    return label;
}

QString duplicateRevealToolTip() {
    return duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Reveal in Finder"));
}

int64_t reclaimableBytes(const DuplicateGroup& group) {
    if (group.files.empty()) return 0;
    return static_cast<int64_t>(group.files.size() - 1) * group.files.front().size;
}

QString groupSubtitle(const DuplicateGroup& group) {
    const int64_t each = group.files.empty() ? 0 : group.files.front().size;
    return duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "%1 exact copies \u00B7 %2 each"))
        .arg(QString::number(group.files.size()), fileBytes(each));
}

QString groupChipText(const DuplicateGroup& group) {
    return fileBytes(reclaimableBytes(group)) + QStringLiteral(" reviewable");
}

bool allCopiesSelected(const DuplicateGroup& group, const std::set<std::string>& selected) {
    for (size_t i = 1; i < group.files.size(); ++i) {
        if (!selected.count(group.files[i].url)) return false;
    }
    return true;
}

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

int64_t selectedBytes(const std::optional<DuplicateScanResult>& result,
                      const std::set<std::string>& selected) {
    int64_t total = 0;
    for (const DuplicateFile& file : selectedCopyFiles(result, selected)) total += file.size;
    return total;
}

SelectionBarTexts selectionBarTexts(size_t selectedCount, int64_t bytes) {
    if (selectedCount == 0) {
        return {duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Nothing selected")),
                duplicatesText(
                    QT_TRANSLATE_NOOP("Duplicates", "Select the extra copies you want to review"))};
    }
    return {duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "%1 selected")).arg(selectedCount),
            duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "%1 will move to Trash"))
                .arg(fileBytes(bytes))};
}

QString trashConfirmationMessage(size_t selectedCount, int64_t bytes) {
    return duplicatesText(
               QT_TRANSLATE_NOOP(
                   "Duplicates",
                   "%1 files totaling %2 will be moved to Trash. The protected copy in every group "
                   "stays in place."))
        .arg(selectedCount)
        .arg(fileBytes(bytes));
}

TrashOutcomeMessage trashOutcomeMessage(const std::vector<DuplicateFile>& trashed,
                                        const std::vector<QString>& failureLines) {
    if (!failureLines.empty()) {
        QStringList lines(failureLines.begin(), failureLines.end());
        return {trashed.empty()
                    ? duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Nothing was moved"))
                    : duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Some files were not moved")),
                lines.join(QLatin1Char('\n'))};
    }
    int64_t total = 0;
    for (const DuplicateFile& file : trashed) total += file.size;
    return {duplicatesText(QT_TRANSLATE_NOOP("Duplicates", "Moved to Trash")),
            QString::number(trashed.size()) + QStringLiteral(" files totaling ") +
                fileBytes(total) +
                QStringLiteral(" were moved. Every protected copy remains in place.")};
}

QString trashFailureLine(const DuplicateTrashFailure& failure) {
    return displayText(lastPathComponent(failure.url)) + QStringLiteral(": ") +
           displayText(failure.message);
}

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

}  // namespace sorvane
