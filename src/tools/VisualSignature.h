#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/RgbaImage.h"
#include "tools/SimilarPhotoRecords.h"

namespace sorvane {

// The visual signature of a photo, computed from its thumbnail's pixels, and the test that tells
// whether two signatures belong to photos that look alike. Everything here is exact integer or
// plain double arithmetic on the given pixels, so a signature does not depend on the machine.
// Thread safety: pure functions.

// How much red, green and blue weigh in a grey value, in thousandths (they add up to 1000).
struct LumaWeights {
    uint32_t red;
    uint32_t green;
    uint32_t blue;
};
inline constexpr LumaWeights kLumaWeights{299, 587, 114};

// The image scaled to width x height (proportions not kept; every pixel the area average of its
// share of the image) and drawn onto black: one grey byte per pixel, rows from the top. Transparent
// parts count as black. None for an empty image or a size below 1.
std::optional<std::vector<uint8_t>> grayscalePixels(const RgbaImage& image, int width, int height);

// The same scaling drawn onto opaque white: red, green, blue and alpha (always 255) per pixel.
std::optional<std::vector<uint8_t>> rgbaPixels(const RgbaImage& image, int width, int height);

// The hashes and the mean colour of the thumbnail, with the given stored aspect ratio. None when
// one of the renders cannot be made.
std::optional<SimilarPhotoSignature> makeSignature(const RgbaImage& thumbnail, double aspectRatio);

// The difference hash of a 9 x 8 grey render: bit 8 * row + column is set when that pixel is
// brighter than its right-hand neighbour. Precondition: 72 bytes.
uint64_t differenceHash(const std::vector<uint8_t>& grey9x8);
// The average hash of an 8 x 8 grey render: bit j is set when pixel j is at least the integer
// mean. Precondition: 64 bytes.
uint64_t averageHash(const std::vector<uint8_t>& grey8x8);

// Whether the photo of `other` looks like the seed's: the aspect ratios, both hashes and the mean
// colours are each close enough and the weighted score is at least 0.84. Gives the score when
// they match, none otherwise. Symmetric in its two arguments.
std::optional<double> matchScore(const SimilarPhotoSignature& seed,
                                 const SimilarPhotoSignature& other);

}  // namespace sorvane
