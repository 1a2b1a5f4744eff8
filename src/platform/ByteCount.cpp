#include "platform/ByteCount.h"

#include <fmt/format.h>

namespace sorvane {
namespace {
// 128 bits so that the magnitude of INT64_MIN and the scaled values fit.
__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;
}  // namespace

std::string formatByteCount(int64_t bytes) {
    if (bytes == 0) return "Zero KB";
    const bool negative = bytes < 0;
    Wide magnitude =
        negative ? static_cast<Wide>(-static_cast<SignedWide>(bytes)) : static_cast<Wide>(bytes);
    const std::string sign = negative ? "-" : "";
    if (magnitude < 1000) {
        unsigned n = static_cast<unsigned>(magnitude);
        return sign + std::to_string(n) + (n == 1 ? " byte" : " bytes");
    }
    static const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    static const int kDecimals[] = {0, 1, 2, 2, 2, 2};
    Wide divisor = 1000;
    for (size_t unit = 0; unit < 6; ++unit, divisor *= 1000) {
        Wide scale = 1;
        for (int i = 0; i < kDecimals[unit]; ++i) scale *= 10;
        // Round half up in integer arithmetic: floor((m * scale * 2 + divisor) / (2 * divisor)).
        Wide scaled = (magnitude * scale * 2 + divisor) / (2 * divisor);
        if (scaled >= 1000 * scale && unit + 1 < 6) continue;  // rounds to 1000: next unit
        unsigned long long whole = static_cast<unsigned long long>(scaled / scale);
        unsigned long long fraction = static_cast<unsigned long long>(scaled % scale);
        std::string text = fmt::format("{}", whole);
        if (fraction != 0) {
            std::string digits = fmt::format("{:0{}}", fraction, kDecimals[unit]);
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            text += "." + digits;
        }
        return sign + text + " " + kUnits[unit];
    }
    return sign + "0 EB";  // not reached: int64 ends in EB
}

}  // namespace sorvane
