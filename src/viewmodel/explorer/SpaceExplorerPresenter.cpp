/*
 * Turns the space explorer's state into plain presentation values. The top-level function picks
 * the content card from the phase and fills only that card, using the progress and result-header
 * builders. The row builder turns each storage entry into its name, symbol, counts, size and share
 * of the measured folder. Sizes go through the platform byte formatter. Most texts go through the
 * Explorer translation area, with counts passed along so plural forms can be chosen. Nothing here
 * keeps state.
 */
#include "viewmodel/explorer/SpaceExplorerPresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Chips, totals and rows all share this formatter, so their sizes read alike.
QString explorerBytes(int64_t count) { return QString::fromStdString(formatByteCount(count)); }

// A count followed by a fixed word (marked where it is given) in the plural form the number
// takes.
QString counted(int64_t count, const char* word) {
    // The count is passed to the lookup so a translation can choose its plural form; the word
    // carries its own leading space.
    return QString::number(count) + areaText("Explorer", word, nullptr, count);
}

// The plural is English only and adds "s" for any count but 1, so 0 gives "0 files" and 1 gives "1
// file".
QString plural(int64_t count, const char* singular) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(singular) +
           (count == 1 ? QString() : QStringLiteral("s"));
}

// A zero count is green; any other count, negative included, is orange.
ExplorerTint cautionUnlessZero(int64_t count) {
    return count != 0 ? ExplorerTint::orange : ExplorerTint::green;
}

}  // namespace

ExplorerProgressCard presentProgress(const StorageScanProgress* progress) {
    // A null report is read as a default-constructed progress, so the card still gets its items
    // and size chips.
    const StorageScanProgress zero;
    const StorageScanProgress& p = progress ? *progress : zero;
    ExplorerProgressCard card;
    // The current item depends on whether a report exists. With one, it is the last component of
    // the current path, escaped for display.
    card.currentItem = progress ? displayText(lastPathComponent(p.currentURL))
                                : areaText("Explorer", "Preparing scan");
    card.chips = {{counted(p.scannedItemCount, QT_TRANSLATE_N_NOOP("Explorer", " items")),
                   "doc.on.doc", ExplorerTint::brand},
                  {explorerBytes(p.allocatedSize), "internaldrive", ExplorerTint::brand}};
    // The skipped and inaccessible chips are added only when their counts are at least one, and
    // always in that order after items and size.
    if (p.skippedCount >= 1) {
        card.chips.push_back({counted(p.skippedCount, QT_TRANSLATE_N_NOOP("Explorer", " skipped")),
                              "forward", ExplorerTint::orange});
    }
    if (p.inaccessibleCount >= 1) {
        card.chips.push_back(
            {counted(p.inaccessibleCount, QT_TRANSLATE_N_NOOP("Explorer", " inaccessible")), "lock",
             ExplorerTint::orange});
    }
    return card;
}

ExplorerResultHeader presentResultHeader(const StorageScanResult& result) {
    ExplorerResultHeader header;
    header.total = explorerBytes(result.totalAllocatedSize);
    // There are always four chips in a fixed order, so the view can lay them out as two rows of
    // two. Unlike the progress card, zero counts are kept here and shown green.
    header.counts = {
        {counted(result.fileCount, QT_TRANSLATE_N_NOOP("Explorer", " files")), "doc",
         ExplorerTint::brand},
        {counted(result.directoryCount, QT_TRANSLATE_N_NOOP("Explorer", " folders")), "folder",
         ExplorerTint::brand},
        {counted(result.skippedCount, QT_TRANSLATE_N_NOOP("Explorer", " skipped")), "forward",
         cautionUnlessZero(result.skippedCount)},
        {counted(result.inaccessibleCount, QT_TRANSLATE_N_NOOP("Explorer", " inaccessible")),
         "lock", cautionUnlessZero(result.inaccessibleCount)},
    };
    // The result is complete only when nothing was skipped and nothing was inaccessible; a single
    // item of either kind makes it partial.
    header.completeness = result.inaccessibleCount == 0 && result.skippedCount == 0
                              ? ExplorerChip{areaText("Explorer", "Complete"), "checkmark.circle",
                                             ExplorerTint::green}
                              : ExplorerChip{areaText("Explorer", "Partial result"),
                                             "exclamationmark.triangle", ExplorerTint::orange};
    // Emptiness depends only on the listed entries, not on the counts or the total above.
    header.empty = result.entries.empty();
    return header;
}

SpaceExplorerPresentation presentSpaceExplorer(const SpaceExplorerState& state) {
    using Phase = SpaceExplorerPhase;
    const bool scanning = state.phase == Phase::scanning;
    SpaceExplorerPresentation p;
    // The button's text depends on whether a folder is current. It is disabled during a scan so
    // the folder cannot change mid-measurement.
    p.folderButton = state.currentFolder ? areaText("Explorer", "Choose Another Folder")
                                         : areaText("Explorer", "Choose Folder");
    p.folderButtonEnabled = !scanning;
    // The location bar exists only with a current folder. Back follows the state's canGoBack, and
    // Rescan is disabled while scanning.
    if (state.currentFolder) {
        p.location =
            ExplorerLocation{displayText(*state.currentFolder), state.canGoBack, !scanning};
    }
    switch (state.phase) {
        case Phase::idle:
            p.content = ExplorerContent::idle;
            break;
        case Phase::scanning:
            p.content = ExplorerContent::progress;
            // The progress pointer may be null before the first report; the card then shows
            // "Preparing scan".
            p.progress = presentProgress(state.progress);
            break;
        case Phase::loaded:
            // A loaded phase without a result falls back to the idle content rather than an empty
            // result card.
            if (state.result) {
                p.content = ExplorerContent::result;
                p.result = presentResultHeader(*state.result);
            } else {
                p.content = ExplorerContent::idle;
            }
            break;
        case Phase::cancelled:
            p.content = ExplorerContent::status;
            p.status = {"stop.circle", ExplorerTint::secondary,
                        areaText("Explorer", "Scan stopped"),
                        areaText("Explorer",
                                 "No files were changed. Rescan this folder when you are ready.")};
            break;
        case Phase::failed:
            p.content = ExplorerContent::status;
            // The failure message is shown as the view model prepared it, with no lookup here.
            p.status = {"exclamationmark.folder", ExplorerTint::orange,
                        areaText("Explorer", "Folder could not be inspected"),
                        state.failureMessage};
            break;
    }
    return p;
}

