/*
 * Pure presentation functions for the dashboard, holding no state. They map the scan state to the
 * content the screen shows, and build the header, the disk card, the category rows, the scanning,
 * results and completion panels and the clean confirmation from inputs the caller passes in.
 * Category lists come out largest first, and the live list during a scan is cut to six. A
 * middle-truncation helper shortens a text to a width by binary search, using the caller's
 * measuring function.
 */
#include "viewmodel/dashboard/DashboardPresenter.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "platform/ByteCount.h"
#include "platform/RelativeDate.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Formatted byte count as a QString, used for segment, legend and row size texts.
QString bytes(int64_t count) { return QString::fromStdString(formatByteCount(count)); }

// Opacity of every legend row except the hovered one while the pointer is over the legend.
constexpr double kLegendDimmedOpacity = 0.38;
// The ring's "used" slice and legend dot: the primary label colour, faded.
constexpr double kUsedOpacity = 0.56;
// The disk card's share of the row, its limits and the gap to the hero card.
constexpr double kDiskShare = 0.38;
constexpr double kDiskMinimumWidth = 286;
constexpr double kDiskMaximumWidth = 390;
constexpr double kHeroRowSpacing = 14;
// The scanning view lists at most this many categories, the largest ones.
constexpr size_t kLiveResultLimit = 6;

}  // namespace

// Each ScanState alternative maps to exactly one content value. A new alternative without a
// matching operator here makes std::visit fail to compile.
DashboardContent dashboardContent(const ScanState& state) {
    struct Visitor {
        DashboardContent operator()(const ScanStateIdle&) const { return DashboardContent::idle; }
        DashboardContent operator()(const ScanStateScanning&) const {
            return DashboardContent::scanning;
        }
        DashboardContent operator()(const ScanStateCleaning&) const {
            return DashboardContent::cleaning;
        }
        DashboardContent operator()(const ScanStateCompleted&) const {
            return DashboardContent::completed;
        }
        DashboardContent operator()(const ScanStateCleaned&) const {
            return DashboardContent::cleaned;
        }
    };
    return std::visit(Visitor{}, state);
}

// The subtitle and chip follow the content. Idle also depends on Full Disk Access, completed on
// whether the scan was cancelled, and cleaned on whether the last cleanup had failures.
HeaderPresentation presentHeader(const HeaderInputs& in) {
    switch (dashboardContent(in.scanState)) {
        case DashboardContent::scanning:
            return {areaText("Dashboard", "Checking your Mac. Nothing is removed during a scan."),
                    {areaText("Dashboard", "Scanning"), "magnifyingglass", "accent"}};
        case DashboardContent::cleaning:
            return {areaText("Dashboard", "Removing the items you selected."),
                    {areaText("Dashboard", "Cleaning"), "trash.fill", "orange"}};
        case DashboardContent::idle:
            return {areaText("Dashboard",
                             "A clear view of reclaimable storage and the tools that manage it."),
                    in.hasFullDiskAccess
                        ? StatusChipPresentation{areaText("Dashboard", "Ready"),
                                                 "checkmark.circle.fill", "green"}
                        : StatusChipPresentation{areaText("Dashboard", "Limited access"),
                                                 "lock.fill", "orange"}};
        case DashboardContent::completed:
            if (in.scanWasCancelled) {
                return {areaText("Dashboard",
                                 "The scan stopped. Available results are ready to review."),
                        {areaText("Dashboard", "Stopped"), "stop.circle.fill", "orange"}};
            }
            return {areaText("Dashboard", "Review the results and choose exactly what to remove."),
                    {areaText("Dashboard", "Review ready"), "checklist", "accent"}};
        case DashboardContent::cleaned:
            return {areaText("Dashboard", "Cleanup finished and disk information is refreshing."),
                    in.lastCleanupHadFailures
                        ? StatusChipPresentation{areaText("Dashboard", "Needs attention"),
                                                 "exclamationmark.circle.fill", "orange"}
                        : StatusChipPresentation{areaText("Dashboard", "Complete"),
                                                 "checkmark.circle.fill", "green"}};
    }
    // Only reached for a value outside the enumeration; gives an empty presentation.
    return {};
}

