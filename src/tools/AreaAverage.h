#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sorvane {

// Area-average (box) resampling in exact integer arithmetic, so the same pixels give the same
// result on every machine. Each destination pixel is the mean of the source area it covers,
// source pixels cut by its edges counted by the share that lies inside. Works for shrinking and
// for enlarging alike.
//
// Source rows may be added in any order, one at a time and in parts, so a large image never has
// to be held whole. Thread safety: one object per thread.
class AreaAverager {
public:
    // Preconditions: every size is at least 1, channels at least 1. The sums stay exact as long
    // as channel values times sourceWidth times sourceHeight fit in 64 bits (values below 2^26
    // for sources up to 2^28 pixels, the decoder's limit, and far more for thumbnails).
    AreaAverager(int sourceWidth, int sourceHeight, int width, int height, int channels);

    // Adds source row `y` from column `x` on: values.size() / channels pixels, channel-interleaved,
    // that lie inside the row. A pixel never added counts as zero, so a row or a stretch of zeros
    // costs nothing when left out. Each pixel is added at most once.
    void addRow(int y, std::span<const uint32_t> values, int x = 0);

    // The weighted sum of `channel` over the area of destination pixel (x, y); divided by
    // denominator() it is the mean.
    uint64_t sum(int x, int y, int channel) const {
        return sums_[(static_cast<size_t>(y) * width_ + x) * channels_ + channel];
    }
    // The same for every destination pixel: sourceWidth * sourceHeight.
    uint64_t denominator() const { return denominator_; }
    // sum / (denominator * scale), rounded half up.
    uint64_t mean(int x, int y, int channel, uint64_t scale = 1) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int sourceWidth_;
    int sourceHeight_;
    int width_;
    int height_;
    int channels_;
    uint64_t denominator_;
    std::vector<uint64_t> sums_;
};

}  // namespace sorvane
