/*
 * Runs the language-file finder over the system Applications folder and the user's own
 * Applications folder. Each offered folder becomes an unselected language-files item, and its path
 * is reported as scan progress.
 */
#include "core/LanguageFilesScanner.h"

#include "core/LanguageFiles.h"
#include "platform/Paths.h"

namespace sorvane {

CategoryResult scanLanguageFiles(ScanContext& scan) {
    LanguageFileFinder finder(scan.context());
    std::vector<LanguageFileRow> rows = languageFileRows(
        finder.findLanguageFiles({scan.paths().applicationRoots.applications,
                                  appendingPathComponent(scan.home(), "Applications")}));

    std::vector<CleanableItem> items;
    items.reserve(rows.size());
    for (const LanguageFileRow& row : rows) {
        // Paths are reported only after the whole search has finished, one per row.
        scan.reportPath(row.path);
        items.push_back(CleanableItem::make(row.label, row.path, row.size,
                                            CleaningCategory::languageFiles, false));
    }
    return CategoryResult::make(CleaningCategory::languageFiles, std::move(items));
}

}  // namespace sorvane
