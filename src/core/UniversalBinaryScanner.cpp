/*
 * Turns the reader's findings for the system applications folder and the home's Applications
 * folder into cleanup items, one per application. Each item is named with the architectures that
 * can be removed and is left unselected.
 */
#include "core/UniversalBinaryScanner.h"

#include "core/UniversalBinary.h"
#include "platform/AsciiText.h"

namespace sorvane {

CategoryResult scanUniversalBinaries(ScanContext& scan) {
    UniversalBinaryReader reader(scan.context());
    std::vector<UniversalBinaryFinding> findings =
        reader.scanApps({scan.paths().applicationRoots.applications,
                         appendingPathComponent(scan.home(), "Applications")});

    std::vector<CleanableItem> items;
    for (const UniversalBinaryFinding& finding : findings) {
        scan.reportPath(finding.appPath);
        // Example: an application "Foo" with removable slices x86_64 and i386 gets the name "Foo
        // (x86_64, i386)". Its path, reclaimable bytes and modification date go with it, and false
        // leaves it unselected.
        items.push_back(CleanableItem::make(
            finding.appName + " (" + joinedText(finding.removableArchs, ", ") + ")",
            finding.appPath, finding.reclaimableBytes, CleaningCategory::universalBinaries, false,
            scan.modificationDate(finding.appPath)));
    }
    return CategoryResult::make(CleaningCategory::universalBinaries, std::move(items));
}

}  // namespace sorvane
