#include "platform/ByteCount.h"

#include <fmt/format.h>

#include <algorithm>

namespace sorvane {
namespace {
// 128 bits so that the magnitude of INT64_MIN and the scaled values fit.
__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;

constexpr const char* kUnitNames[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
constexpr int kDecimals[] = {0, 0, 1, 2, 2, 2, 2};
constexpr size_t kLastUnit = 6;

Wide power(Wide base, size_t exponent) {
    Wide result = 1;
    for (size_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

// The count in the largest unit of [first, last] that it reaches, rounded half up to the unit's
// decimals; a count that rounds to `base` of a unit is written in the next one.
std::string formatInUnits(int64_t bytes, Wide base, size_t first, size_t last) {
    if (bytes == 0) return "Zero KB";
    const bool negative = bytes < 0;
    const Wide magnitude =
        negative ? static_cast<Wide>(-static_cast<SignedWide>(bytes)) : static_cast<Wide>(bytes);
    const std::string sign = negative ? "-" : "";
    size_t unit = first;
    while (unit < last && magnitude >= power(base, unit + 1)) ++unit;
    for (;; ++unit) {
        const Wide divisor = power(base, unit);
        const Wide scale = power(10, static_cast<size_t>(kDecimals[unit]));
        // Round half up in integer arithmetic: floor((m * scale * 2 + divisor) / (2 * divisor)).
        const Wide scaled = (magnitude * scale * 2 + divisor) / (2 * divisor);
        if (scaled >= base * scale && unit < last) continue;
        const auto whole = static_cast<unsigned long long>(scaled / scale);
        const auto fraction = static_cast<unsigned long long>(scaled % scale);
        if (unit == 0) return sign + fmt::format("{} {}", whole, whole == 1 ? "byte" : "bytes");
        std::string text = fmt::format("{}", whole);
        if (fraction != 0) {
            std::string digits = fmt::format("{:0{}}", fraction, kDecimals[unit]);
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            text += "." + digits;
        }
        return sign + text + " " + kUnitNames[unit];
    }
}

}  // namespace

std::string formatByteCount(int64_t bytes) { return formatInUnits(bytes, 1000, 0, kLastUnit); }

std::string formatMemoryByteCount(int64_t bytes, ByteUnit smallest, ByteUnit largest) {
    const auto first = static_cast<size_t>(smallest);
    const auto last = std::max(first, static_cast<size_t>(largest));
    return formatInUnits(bytes, 1024, first, last);
}

}  // namespace sorvane
