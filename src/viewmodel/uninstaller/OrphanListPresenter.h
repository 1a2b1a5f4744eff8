#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "uninstall/OrphanRemoval.h"
#include "viewmodel/UserText.h"

namespace sorvane {

// The leftover screen's titles and the summary of a removal that left entries in place. Pure
// functions.

// "Orphaned Files (N)" with the number of listed leftovers.
QString orphanedFilesTitle(size_t listed);
// "Deselect All" when as many entries are chosen as listed, else "Select All".
QString selectAllTitle(bool allSelected);
// "Ignore Selected (N)" and "Remove Selected (N)".
QString ignoreSelectedTitle(size_t selected);
QString removeSelectedTitle(size_t selected);
// The confirmation's destructive button, "Remove N items" (one form for every count).
QString removeItemsButton(size_t items);

// One line per entry left in place: its path (a value), followed by " (blocked by safety policy)"
// when the leftover rule refused it.
TextWithValues failureLine(const OrphanRemovalFailure& failure);
// "N item(s) failed to delete." then an empty line and the first three lines, and a line "…"
// when there are more; the count and the lines' values are its values.
TextWithValues failureSummary(const std::vector<TextWithValues>& lines);

// The fixed texts of the orphaned files' list.
namespace OrphanListTexts {
// The scanning text and its indicator's accessible name.
QString scanning();
QString noOrphansTitle();
QString noOrphans();
// The empty state's action and the toolbar's.
QString scanForOrphans();
// The list's accessible name.
QString orphanedFiles();
// A row's button and its menu's entries.
QString revealInFinder();
QString copyPath();
QString alwaysIgnore();
QString moveToTrash();
}  // namespace OrphanListTexts

}  // namespace sorvane
