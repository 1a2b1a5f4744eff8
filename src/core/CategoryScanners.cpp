/*
 * Maps each cleaning category to the function that scans it; callers look up a scanner here, run
 * it with their scan context and must check for a null result.
 */
#include "core/CategoryScanners.h"

#include "core/BrewCacheScanner.h"
#include "core/DirectoryScanners.h"
#include "core/DockerCacheScanner.h"
#include "core/LanguageFilesScanner.h"
#include "core/LargeFilesScanner.h"
#include "core/NodeCacheScanner.h"
#include "core/PurgeableSpaceScanner.h"
#include "core/UniversalBinaryScanner.h"
#include "core/XcodeScanner.h"

namespace sorvane {

CategoryScanner categoryScanner(CleaningCategory category) {
    // Every enumerator has its own case; a new category needs one here or it falls through to the
    // null return below.
    switch (category) {
        // Smart scan has no scanner of its own, so it yields a null pointer.
        case CleaningCategory::smartScan:
            return nullptr;
        case CleaningCategory::systemJunk:
            return scanSystemFolders;
        case CleaningCategory::userCache:
            return scanUserCaches;
        case CleaningCategory::aiApps:
            return scanAIApps;
        case CleaningCategory::mailAttachments:
            return scanMailAttachments;
        case CleaningCategory::trashBins:
            return scanTrash;
        case CleaningCategory::largeFiles:
            return scanLargeFiles;
        case CleaningCategory::purgeableSpace:
            return scanPurgeableSpace;
        case CleaningCategory::xcodeJunk:
            return scanXcodeFolders;
        case CleaningCategory::brewCache:
            return scanBrewCache;
        case CleaningCategory::nodeCache:
            return scanNodeCache;
        case CleaningCategory::dockerCache:
            return scanDockerCache;
        case CleaningCategory::universalBinaries:
            return scanUniversalBinaries;
        case CleaningCategory::languageFiles:
            return scanLanguageFiles;
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an
    // out-of-range integer; it also returns null.
    return nullptr;
}

}  // namespace sorvane
