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

// Text from outside the program (file names and paths, application names and identifiers, which
// any program of the user can write) made safe to show: every control character (Unicode Cc) and
// every format character (Cf) other than the joiners U+200C and U+200D is shown as an escape,
// never written raw, so a line break cannot forge a row and an escape sequence cannot act on a
// terminal. Escapes: \t \n \r, \xHH up to U+00FF, \uHHHH, \UHHHHHHHH (lower-case hex); a byte
// that is not part of well-formed UTF-8 is shown as \xHH. Everything else stays as it is, so the
// result is well-formed UTF-8.
std::string escapingControlCharacters(std::string_view text);

}  // namespace sorvane
