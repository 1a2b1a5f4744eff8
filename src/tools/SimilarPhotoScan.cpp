/*
 * Totals over a scan result's groups, and the finder error's message text: both the photo count
 * and the byte total walk every photo of every group.
 */
#include "tools/SimilarPhotoScan.h"

#include "platform/Saturating.h"

namespace sorvane {

int64_t SimilarPhotoScanResult::groupedPhotoCount() const {
    int64_t count = 0;
    for (const SimilarPhotoGroup& group : groups)
        count += static_cast<int64_t>(group.photos.size());
    return count;
}

int64_t SimilarPhotoScanResult::groupedBytes() const {
    int64_t bytes = 0;
    for (const SimilarPhotoGroup& group : groups) {
        for (const SimilarPhoto& photo : group.photos) bytes = saturatingAdd(bytes, photo.size);
    }
    return bytes;
}

std::string SimilarPhotoFinderError::message() const {
    // The loader's reason is shown unchanged; the other kind, invalidFolder, gets the fixed
    // prefix.
    if (kind_ == Kind::decoderUnavailable) return detail_;
    return "The selected folder cannot be scanned: " + detail_;
}

}  // namespace sorvane
