#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvane {

// Reads a decimal size text as the container tool prints it: a number directly followed by one
// of "TB", "GB", "MB", "kB", "KB" or "B" (factors 10^12, 10^9, 10^6, 10^3, 10^3, 1), with spaces
// and tabs around it ignored. "12.5MB" is 12,500,000 bytes; "1.5 GB" and "abc" are no value.
// The number is digits with an optional fraction and exponent ("1.5e3kB"); signs, NaN, infinity
// and products beyond the signed 64-bit range are no value. The product is truncated toward zero.
std::optional<int64_t> parseDockerSize(std::string_view text);

}  // namespace sorvane
