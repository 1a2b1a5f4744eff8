#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorvane {

// Fits UTF-8 text into a column of `width` user-perceived characters (grapheme clusters):
// shorter text is padded on the right with spaces, longer text is cut after the `width`-th
// cluster, so a cut never splits a UTF-8 sequence, a combining mark from its base or an emoji
// sequence. Bytes that are not valid UTF-8 count as one character each.
std::string paddedOrCut(std::string_view text, size_t width);

}  // namespace sorvane
