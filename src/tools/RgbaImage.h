#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sorvane {

// An 8-bit image with red, green, blue and straight (not premultiplied) alpha per pixel, rows from
// the top, no padding: pixels.size() == width * height * 4.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
};

}  // namespace sorvane
