#pragma once

#include "support/FakeFolderScan.h"
#include "viewmodel/photos/SimilarPhotoFinderService.h"

namespace sorvane::test {

// A similar-photo finder that keeps every scan until the test finishes it. Like the real adapter
// it reaches the receiver only while the receiver exists.
class FakeSimilarPhotoFinder final
    : public FakeFolderScan<SimilarPhotoFinderService, SimilarPhotoScanProgress,
                            SimilarPhotoScanOutcome> {};

}  // namespace sorvane::test
