#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "tools/FileIdentity.h"

namespace sorvane {

// The plain value records of the similar-photo finder: one photo on its way from discovery to a
// group, its visual signature, and the groups the screen shows. Paths are absolute, lexically
// standardized byte strings (the "URLs").

using SimilarPhotoFileIdentity = FileIdentity;

// One image file found by discovery.
struct SimilarPhotoCandidate {
    std::string url;
    SimilarPhotoFileIdentity identity;  // at discovery
    std::optional<Date> modifiedAt;     // none when it cannot be read or represented
};

// One analysed photo as the screen sees it. Its identifier is its url.
struct SimilarPhoto {
    std::string url;
    int64_t size = 0;  // from the candidate's identity
    std::optional<Date> modifiedAt;
    // The size of the image as stored, before any orientation is applied.
    int64_t pixelWidth = 0;
    int64_t pixelHeight = 0;
    // JPEG of the upright thumbnail (at most 256 pixels on each side).
    std::vector<uint8_t> thumbnailData;

    const std::string& id() const { return url; }
    friend bool operator==(const SimilarPhoto&, const SimilarPhoto&) = default;
};

// The compact description of how a photo looks, compared by the grouping.
struct SimilarPhotoSignature {
    uint64_t differenceHash = 0;  // of the 9 x 8 grey render; bit 8 * row + column
    uint64_t averageHash = 0;     // of the 8 x 8 grey render; bit 8 * row + column
    // Mean colour of the 8 x 8 colour render, each 0 to 1.
    double red = 0;
    double green = 0;
    double blue = 0;
    double aspectRatio = 0;  // stored pixel width / stored pixel height

    friend bool operator==(const SimilarPhotoSignature&, const SimilarPhotoSignature&) = default;
};

struct AnalyzedPhoto {
    SimilarPhoto photo;
    SimilarPhotoSignature signature;

    friend bool operator==(const AnalyzedPhoto&, const AnalyzedPhoto&) = default;
};

// Two or more photos that look alike, in photo order (the oldest first). Its identifier is the
// url of its first photo.
struct SimilarPhotoGroup {
    std::vector<SimilarPhoto> photos;
    // The lowest match score between the group's seed and its other members, 0.84 to 1.
    double similarity = 0;

    const std::string& id() const { return photos.front().url; }
    friend bool operator==(const SimilarPhotoGroup&, const SimilarPhotoGroup&) = default;
};

}  // namespace sorvane
