#include "ui/design/ByteRoll.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/ByteCount.h"

namespace sorvane::ui {

QString byteRollText(double value) {
    int64_t count = 0;
    // 2^63 is the first double past the range; below it the conversion is exact after trunc.
    constexpr double kBeyondRange = 9223372036854775808.0;
    if (value >= kBeyondRange) {
        count = std::numeric_limits<int64_t>::max();
    } else if (value > 0) {
        count = static_cast<int64_t>(std::trunc(value));
    }
    return QString::fromStdString(formatByteCount(count));
}

}  // namespace sorvane::ui
