/*
 * Turns a thumbnail's RGBA pixels into a visual signature and scores two signatures against each
 * other. The two render functions area-average the image onto small grids through a shared helper.
 * makeSignature builds a 9 x 8 and an 8 x 8 grey render and an 8 x 8 colour render, derives both
 * bit hashes and the mean colour from them, and records the given aspect ratio. matchScore then
 * applies its gates in a fixed order before weighting the distances into a score.
 */
#include "tools/VisualSignature.h"

#include <bit>
#include <cmath>

#include "tools/AreaAverage.h"

namespace sorvane {

namespace {

// A pixel's weighted luma times its alpha reaches at most 1000 * 255 * 255 = 65,025,000, which
// fits in uint32_t; kLumaScale * 255 is that per-pixel maximum over 255, handed to mean below.
constexpr uint64_t kLumaScale = kLumaWeights.red + kLumaWeights.green + kLumaWeights.blue;
static_assert(kLumaScale == 1000);

// The thresholds of a match, tested in this order.
constexpr double kMaxAspectDifference = 0.12;  // share of the larger aspect ratio
constexpr int kMaxHashDistance = 10;           // differing bits, for each hash
constexpr double kMaxColourDistance = 0.28;    // Euclidean distance scaled to 0...1
constexpr double kMinScore = 0.84;
// The largest distance between two colours whose channels each run from 0 to 1, sqrt(1 + 1 + 1),
// so dividing by it scales the colour distance to 0...1.
constexpr double kSquareRootOfThree = 1.7320508075688772;

// A buffer that does not hold exactly four bytes per pixel, or a target size below 1, is refused
// before any pixel is read.
bool usable(const RgbaImage& image, int width, int height) {
    return !image.empty() &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4 &&
           width > 0 && height > 0;
}

// Averages `Channels` values per pixel, computed from the pixel's bytes by `value`, over a
// width x height grid covering the whole image.
template <int Channels, typename Value>
AreaAverager average(const RgbaImage& image, int width, int height, Value&& value) {
    AreaAverager averager(image.width, image.height, width, height, Channels);
    // One row's values, reused for every row; pixel x's channels sit at x * Channels.
    std::vector<uint32_t> values(static_cast<size_t>(image.width) * Channels);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* pixel = image.row(y);
        for (size_t x = 0; x < static_cast<size_t>(image.width); ++x, pixel += 4) {
            value(pixel, values.data() + x * Channels);
        }
        averager.addRow(y, values);
    }
    return averager;
}

}  // namespace

std::optional<std::vector<uint8_t>> grayscalePixels(const RgbaImage& image, int width, int height) {
    if (!usable(image, width, height)) return std::nullopt;
    // Drawn onto black: the grey of each pixel weighed by its alpha.
    const AreaAverager averager =
        average<1>(image, width, height, [](const uint8_t* pixel, uint32_t* out) {
            const uint32_t luma = kLumaWeights.red * pixel[0] + kLumaWeights.green * pixel[1] +
                                  kLumaWeights.blue * pixel[2];
            // Weighting by alpha makes a fully transparent pixel contribute 0, the same as black.
            out[0] = luma * pixel[3];
        });
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grey[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(averager.mean(x, y, 0, kLumaScale * 255));
        }
    }
    return grey;
}

std::optional<std::vector<uint8_t>> rgbaPixels(const RgbaImage& image, int width, int height) {
    if (!usable(image, width, height)) return std::nullopt;
    // Drawn onto opaque white: each channel mixed with white by the pixel's transparency.
    const AreaAverager averager =
        average<3>(image, width, height, [](const uint8_t* pixel, uint32_t* out) {
            const uint32_t alpha = pixel[3];
            // Example: any colour at alpha 0 gives 255 * 255 = 65025 in each channel, exactly like
            // opaque white; an opaque pixel gives its channel times 255.
            for (int c = 0; c < 3; ++c) out[c] = pixel[c] * alpha + 255 * (255 - alpha);
        });
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(averager.mean(x, y, c, 255));
            out[3] = 255;
        }
    }
    return rgba;
}