QString lastActivityText(const std::optional<Date>& lastCleanedDate,
                         const std::optional<Date>& lastScanDate, Date now) {
    // The last cleanup date wins over the last scan date when both are set. The "no scan" text
    // appears only when neither is set.
    const std::optional<Date>& date = lastCleanedDate ? lastCleanedDate : lastScanDate;
    if (!date) return areaText("Dashboard", "No scan run yet");
    // When no relative text can be formed, the placeholder is filled with an empty string, leaving
    // just the "Last activity:" prefix.
    const std::string relative =
        formatRelativeDate(*date, now, RelativeDateStyle::full).value_or(std::string());
    return fillText(areaText("Dashboard", "Last activity: %@"), {relative});
}

// The title states the combined size of the items as totalSizeOf reports it.
QString confirmationTitle(const std::vector<CleanableItem>& items) {
    return fillText(areaText("Dashboard", "Permanently delete %@?"),
                    {formatByteCount(totalSizeOf(items))});
}

// The item count goes in as a decimal string for the %lld placeholder, e.g. 12 items gives "12
// selected items…".
QString confirmationMessage(const std::vector<CleanableItem>& items) {
    return fillText(
        areaText(
            "Dashboard",
            "%lld selected items will be permanently deleted. Review the list before continuing."),
        {std::to_string(items.size())});
}

// Two buttons: the destructive "Clean selected items" first, then Cancel.
AlertRequest cleanConfirmation(const std::vector<CleanableItem>& items) {
    return {confirmationTitle(items),
            confirmationMessage(items),
            {{areaText("Dashboard", "Clean selected items"), AlertButton::Role::destructive},
             {areaText("Dashboard", "Cancel"), AlertButton::Role::cancel}}};
}

// The count is the number of default scan categories, not of those that found anything.
QString scanAreasText() {
    return fillText(areaText("Dashboard", "%lld areas"),
                    {std::to_string(defaultScanCategories().size())});
}

// A zero or negative total gives 0% and avoids division by zero. The used share is total minus
// free, clamped at zero and rounded, and ignores usedSpace. Example: total 500, free 120 gives
// 380/500 = 76%. Free above total gives 0%.
int usedPercent(const DiskInfo& disk) {
    if (disk.totalSpace <= 0) return 0;
    const double used =
        std::max(static_cast<double>(disk.totalSpace) - static_cast<double>(disk.freeSpace), 0.0);
    return static_cast<int>(std::round(used / static_cast<double>(disk.totalSpace) * 100));
}

// Example: used 300 GB, purgeable 40 GB, free 200 GB. The ring gets slices of 260, 40 and 200. The
// legend lists 300, 40 and 200. Used space smaller than purgeable clamps the used slice to zero.
DiskCardPresentation presentDiskCard(const DiskInfo& disk) {
    DiskCardPresentation card;
    card.available =
        fillText(areaText("Dashboard", "%@ available"), {formatByteCount(disk.freeSpace)});
    const double usedArc = std::max(
        static_cast<double>(disk.usedSpace) - static_cast<double>(disk.purgeableSpace), 0.0);
    // The ring's "used" slice leaves out what is purgeable; the legend's "Used" does not. The
    // legend's labels are shown as they stand, never looked up.
    card.segments.push_back({QStringLiteral("used"), usedArc, "", kUsedOpacity,
                             QStringLiteral("Used"), bytes(static_cast<int64_t>(usedArc))});
    card.legend.push_back({QStringLiteral("used"), static_cast<double>(disk.usedSpace), "",
                           kUsedOpacity, QStringLiteral("Used"), bytes(disk.usedSpace)});
    // The purgeable slice and legend row appear only for a positive amount; the same value serves
    // both.
    if (disk.purgeableSpace > 0) {
        const DiskSegment purgeable{QStringLiteral("purgeable"),
                                    static_cast<double>(disk.purgeableSpace),
                                    "cyan",
                                    1,
                                    QStringLiteral("Purgeable"),
                                    bytes(disk.purgeableSpace)};
        card.segments.push_back(purgeable);
        card.legend.push_back(purgeable);
    }
    // The slice cannot be negative; the text says what the volume reported.
    card.segments.push_back({QStringLiteral("free"),
                             std::max(static_cast<double>(disk.freeSpace), 0.0), "accent", 1,
                             QStringLiteral("Available"), bytes(disk.freeSpace)});
    // Unlike the ring slice, the legend row keeps the reported free figure even when it is
    // negative.
    card.legend.push_back({QStringLiteral("free"), static_cast<double>(disk.freeSpace), "accent", 1,
                           QStringLiteral("Available"), bytes(disk.freeSpace)});
    // Percentage text such as "76%", with the sign appended literally rather than through a
    // localized format.
    card.usedPercent = QString::number(usedPercent(disk)) + QLatin1Char('%');
    return card;
}

