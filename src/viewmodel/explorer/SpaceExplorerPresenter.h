#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/StorageModels.h"

namespace sorvane {

// What the space explorer shows, as plain values: every text, chip and enabled state of the
// screen, computed from the view model's fields. No widget, no engine.

// What the screen shows, in the order the cases are declared.
enum class SpaceExplorerPhase { failed, idle, scanning, loaded, cancelled };

// The design system's colours a presentation names.
enum class ExplorerTint { brand, orange, green, secondary };

struct ExplorerChip {
    QString label;
    std::string_view symbol;
    ExplorerTint tint = ExplorerTint::brand;
    friend bool operator==(const ExplorerChip&, const ExplorerChip&) = default;
};

// The view model's fields the screen is drawn from.
struct SpaceExplorerState {
    SpaceExplorerPhase phase = SpaceExplorerPhase::idle;
    QString failureMessage;  // while failed
    const StorageScanResult* result = nullptr;
    const StorageScanProgress* progress = nullptr;
    std::optional<std::string> currentFolder;
    bool canGoBack = false;
};

// The bar above the phase content while a folder is current.
struct ExplorerLocation {
    QString path;  // the current folder, escaped for display
    bool backEnabled = false;
    bool rescanEnabled = false;
    friend bool operator==(const ExplorerLocation&, const ExplorerLocation&) = default;
};

struct ExplorerProgressCard {
    QString currentItem;
    std::vector<ExplorerChip> chips;
    friend bool operator==(const ExplorerProgressCard&, const ExplorerProgressCard&) = default;
};

// The card of a stopped or failed measurement.
struct ExplorerStatusCard {
    std::string_view symbol;
    ExplorerTint tint = ExplorerTint::secondary;
    QString title;
    QString message;
    friend bool operator==(const ExplorerStatusCard&, const ExplorerStatusCard&) = default;
};

struct ExplorerResultHeader {
    QString total;
    // Files, folders; skipped, inaccessible: two rows of two.
    std::vector<ExplorerChip> counts;
    ExplorerChip completeness;
    // No entry to list: the empty card in place of "Largest items".
    bool empty = false;
    friend bool operator==(const ExplorerResultHeader&, const ExplorerResultHeader&) = default;
};

enum class ExplorerContent { idle, progress, status, result };

struct SpaceExplorerPresentation {
    QString folderButton;
    bool folderButtonEnabled = true;
    std::optional<ExplorerLocation> location;
    ExplorerContent content = ExplorerContent::idle;
    // Each filled only for its content.
    ExplorerProgressCard progress;
    ExplorerStatusCard status;
    ExplorerResultHeader result;
    friend bool operator==(const SpaceExplorerPresentation&,
                           const SpaceExplorerPresentation&) = default;
};

SpaceExplorerPresentation presentSpaceExplorer(const SpaceExplorerState& state);

// The progress card's current item and chips; without a report, "Preparing scan" and zeros.
ExplorerProgressCard presentProgress(const StorageScanProgress* progress);
ExplorerResultHeader presentResultHeader(const StorageScanResult& result);

// One row of the result list.
struct StorageEntryRowPresentation {
    QString name;  // the last path component, escaped for display
    std::string_view symbol;
    bool isFolder = false;  // clickable, a chevron, "Open Folder" in its menu
    QString summary;
    std::optional<QString> skipped;       // in orange, when at least one
    std::optional<QString> inaccessible;  // in orange, when at least one
    bool warning = false;
    QString size;
    double share = 0;  // of the measured folder, 0…1
    // For assistive technology.
    QString accessibleLabel;
    QString accessibleHint;
    QString revealLabel;
    friend bool operator==(const StorageEntryRowPresentation&,
                           const StorageEntryRowPresentation&) = default;
};

StorageEntryRowPresentation presentStorageEntry(const StorageEntry& entry, int64_t totalSize);

// "3 files · 1 folder", "Package · 12 files", "File".
QString storageEntrySummary(const StorageEntry& entry);
// `value` / `total` clamped to 0…1; 0 when the total is 0 or less.
double usageFraction(int64_t value, int64_t total);

// The fixed texts of the screen.
namespace ExplorerTexts {
QString title();
QString subtitle();
QString back();
// The location bar's link, a row's reveal button's tooltip and its menu's entry.
QString showInFinder();
QString rescan();
QString idleTitle();
QString idleMessage();
QString exclusions();
QString measuring();
QString stop();
// Under the result's total.
QString totalCaption();
QString emptyTitle();
QString emptyMessage();
// The list's heading and accessible name.
QString largestItems();
// A folder's menu entry.
QString openFolder();
// The tooltip of a row whose measurement skipped something.
QString incompleteEntry();
}  // namespace ExplorerTexts

}  // namespace sorvane
