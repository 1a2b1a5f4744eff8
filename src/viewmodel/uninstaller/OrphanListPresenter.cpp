/*
 * Builds the leftover screen's texts from the "Uninstaller" area. Counts fill the %lld slots as
 * decimal strings. Failure texts are TextWithValues, so the path and the counts travel as values
 * beside the text.
 */
#include "viewmodel/uninstaller/OrphanListPresenter.h"

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// At most this many lines are listed.
constexpr size_t kListedFailures = 3;

}  // namespace

QString orphanedFilesTitle(size_t listed) {
    return fillText(areaText("Uninstaller", "Orphaned Files (%lld)"), {QString::number(listed)});
}

QString selectAllTitle(bool allSelected) {
    return allSelected ? areaText("Uninstaller", "Deselect All")
                       : areaText("Uninstaller", "Select All");
}

QString ignoreSelectedTitle(size_t selected) {
    return fillText(areaText("Uninstaller", "Ignore Selected (%lld)"), {QString::number(selected)});
}

QString removeSelectedTitle(size_t selected) {
    return fillText(areaText("Uninstaller", "Remove Selected (%lld)"), {QString::number(selected)});
}

QString removeItemsButton(size_t items) {
    return fillText(areaText("Uninstaller", "Remove %lld items"), {QString::number(items)});
}

TextWithValues failureLine(const OrphanRemovalFailure& failure) {
    TextWithValues line;
    line.appendValue(displayText(failure.path), TextOrder::leftToRight);
    if (failure.blockedBySafetyPolicy) {
        line.append(QStringLiteral(" (") + areaText("Uninstaller", "blocked by safety policy") +
                    QLatin1Char(')'));
    }
    return line;
}

TextWithValues failureSummary(const std::vector<TextWithValues>& lines) {
    TextWithValues list;
    for (size_t i = 0; i < lines.size() && i < kListedFailures; ++i) {
        if (i > 0) list.append(QStringLiteral("\n"));
        list.append(lines[i]);
    }
    // With 5 failures the two left out become one trailing "…" line, not a count.
    if (lines.size() > kListedFailures) list.append(QStringLiteral("\n\u2026"));
    // lines.size() is both passed to areaText and filled in as the first value, so the total
    // counts every failure, not only the three listed. The joined list fills %@.
    return fillValues(
        areaText("Uninstaller", "%lld item(s) failed to delete.\n\n%@", nullptr, lines.size()),
        {QString::number(lines.size()), list});
}

namespace OrphanListTexts {
QString scanning() { return areaText("Uninstaller", "Scanning for orphaned files..."); }
QString noOrphansTitle() { return areaText("Uninstaller", "No Orphaned Files"); }
QString noOrphans() {
    return areaText("Uninstaller", "No leftover files from uninstalled apps were found.");
}
QString scanForOrphans() { return areaText("Uninstaller", "Scan for Orphans"); }
QString orphanedFiles() { return areaText("Uninstaller", "Orphaned files"); }
QString revealInFinder() { return areaText("Uninstaller", "Reveal in Finder"); }
QString copyPath() { return areaText("Uninstaller", "Copy Path"); }
QString alwaysIgnore() { return areaText("Uninstaller", "Always Ignore"); }
QString moveToTrash() { return areaText("Uninstaller", "Move to Trash"); }
}  // namespace OrphanListTexts

}  // namespace sorvane