QString storageEntrySummary(const StorageEntry& entry) {
    // Assembled from fixed pieces and shown as it is.
    switch (entry.kind) {
        case StorageEntry::Kind::directory: {
            // One is subtracted and the result is floored at zero. For example, directoryCount 3
            // with fileCount 1 gives "1 file · 2 folders", and directoryCount 0 gives "0 folders".
            const int64_t folders = std::max<int64_t>(entry.directoryCount - 1, 0);
            return plural(entry.fileCount, "file") + QStringLiteral(" \u00B7 ") +
                   plural(folders, "folder");
        }
        case StorageEntry::Kind::package:
            return QStringLiteral("Package \u00B7 ") + plural(entry.fileCount, "file");
        case StorageEntry::Kind::file:
            break;
    }
    // Files, and any kind value outside the cases above, end here as "File".
    return QStringLiteral("File");
}

double usageFraction(int64_t value, int64_t total) {
    // A zero or negative total would divide by zero or flip the sign, so it yields 0.
    if (total <= 0) return 0;
    const double fraction = static_cast<double>(value) / static_cast<double>(total);
    // Clamping keeps the bar inside its track: a value of 150 out of a total of 100 gives 1, and a
    // negative value gives 0.
    return std::clamp(fraction, 0.0, 1.0);
}

StorageEntryRowPresentation presentStorageEntry(const StorageEntry& entry, int64_t totalSize) {
    StorageEntryRowPresentation row;
    row.name = displayText(lastPathComponent(entry.url));
    switch (entry.kind) {
        case StorageEntry::Kind::directory:
            // Only directories set isFolder, so only they can be opened from the list.
            row.symbol = "folder.fill";
            row.accessibleHint = areaText("Explorer", "Open folder");
            row.isFolder = true;
            break;
        case StorageEntry::Kind::package:
            row.symbol = "app.fill";
            row.accessibleHint = areaText("Explorer", "Package");
            break;
        case StorageEntry::Kind::file:
            row.symbol = "doc.fill";
            row.accessibleHint = areaText("Explorer", "File");
            break;
    }
    row.summary = storageEntrySummary(entry);
    // Each warning text appears only with a count of at least one; that count both picks the
    // plural form and fills %1.
    if (entry.skippedCount >= 1)
        row.skipped =
            areaText("Explorer", "%1 skipped", nullptr, entry.skippedCount).arg(entry.skippedCount);
    if (entry.inaccessibleCount >= 1) {
        row.inaccessible = areaText("Explorer", "%1 inaccessible", nullptr, entry.inaccessibleCount)
                               .arg(entry.inaccessibleCount);
    }
    // The flag uses the same counts as the two texts, so it is set exactly when either text is
    // present.
    row.warning = entry.skippedCount > 0 || entry.inaccessibleCount > 0;
    row.size = explorerBytes(entry.allocatedSize);
    // totalSize is the total the caller passes for the measured folder; a total of 0 gives a share
    // of 0.
    row.share = usageFraction(entry.allocatedSize, totalSize);
    // The label joins the escaped name and the formatted size, which is what the row shows.
    row.accessibleLabel = areaText("Explorer", "%1, %2").arg(row.name, row.size);
    row.revealLabel = areaText("Explorer", "Show %1 in Finder").arg(row.name);
    return row;
}

namespace ExplorerTexts {
// Each text is returned through the Explorer translation area when its function is called.
QString title() { return areaText("Explorer", "Space Explorer"); }
QString subtitle() {
    return areaText("Explorer",
                    "Inspect a folder by allocated disk space. Your files are never changed.");
}
QString back() { return areaText("Explorer", "Back"); }
QString showInFinder() { return areaText("Explorer", "Show in Finder"); }
QString rescan() { return areaText("Explorer", "Rescan"); }
QString idleTitle() { return areaText("Explorer", "Choose where to look"); }
QString idleMessage() {
    return areaText("Explorer",
                    "Select any folder to see which files and subfolders occupy the most disk "
                    "space.");
}
QString exclusions() {
    return areaText("Explorer", "Symbolic links and cloud-only items are excluded.");
}
QString measuring() { return areaText("Explorer", "Measuring allocated space"); }
QString stop() { return areaText("Explorer", "Stop"); }
QString totalCaption() { return areaText("Explorer", "allocated in this folder"); }
QString emptyTitle() { return areaText("Explorer", "No measurable items"); }
QString emptyMessage() {
    return areaText("Explorer",
                    "This folder is empty or its contents were excluded from the scan.");
}
QString largestItems() { return areaText("Explorer", "Largest items"); }
QString openFolder() { return areaText("Explorer", "Open Folder"); }
QString incompleteEntry() {
    return areaText("Explorer", "Some contents were skipped or inaccessible");
}
}  // namespace ExplorerTexts

}  // namespace sorvane
