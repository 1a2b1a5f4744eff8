#pragma once

#include <string_view>

namespace sorvane {

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence. Tool output that fails this is not text.
bool isValidUtf8(std::string_view bytes);

}  // namespace sorvane