uint64_t differenceHash(const std::vector<uint8_t>& grey9x8) {
    uint64_t hash = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const uint8_t* pixel = grey9x8.data() + row * 9 + column;
            // Each row holds 9 pixels, and pixels column and column + 1 are compared, so the ninth
            // column only ever serves as a neighbour.
            if (pixel[0] > pixel[1]) hash |= uint64_t{1} << (8 * row + column);
        }
    }
    return hash;
}

uint64_t averageHash(const std::vector<uint8_t>& grey8x8) {
    uint32_t sum = 0;
    for (int j = 0; j < 64; ++j) sum += grey8x8[j];
    // The mean rounds down; for example, a sum of 8000 gives 125, and a pixel at exactly 125 still
    // sets its bit.
    const uint32_t mean = sum / 64;
    uint64_t hash = 0;
    for (int j = 0; j < 64; ++j) {
        if (grey8x8[j] >= mean) hash |= uint64_t{1} << j;
    }
    return hash;
}

std::optional<SimilarPhotoSignature> makeSignature(const RgbaImage& thumbnail, double aspectRatio) {
    const auto grey9 = grayscalePixels(thumbnail, 9, 8);
    const auto grey8 = grayscalePixels(thumbnail, 8, 8);
    const auto colour = rgbaPixels(thumbnail, 8, 8);
    if (!grey9 || !grey8 || !colour) return std::nullopt;

    SimilarPhotoSignature signature;
    signature.differenceHash = differenceHash(*grey9);
    signature.averageHash = averageHash(*grey8);
    uint32_t sums[3] = {0, 0, 0};
    // Each channel sums to at most 64 * 255 = 16320, so dividing by kFullSum gives a mean from 0
    // to 1.
    for (size_t pixel = 0; pixel < 64; ++pixel) {
        for (size_t c = 0; c < 3; ++c) sums[c] += (*colour)[pixel * 4 + c];
    }
    constexpr double kFullSum = 64 * 255;
    signature.red = sums[0] / kFullSum;
    signature.green = sums[1] / kFullSum;
    signature.blue = sums[2] / kFullSum;
    signature.aspectRatio = aspectRatio;
    return signature;
}

std::optional<double> matchScore(const SimilarPhotoSignature& seed,
                                 const SimilarPhotoSignature& other) {
    // The cheap test first. A ratio that is not a number fails.
    const double difference = std::fabs(seed.aspectRatio - other.aspectRatio);
    const double larger =
        seed.aspectRatio <= other.aspectRatio ? other.aspectRatio : seed.aspectRatio;
    // Example: ratios 1.5 and 1.33 differ by 0.17, and 0.17 / 1.5 is about 0.113, so the pair
    // passes; the negated test also rejects a NaN ratio.
    if (!(difference / larger <= kMaxAspectDifference)) return std::nullopt;

    const int differenceBits = std::popcount(seed.differenceHash ^ other.differenceHash);
    const int averageBits = std::popcount(seed.averageHash ^ other.averageHash);
    if (differenceBits > kMaxHashDistance || averageBits > kMaxHashDistance) return std::nullopt;

    const double red = seed.red - other.red;
    const double green = seed.green - other.green;
    const double blue = seed.blue - other.blue;
    const double colour = std::sqrt(red * red + green * green + blue * blue) / kSquareRootOfThree;
    if (!(colour <= kMaxColourDistance)) return std::nullopt;

    // The gates alone admit scores down to about 0.82.
    const double score =
        1 - (0.2 * colour + (0.45 * differenceBits / 64 + 0.35 * averageBits / 64));
    if (!(score >= kMinScore)) return std::nullopt;
    return score;
}

}  // namespace sorvane
