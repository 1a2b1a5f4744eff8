// The photo finder's bitmap reader: any bytes are read without crashing, the size it reports is
// within its limits, every stretch of pixels it hands on lies inside the image, rows come in file
// order and at most once, and a bitmap it accepts without run-length encoding has given all its
// rows whole.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "tools/BmpReader.h"
#include "tools/PhotoDecoder.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource bytes(std::span(data, size));
    int width = 0;
    int height = 0;
    int64_t rows = 0;
    std::optional<int> lastRow;
    int direction = 0;  // 1 from the top, -1 from the bottom
    bool wholeRows = true;
    BmpCallbacks callbacks;
    callbacks.accept = [&](int w, int h) {
        if (w < 1 || h < 1 || w > kMaxBmpWidth || width != 0) std::abort();
        // The finder's limit: the reader's work follows the bytes, not the size declared.
        if (!withinPixelLimit(w, h)) return false;
        width = w;
        height = h;
        return true;
    };
    callbacks.row = [&](int y, int x, std::span<const uint8_t> rgba) {
        if (y < 0 || y >= height || x < 0 || rgba.empty() || rgba.size() % 4 != 0 ||
            static_cast<size_t>(x) + rgba.size() / 4 > static_cast<size_t>(width))
            std::abort();
        // In file order, from the bottom or from the top, so no row comes twice.
        if (lastRow) {
            const int step = y > *lastRow ? 1 : y < *lastRow ? -1 : 0;
            if (step == 0 || (direction != 0 && step != direction)) std::abort();
            direction = step;
        }
        lastRow = y;
        ++rows;
        wholeRows = wholeRows && x == 0 && rgba.size() == static_cast<size_t>(width) * 4;
    };
    if (readBmp(bytes, callbacks)) {
        if (width == 0) std::abort();
        // Only run-length files (an information header with compression 1 or 2) leave pixels out.
        const bool runLength = data[14] != 12 && (data[30] == 1 || data[30] == 2);
        if (!runLength && (rows != height || !wholeRows)) std::abort();
    }
    return 0;
}
