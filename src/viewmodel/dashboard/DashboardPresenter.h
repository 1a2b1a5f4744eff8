#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ScanModels.h"
#include "platform/Date.h"
#include "state/AppSection.h"
#include "viewmodel/DesktopAlerts.h"

namespace sorvane {

// The dashboard as data: its text tables, the state switch of its content, the disk card's
// figures and width rule, the tools grid, the order of category results and the texts of every
// block. Pure functions; texts arrive translated. Tints are named colours of the design system
// ("accent", "green", …, as the cleaning categories name theirs); symbols are symbol names.

// ---- Frame ----

// The block shown under the page header, one per scan state.
enum class DashboardContent { idle, scanning, cleaning, completed, cleaned };
DashboardContent dashboardContent(const ScanState& state);

// The status chip of the page header.
struct StatusChipPresentation {
    QString label;
    std::string symbol;
    std::string tint;

    friend bool operator==(const StatusChipPresentation&, const StatusChipPresentation&) = default;
};

struct HeaderPresentation {
    QString subtitle;
    StatusChipPresentation chip;

    friend bool operator==(const HeaderPresentation&, const HeaderPresentation&) = default;
};

// The fields of the state container the header reads.
struct HeaderInputs {
    ScanState scanState;
    bool scanWasCancelled = false;
    bool hasFullDiskAccess = false;
    bool lastCleanupHadFailures = false;
};
HeaderPresentation presentHeader(const HeaderInputs& inputs);

// "No scan run yet", or "Last activity: " and the latest cleanup's date (else the latest scan's)
// relative to `now`.
QString lastActivityText(const std::optional<Date>& lastCleanedDate,
                         const std::optional<Date>& lastScanDate, Date now);

// ---- The cleanup confirmation, over the items captured when it was asked for ----

// "Permanently delete <total size>?"
QString confirmationTitle(const std::vector<CleanableItem>& items);
// "<count> selected items will be permanently deleted. Review the list before continuing."
QString confirmationMessage(const std::vector<CleanableItem>& items);
// That title and message with the destructive "Clean selected items" (kConfirmCleanButton) and
// "Cancel".
AlertRequest cleanConfirmation(const std::vector<CleanableItem>& items);
inline constexpr int kConfirmCleanButton = 0;

// ---- Idle: hero, disk card, tools ----

// "<number of default scan categories> areas"
QString scanAreasText();

// One slice of the disk ring, with its legend row. `tint` empty: the primary label colour.
struct DiskSegment {
    QString id;
    double value = 0;
    std::string tint;
    double tintOpacity = 1;
    QString label;
    QString display;

    friend bool operator==(const DiskSegment&, const DiskSegment&) = default;
};

struct DiskCardPresentation {
    // "<free space> available"
    QString available;
    // "used", then "purgeable" (only when there is some), then "free".
    std::vector<DiskSegment> segments;
    // The share of the volume in use, "75%".
    QString usedPercent;
    // The legend: "Used" (the used space itself), "Purgeable" (only when there is some),
    // "Available" (the free space); each row's id is its slice's.
    std::vector<DiskSegment> legend;

    friend bool operator==(const DiskCardPresentation&, const DiskCardPresentation&) = default;
};
DiskCardPresentation presentDiskCard(const DiskInfo& disk);

// (total − free) ÷ total as a whole percentage, halves away from zero; 0 without a total.
int usedPercent(const DiskInfo& disk);

// The opacity of a legend row while `hovered` is the hovered slice (none: no slice).
double legendRowOpacity(const std::optional<QString>& hovered, const QString& rowId);

// The widths of the hero card and the disk card in a row `width` wide.
struct HeroRowWidths {
    double hero = 0;
    double disk = 0;

    friend bool operator==(const HeroRowWidths&, const HeroRowWidths&) = default;
};
HeroRowWidths heroRowWidths(double width);

// One card of the tools grid; `identifier` names it for tests ("spaceExplorer").
struct ToolCardSpec {
    QString identifier;
    QString title;
    QString detail;
    std::string symbol;
    std::string tint;
    AppSection destination;
};
// The seven tools, in grid order.
std::vector<ToolCardSpec> dashboardTools();

// ---- Category results ----

// Largest total first; results of equal total keep their order (the order of the default scan
// categories, as they arrive).
void sortCategoriesBySize(std::vector<const CategoryResult*>& results);
// The largest six while the scan runs.
std::vector<const CategoryResult*> liveResults(std::vector<const CategoryResult*> visible);
// Every visible result once the scan is over.
std::vector<const CategoryResult*> planResults(std::vector<const CategoryResult*> visible);

// One category's line in a result list.
struct CategoryRowPresentation {
    CleaningCategory category = CleaningCategory::smartScan;
    QString name;
    // "<selected> of <items> selected"
    QString selectedText;
    QString sizeText;
    std::string symbol;
    std::string tint;
    // The check box: on while any item is selected; it takes clicks only when `checkable`.
    bool checked = false;
    bool checkable = true;