// With nothing hovered, every row is fully opaque. While one is hovered, only that row stays at 1
// and the others dim to 0.38.
double legendRowOpacity(const std::optional<QString>& hovered, const QString& rowId) {
    return !hovered || *hovered == rowId ? 1.0 : kLegendDimmedOpacity;
}

// The disk card takes 38% of the row, kept within 286 and 390. The hero card gets the rest minus
// the 14-point gap, never below zero. Examples: 1000 gives disk 380 and hero 606; 600 gives disk
// 286 and hero 300; 1200 gives disk 390 and hero 796.
HeroRowWidths heroRowWidths(double width) {
    const double disk =
        std::min(std::max(width * kDiskShare, kDiskMinimumWidth), kDiskMaximumWidth);
    return {std::max(width - disk - kHeroRowSpacing, 0.0), disk};
}

// Seven tool cards in a fixed order. Each has an identifier, title, subtitle, symbol, tint and the
// section it opens.
std::vector<ToolCardSpec> dashboardTools() {
    return {
        {QStringLiteral("spaceExplorer"), areaText("Dashboard", "Space Explorer"),
         areaText("Dashboard", "Find what uses the most disk space"),
         "square.3.layers.3d.down.right", "accent", AppSection::spaceExplorer()},
        {QStringLiteral("duplicates"), areaText("Dashboard", "Duplicate Finder"),
         areaText("Dashboard", "Review matching files side by side"), "doc.on.doc", "purple",
         AppSection::duplicates()},
        {QStringLiteral("similarPhotos"), areaText("Dashboard", "Similar Photos"),
         areaText("Dashboard", "Compare visually similar photos"), "photo.stack", "pink",
         AppSection::similarPhotos()},
        {QStringLiteral("apps"), areaText("Dashboard", "Uninstaller"),
         areaText("Dashboard", "Remove apps and their related files"), "app.dashed", "blue",
         AppSection::apps()},
        {QStringLiteral("appUpdates"), areaText("Dashboard", "App Updates"),
         areaText("Dashboard", "Check installed apps for new versions"),
         "arrow.triangle.2.circlepath", "accent", AppSection::appUpdates()},
        {QStringLiteral("protection"), areaText("Dashboard", "Protection"),
         areaText("Dashboard", "Review built-in privacy and safety checks"), "shield.checkered",
         "green", AppSection::protection()},
        {QStringLiteral("performance"), areaText("Dashboard", "Performance"),
         areaText("Dashboard", "Inspect memory and background activity"),
         "gauge.with.dots.needle.67percent", "cyan", AppSection::performance()},
    };
}

// Largest total first. stable_sort keeps the incoming order among categories of equal size, so
// equal rows do not swap between updates.
void sortCategoriesBySize(std::vector<const CategoryResult*>& results) {
    std::stable_sort(results.begin(), results.end(),
                     [](const CategoryResult* a, const CategoryResult* b) {
                         return a->totalSize > b->totalSize;
                     });
}

// Takes the list by value, so the caller's order is untouched. Sorts it, then cuts it to the first
// six.
std::vector<const CategoryResult*> liveResults(std::vector<const CategoryResult*> visible) {
    sortCategoriesBySize(visible);
    if (visible.size() > kLiveResultLimit) visible.resize(kLiveResultLimit);
    return visible;
}

// The whole list, sorted the same way, with no limit.
std::vector<const CategoryResult*> planResults(std::vector<const CategoryResult*> visible) {
    sortCategoriesBySize(visible);
    return visible;
}

// A row counts as checked as soon as one of its items is selected. The selection text reads, for
// example, "2 of 5 selected". The category name is looked up in the "CleaningCategory" area by its
// display name. Scanning rows pass checkable false, result rows true.
CategoryRowPresentation presentCategoryRow(const CategoryResult& result, int selectedCount,
                                           bool checkable) {
    return {
        .category = result.category,
        .name = areaText("CleaningCategory", displayName(result.category).c_str()),
        .selectedText =
            fillText(areaText("Dashboard", "%lld of %lld selected"),
                     {std::to_string(selectedCount), std::to_string(result.items.size())}),
        .sizeText = bytes(result.totalSize),
        .symbol = categoryIcon(result.category),
        .tint = categoryColor(result.category),
        .checked = selectedCount != 0,
        .checkable = checkable,
    };
}

