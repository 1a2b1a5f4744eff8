#include "tools/SimilarPhotoScan.h"

#include <limits>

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
        for (const SimilarPhoto& photo : group.photos) {
            // Sizes come from the file system; a sum past the range stays at its largest value.
            if (__builtin_add_overflow(bytes, photo.size, &bytes)) {
                return std::numeric_limits<int64_t>::max();
            }
        }
    }
    return bytes;
}

std::string SimilarPhotoFinderError::message() const {
    return "The selected folder cannot be scanned: " + path_;
}

}  // namespace sorvane
