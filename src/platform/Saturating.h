#pragma once

#include <cstdint>
#include <limits>

namespace sorvane {

// Byte counts are signed 64-bit numbers; sums and products of untrusted figures stop at the
// limits instead of overflowing.

inline int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// A volume figure in bytes: `blocks` of `blockSize` bytes, or the largest count when the product
// does not fit (a huge volume stays huge, so a difference of two figures never turns absurd).
inline int64_t volumeBytes(uint64_t blocks, uint64_t blockSize) {
    uint64_t bytes = 0;
    if (__builtin_mul_overflow(blocks, blockSize, &bytes) ||
        bytes > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(bytes);
}

}  // namespace sorvane
