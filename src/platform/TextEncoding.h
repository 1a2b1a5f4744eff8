#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence. Tool output that fails this is not text.
bool isValidUtf8(std::string_view bytes);

// `bytes` as UTF-8 text, each maximal ill-formed subsequence replaced by one U+FFFD (the
// Unicode-recommended practice), so a tool's message is shown even when it is not clean text.
std::string decodingUtf8Lossily(std::string_view bytes);

}  // namespace sorvane
