// The photo finder's bitmap reader: any bytes are read without crashing, the size it reports is
// within its limits, every row it hands on has the image's width, lies inside the image and comes
// exactly once, and a bitmap it accepts has given all its rows.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "tools/BmpReader.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource bytes(std::span(data, size));
    int width = 0;
    int height = 0;
    std::vector<bool> given;
    BmpCallbacks callbacks;
    callbacks.accept = [&](int w, int h) {
        if (w < 1 || h < 1 || w > kMaxBmpWidth || !given.empty()) std::abort();
        // Larger images are refused, as the finder refuses too many pixels, so that one input
        // cannot take seconds.
        if (int64_t{w} * h > (int64_t{1} << 20)) return false;
        width = w;
        height = h;
        given.assign(static_cast<size_t>(h), false);
        return true;
    };
    callbacks.row = [&](int y, std::span<const uint8_t> rgba) {
        if (y < 0 || y >= height || given[static_cast<size_t>(y)]) std::abort();
        if (rgba.size() != static_cast<size_t>(width) * 4) std::abort();
        given[static_cast<size_t>(y)] = true;
    };
    if (readBmp(bytes, callbacks)) {
        if (given.empty()) std::abort();
        for (bool row : given)
            if (!row) std::abort();
    }
    return 0;
}
