#include "viewmodel/explorer/SpaceExplorerPresenter.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// `count` chooses the plural form of a text that counts something.
QString explorerText(const char* text, int64_t count = -1) {
    return QCoreApplication::translate("SpaceExplorerViewModel", text, nullptr,
                                       static_cast<int>(std::min<int64_t>(count, INT_MAX)));
}

QString explorerBytes(int64_t count) { return QString::fromStdString(formatByteCount(count)); }

// A count followed by a fixed word in the plural form the number takes.
QString counted(int64_t count, const char* word) {
    return QString::number(count) + explorerText(word, count);
}

QString plural(int64_t count, const char* singular) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(singular) +
           (count == 1 ? QString() : QStringLiteral("s"));
}

ExplorerTint cautionUnlessZero(int64_t count) {
    return count != 0 ? ExplorerTint::orange : ExplorerTint::green;
}

}  // namespace

ExplorerProgressCard presentProgress(const StorageScanProgress* progress) {
    const StorageScanProgress zero;
    const StorageScanProgress& p = progress ? *progress : zero;
    ExplorerProgressCard card;
    card.currentItem =
        progress ? displayText(lastPathComponent(p.currentURL))
                 : explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Preparing scan"));
    card.chips = {
        {counted(p.scannedItemCount, QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " items")),
         "doc.on.doc", ExplorerTint::brand},
        {explorerBytes(p.allocatedSize), "internaldrive", ExplorerTint::brand}};
    if (p.skippedCount >= 1) {
        card.chips.push_back(
            {counted(p.skippedCount, QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " skipped")),
             "forward", ExplorerTint::orange});
    }
    if (p.inaccessibleCount >= 1) {
        card.chips.push_back(
            {counted(p.inaccessibleCount,
                     QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " inaccessible")),
             "lock", ExplorerTint::orange});
    }
    return card;
}

ExplorerResultHeader presentResultHeader(const StorageScanResult& result) {
    ExplorerResultHeader header;
    header.total = explorerBytes(result.totalAllocatedSize);
    header.counts = {
        {counted(result.fileCount, QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " files")), "doc",
         ExplorerTint::brand},
        {counted(result.directoryCount, QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " folders")),
         "folder", ExplorerTint::brand},
        {counted(result.skippedCount, QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " skipped")),
         "forward", cautionUnlessZero(result.skippedCount)},
        {counted(result.inaccessibleCount,
                 QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", " inaccessible")),
         "lock", cautionUnlessZero(result.inaccessibleCount)},
    };
    header.completeness =
        result.inaccessibleCount == 0 && result.skippedCount == 0
            ? ExplorerChip{explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Complete")),
                           "checkmark.circle", ExplorerTint::green}
            : ExplorerChip{
                  explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Partial result")),
                  "exclamationmark.triangle", ExplorerTint::orange};
    header.empty = result.entries.empty();
    return header;
}

SpaceExplorerPresentation presentSpaceExplorer(const SpaceExplorerState& state) {
    using Phase = SpaceExplorerPhase;
    const bool scanning = state.phase == Phase::scanning;
    SpaceExplorerPresentation p;
    p.folderButton =
        state.currentFolder
            ? explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Choose Another Folder"))
            : explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Choose Folder"));
    p.folderButtonEnabled = !scanning;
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
            p.progress = presentProgress(state.progress);
            break;
        case Phase::loaded:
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
                        explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Scan stopped")),
                        explorerText(QT_TRANSLATE_NOOP(
                            "SpaceExplorerViewModel",
                            "No files were changed. Rescan this folder when you are ready."))};
            break;
        case Phase::failed:
            p.content = ExplorerContent::status;
            p.status = {"exclamationmark.folder", ExplorerTint::orange,
                        explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel",
                                                       "Folder could not be inspected")),
                        state.failureMessage};
            break;
    }
    return p;
}

QString storageEntrySummary(const StorageEntry& entry) {
    // Assembled from fixed pieces and shown as it is.
    switch (entry.kind) {
        case StorageEntry::Kind::directory: {
            const int64_t folders = std::max<int64_t>(entry.directoryCount - 1, 0);
            return plural(entry.fileCount, "file") + QStringLiteral(" \u00B7 ") +
                   plural(folders, "folder");
        }
        case StorageEntry::Kind::package:
            return QStringLiteral("Package \u00B7 ") + plural(entry.fileCount, "file");
        case StorageEntry::Kind::file:
            break;
    }
    return QStringLiteral("File");
}

double usageFraction(int64_t value, int64_t total) {
    if (total <= 0) return 0;
    const double fraction = static_cast<double>(value) / static_cast<double>(total);
    return std::clamp(fraction, 0.0, 1.0);
}

StorageEntryRowPresentation presentStorageEntry(const StorageEntry& entry, int64_t totalSize) {
    StorageEntryRowPresentation row;
    row.name = displayText(lastPathComponent(entry.url));
    switch (entry.kind) {
        case StorageEntry::Kind::directory:
            row.symbol = "folder.fill";
            row.accessibleHint =
                explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Open folder"));
            row.isFolder = true;
            break;
        case StorageEntry::Kind::package:
            row.symbol = "app.fill";
            row.accessibleHint =
                explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Package"));
            break;
        case StorageEntry::Kind::file:
            row.symbol = "doc.fill";
            row.accessibleHint = explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "File"));
            break;
    }
    row.summary = storageEntrySummary(entry);
    if (entry.skippedCount >= 1)
        row.skipped = explorerText(QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", "%1 skipped"),
                                   entry.skippedCount)
                          .arg(entry.skippedCount);
    if (entry.inaccessibleCount >= 1) {
        row.inaccessible =
            explorerText(QT_TRANSLATE_N_NOOP("SpaceExplorerViewModel", "%1 inaccessible"),
                         entry.inaccessibleCount)
                .arg(entry.inaccessibleCount);
    }
    row.warning = entry.skippedCount > 0 || entry.inaccessibleCount > 0;
    row.size = explorerBytes(entry.allocatedSize);
    row.share = usageFraction(entry.allocatedSize, totalSize);
    row.accessibleLabel =
        explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "%1, %2")).arg(row.name, row.size);
    row.revealLabel = explorerText(QT_TRANSLATE_NOOP("SpaceExplorerViewModel", "Show %1 in Finder"))
                          .arg(row.name);
    return row;
}

}  // namespace sorvane
