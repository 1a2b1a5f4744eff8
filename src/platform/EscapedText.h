#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// Text from outside the program (file names, application names and identifiers, which any
// program of the user can write) made safe to show on a terminal or in the window: every control
// character (Unicode Cc), the line and paragraph separators (Zl, Zp) and every format character
// (Cf) other than the joiners U+200C and U+200D is shown as an escape, never written raw, so a
// line break cannot forge a row and an escape sequence cannot act on the terminal. Escapes: \t
// \n \r, \xHH up to U+00FF, \uHHHH, \UHHHHHHHH (lower-case hex); a byte that is not part of
// well-formed UTF-8 is shown as \xHH. Everything else stays as it is, so the result is always
// well-formed UTF-8.
//
// A line feed is escaped in a name, where it would forge a row; in a message (a tool's error
// text, written in lines) it ends a line, and only it: a carriage return, a tab and every other
// control character stay escaped there too.
enum class LineBreaks { escaped, kept };
std::string escapedForDisplay(std::string_view text, LineBreaks lineBreaks = LineBreaks::escaped);

}  // namespace sorvane
