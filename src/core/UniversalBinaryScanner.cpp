#include "core/ScanEngine.h"
#include "core/UniversalBinary.h"
#include "platform/AsciiText.h"

namespace sorvane {

CategoryResult ScanEngine::scanUniversalBinaries(ScanRun& run) {
    UniversalBinaryOptions options;
    options.home = options_.home;
    options.roots = options_.applicationRoots;
    UniversalBinaryReader reader(std::move(options));
    std::vector<UniversalBinaryFinding> findings = reader.scanApps(
        {options_.applicationRoots.applications, appendingPathComponent(home(), "Applications")});

    std::vector<CleanableItem> items;
    for (const UniversalBinaryFinding& finding : findings) {
        reportPath(run, finding.appPath);
        items.push_back(CleanableItem::make(
            finding.appName + " (" + joinedText(finding.removableArchs, ", ") + ")",
            finding.appPath, finding.reclaimableBytes, CleaningCategory::universalBinaries, false,
            modificationDate(finding.appPath)));
    }
    return CategoryResult::make(CleaningCategory::universalBinaries, std::move(items));
}

}  // namespace sorvane
