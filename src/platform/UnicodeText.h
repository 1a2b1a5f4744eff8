#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// Unicode rules on UTF-8 text read from other programs' output (platform/TextEncoding.h tells
// whether bytes are UTF-8 at all).

// `text` without white space and line breaks at both ends: Unicode separators (Zs, Zl, Zp),
// tab, U+000A to U+000D and U+0085. Ill-formed bytes count as text, never as space.
std::string trimmingWhitespaceAndNewlines(std::string_view text);

// True when a code point of `text` is a control or format character (Unicode Cc or Cf), which
// includes every line break inside the text. Ill-formed bytes are not counted as such.
bool containsControlCharacter(std::string_view text);

}  // namespace sorvane