// The found block shows whenever any category is visible, whatever totalItemCount says. Rows come
// from the capped live list and cannot be checked during a scan.
ScanningPresentation presentScanning(double progress, const std::string& currentCategory,
                                     const std::vector<const CategoryResult*>& visible,
                                     int64_t totalItemCount, const SelectedCount& selectedCount) {
    ScanningPresentation scanning;
    scanning.progress = progress;
    scanning.category = QString::fromStdString(currentCategory);
    scanning.showsFound = !visible.empty();
    // Plain digits and a plain word: not a localized format.
    scanning.foundSubtitle = QString::number(totalItemCount) + QStringLiteral(" items");
    for (const CategoryResult* result : liveResults(visible)) {
        scanning.rows.push_back(presentCategoryRow(*result, selectedCount(*result), false));
    }
    return scanning;
}

// Four cases. With nothing visible, the text depends on whether the scan stopped. With results, a
// stopped scan warns that they may be incomplete. A finished scan names the total and the number
// of visible categories.
QString scanSummaryText(size_t visibleCount, bool scanWasCancelled, int64_t totalJunkSize) {
    if (visibleCount == 0) {
        return scanWasCancelled
                   ? areaText("Dashboard",
                              "No reclaimable items were found before the scan stopped.")
                   : areaText("Dashboard", "No reclaimable items were found in the areas checked.");
    }
    if (scanWasCancelled) {
        return fillText(
            areaText("Dashboard", "%@ found before the scan stopped. Results may be incomplete."),
            {formatByteCount(totalJunkSize)});
    }
    return fillText(areaText("Dashboard", "%@ found across %lld categories."),
                    {formatByteCount(totalJunkSize), std::to_string(visibleCount)});
}

// Title, symbol, tint and list title all follow whether the scan was cancelled. The rows are the
// full sorted plan, and each can be checked.
ResultsPresentation presentResults(const std::vector<const CategoryResult*>& visible,
                                   bool scanWasCancelled, int64_t totalJunkSize,
                                   int64_t selectedCleanupSize,
                                   const SelectedCount& selectedCount) {
    ResultsPresentation results;
    results.stopped = scanWasCancelled;
    results.title = scanWasCancelled ? areaText("Dashboard", "Scan stopped")
                                     : areaText("Dashboard", "Scan complete");
    results.symbol = scanWasCancelled ? "stop.circle" : "checklist";
    results.tint = scanWasCancelled ? "orange" : "accent";
    results.summary = scanSummaryText(visible.size(), scanWasCancelled, totalJunkSize);
    results.selectedBytes = selectedCleanupSize;
    // With nothing selected (zero bytes or less), cleanLabel is left at its default.
    if (selectedCleanupSize >= 1) {
        results.cleanLabel =
            fillText(areaText("Dashboard", "Clean %@"), {formatByteCount(selectedCleanupSize)});
    }
    results.hasResults = !visible.empty();
    results.listTitle = scanWasCancelled ? areaText("Dashboard", "Partial results")
                                         : areaText("Dashboard", "Cleanup plan");
    // The empty title and message below are filled in even when there are results; the view picks
    // which block to show from hasResults.
    for (const CategoryResult* result : planResults(visible)) {
        results.rows.push_back(presentCategoryRow(*result, selectedCount(*result), true));
    }
    results.emptyTitle = scanWasCancelled ? areaText("Dashboard", "No results yet")
                                          : areaText("Dashboard", "Nothing to clean");
    results.emptyMessage =
        scanWasCancelled
            ? areaText("Dashboard", "Run the scan again when you are ready to check every area.")
            : areaText("Dashboard",
                       "Velvoro did not find removable items in the selected scan areas.");
    return results;
}

// reclaimedBytes is set only when at least one byte was freed. A failed cleanup may still report
// freed space alongside the attention title.
CompletionPresentation presentCompletion(bool lastCleanupHadFailures, int64_t totalFreedSpace,
                                         const std::optional<std::string>& cleanError) {
    CompletionPresentation completion;
    completion.needsAttention = lastCleanupHadFailures;
    completion.title = lastCleanupHadFailures ? areaText("Dashboard", "Some items need attention")
                                              : areaText("Dashboard", "Cleanup complete");
    completion.tint = lastCleanupHadFailures ? "orange" : "green";
    if (totalFreedSpace >= 1) completion.reclaimedBytes = totalFreedSpace;
    // The failure text quotes file names, which may hold anything.
    if (cleanError) completion.error = displayText(*cleanError);
    return completion;
}

