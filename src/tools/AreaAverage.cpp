#include "tools/AreaAverage.h"

#include <algorithm>

namespace sorvane {

namespace {

// On one axis of S source and D destination pixels, source index s covers [s * D, (s + 1) * D)
// and destination index i covers [i * S, (i + 1) * S), in units of 1 / (S * D) of the whole
// length. Every overlap is then a whole number, and the overlaps of one destination index add up
// to S. Calls `visit(i, overlap)` for every destination index that source index s touches.
template <typename Visit>
void forEachOverlap(int64_t s, int64_t source, int64_t destination, Visit&& visit) {
    const int64_t begin = s * destination;
    const int64_t end = begin + destination;
    for (int64_t target = begin / source; target < destination && target * source < end; ++target) {
        const int64_t overlap =
            std::min(end, (target + 1) * source) - std::max(begin, target * source);
        if (overlap > 0) visit(static_cast<size_t>(target), static_cast<uint64_t>(overlap));
    }
}

}  // namespace

AreaAverager::AreaAverager(int sourceWidth, int sourceHeight, int width, int height, int channels)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      channels_(channels),
      denominator_(static_cast<uint64_t>(sourceWidth) * static_cast<uint64_t>(sourceHeight)),
      sums_(static_cast<size_t>(width) * height * channels, 0) {}

void AreaAverager::addRow(int y, std::span<const uint32_t> values, int x) {
    const auto channels = static_cast<size_t>(channels_);
    const auto count = static_cast<int64_t>(values.size() / channels);
    forEachOverlap(y, sourceHeight_, height_, [&](size_t row, uint64_t rowWeight) {
        uint64_t* target = sums_.data() + row * width_ * channels;
        for (int64_t i = 0; i < count; ++i) {
            const uint32_t* pixel = values.data() + static_cast<size_t>(i) * channels;
            forEachOverlap(x + i, sourceWidth_, width_, [&](size_t column, uint64_t columnWeight) {
                const uint64_t weight = rowWeight * columnWeight;
                uint64_t* sum = target + column * channels;
                for (size_t c = 0; c < channels; ++c) sum[c] += weight * pixel[c];
            });
        }
    });
}

uint64_t AreaAverager::mean(int x, int y, int channel, uint64_t scale) const {
    const uint64_t divisor = denominator_ * scale;
    return (sum(x, y, channel) + divisor / 2) / divisor;
}

}  // namespace sorvane
