#include "core/LanguageFiles.h"
#include "core/ScanEngine.h"

namespace sorvane {

CategoryResult ScanEngine::scanLanguageFiles(ScanRun& run) {
    LanguageFilesOptions options;
    options.home = options_.home;
    options.roots = options_.applicationRoots;
    LanguageFileFinder finder(std::move(options));
    std::vector<LanguageFileRow> rows = languageFileRows(finder.findLanguageFiles(
        {options_.applicationRoots.applications, appendingPathComponent(home(), "Applications")}));

    std::vector<CleanableItem> items;
    items.reserve(rows.size());
    for (const LanguageFileRow& row : rows) {
        reportPath(run, row.path);
        items.push_back(CleanableItem::make(row.label, row.path, row.size,
                                            CleaningCategory::languageFiles, false));
    }
    return CategoryResult::make(CleaningCategory::languageFiles, std::move(items));
}

}  // namespace sorvane