// An empty path stands for the moment between two areas and shows the preparing text; any other
// path is shown as it stands.
QString scanPathText(const std::string& path) {
    return path.empty() ? areaText("Dashboard", "Preparing the next area\u2026")
                        : displayText(path);
}

// A text that already fits comes back whole. Otherwise it keeps some user-perceived characters
// from each end around an ellipsis. With k characters kept, candidate puts ceil(k/2) at the start
// and floor(k/2) at the end. Example: "abcdefgh" with 5 kept gives "abc…gh".
QString truncatedInMiddle(const QString& whole, double width,
                          const std::function<double(const QString&)>& measure) {
    if (measure(whole) <= width) return whole;
    const QString ellipsis(QChar(0x2026));
    // Cut only between characters as a person sees them.
    std::vector<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    // The finder's first boundary is 0 and toNextBoundary returns -1 after the last one, so bounds
    // holds every cluster start.
    for (qsizetype at = 0; at != -1; at = finder.toNextBoundary()) bounds.push_back(at);
    // Makes the string's end the last bound, so bounds[clusters] is always whole.size().
    if (bounds.back() != whole.size()) bounds.push_back(whole.size());
    const size_t clusters = bounds.size() - 1;
    const auto candidate = [&](size_t kept) {
        const size_t head = (kept + 1) / 2;
        const size_t tail = kept / 2;
        return whole.left(bounds[head]) + ellipsis + whole.mid(bounds[clusters - tail]);
    };
    // candidate(0) is the bare ellipsis. When even that is too wide, or there are no characters,
    // the ellipsis alone is returned.
    if (clusters == 0 || measure(candidate(0)) > width) return ellipsis;
    // The most characters that still fit; fewer kept never measures wider.
    size_t low = 0;
    // Keeping every character would be the whole text, already known too wide, so the search tops
    // out one below.
    size_t high = clusters - 1;
    while (low < high) {
        // Rounding the middle up lets low advance on success, so the loop always ends.
        const size_t middle = (low + high + 1) / 2;
        // Assumes the width never shrinks as more characters are kept, which makes the largest
        // fitting count a single threshold.
        if (measure(candidate(middle)) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return candidate(low);
}

namespace DashboardTexts {
QString title() { return areaText("Dashboard", "Smart Care"); }
QString scanningGauge() { return areaText("Dashboard", "SCANNING"); }
QString foundSoFar() { return areaText("Dashboard", "Found so far"); }
QString scanningYourMac() { return areaText("Dashboard", "Scanning your Mac"); }
QString stopScan() { return areaText("Dashboard", "Stop scan"); }
QString stopNote() { return areaText("Dashboard", "Stopping keeps the results found so far."); }
QString currentScanPath() { return areaText("Dashboard", "Current scan path"); }
QString selected() { return areaText("Dashboard", "Selected"); }
QString scanAgain() { return areaText("Dashboard", "Scan again"); }
QString cleaningGauge() { return areaText("Dashboard", "CLEANING"); }
QString cleaningSelectedItems() { return areaText("Dashboard", "Cleaning selected items"); }
QString keepOpen() { return areaText("Dashboard", "Keep Velvoro open until this pass finishes."); }
QString reclaimed() { return areaText("Dashboard", "reclaimed"); }
QString done() { return areaText("Dashboard", "Done"); }
QString heroTitle() { return areaText("Dashboard", "Find space to reclaim."); }
QString heroBody() {
    return areaText("Dashboard",
                    "Velvoro checks caches, logs, developer data, downloads, and Trash. You review "
                    "the result before anything is removed.");
}
QString scanThisMac() { return areaText("Dashboard", "Scan this Mac"); }
QString localAndPrivate() { return areaText("Dashboard", "Local and private"); }
QString macStorage() { return areaText("Dashboard", "Mac storage"); }
QString refreshDiskInformation() { return areaText("Dashboard", "Refresh disk information"); }
QString used() { return areaText("Dashboard", "USED"); }
QString tools() { return areaText("Dashboard", "Tools"); }
// Returned as a literal, not through areaText like the other fixed texts.
QString toolsSubtitle() {
    return QStringLiteral("Focused utilities for storage, apps, and system maintenance");
}
}  // namespace DashboardTexts

}  // namespace sorvane