    friend bool operator==(const CategoryRowPresentation&,
                           const CategoryRowPresentation&) = default;
};
CategoryRowPresentation presentCategoryRow(const CategoryResult& result, int selectedCount,
                                           bool checkable);

// The number of effectively selected items of a result.
using SelectedCount = std::function<int(const CategoryResult&)>;

// ---- Scanning ----

struct ScanningPresentation {
    double progress = 0;
    QString category;
    // "Found so far" and its list show once some category has a positive total.
    bool showsFound = false;
    // "<items of every stored result> items", in plain digits.
    QString foundSubtitle;
    std::vector<CategoryRowPresentation> rows;

    friend bool operator==(const ScanningPresentation&, const ScanningPresentation&) = default;
};
// The rows' check boxes take no clicks while the scan runs: a change would race the results
// that are still arriving.
ScanningPresentation presentScanning(double progress, const std::string& currentCategory,
                                     const std::vector<const CategoryResult*>& visible,
                                     int64_t totalItemCount, const SelectedCount& selectedCount);

// ---- Completed ----

struct ResultsPresentation {
    bool stopped = false;
    QString title;
    std::string symbol;
    std::string tint;
    QString summary;
    int64_t selectedBytes = 0;
    // "Clean <selected size>", offered only while the selected size is at least one byte.
    std::optional<QString> cleanLabel;
    // The list (any visible result) or the empty card.
    bool hasResults = false;
    QString listTitle;
    std::vector<CategoryRowPresentation> rows;
    QString emptyTitle;
    QString emptyMessage;

    friend bool operator==(const ResultsPresentation&, const ResultsPresentation&) = default;
};
ResultsPresentation presentResults(const std::vector<const CategoryResult*>& visible,
                                   bool scanWasCancelled, int64_t totalJunkSize,
                                   int64_t selectedCleanupSize, const SelectedCount& selectedCount);

// The line under "Scan complete" or "Scan stopped".
QString scanSummaryText(size_t visibleCount, bool scanWasCancelled, int64_t totalJunkSize);

// ---- Cleaned ----

struct CompletionPresentation {
    bool needsAttention = false;
    QString title;
    std::string tint;
    // The freed bytes, shown only when at least one.
    std::optional<int64_t> reclaimedBytes;
    // The failure text, escaped for display.
    std::optional<QString> error;

    friend bool operator==(const CompletionPresentation&, const CompletionPresentation&) = default;
};
CompletionPresentation presentCompletion(bool lastCleanupHadFailures, int64_t totalFreedSpace,
                                         const std::optional<std::string>& cleanError);

// ---- The scan-path ticker ----

// The path as a person reads it, or "Preparing the next area…" when there is none.
QString scanPathText(const std::string& path);
// `text` cut in the middle to fit `width` as `measure` measures it: as much of its start and its
// end as fits (the start gets the odd character), joined by "…", never splitting a character.
// The text itself when it fits; "…" alone when nothing more fits.
QString truncatedInMiddle(const QString& text, double width,
                          const std::function<double(const QString&)>& measure);

// ---- The fixed texts of the screen and its blocks ----
namespace DashboardTexts {
QString title();
// The scanning block.
QString scanningGauge();
QString foundSoFar();
// The scan's heading and its progress bar's accessible name.
QString scanningYourMac();
QString stopScan();
QString stopNote();
QString currentScanPath();
// The results block.
QString selected();
QString scanAgain();
// The cleaning block.
QString cleaningGauge();
// The cleaning's heading and its progress bar's accessible name.
QString cleaningSelectedItems();
QString keepOpen();
// The completion block.
QString reclaimed();
QString done();
// The idle block: the hero, the disk card and the tools' header (its subtitle is shown as it
// stands).
QString heroTitle();
QString heroBody();
QString scanThisMac();
QString localAndPrivate();
QString macStorage();
QString refreshDiskInformation();
QString used();
QString tools();
QString toolsSubtitle();
}  // namespace DashboardTexts

}  // namespace sorvane
