#pragma once

#include <cstdint>
#include <string>

namespace sorvane {

// The system byte-count text in its file style: decimal units, "Zero KB", "1 byte", "N bytes",
// KB without decimals, MB with one, GB and above with two, trailing zeros dropped, half up.
std::string formatByteCount(int64_t bytes);

}  // namespace sorvane
