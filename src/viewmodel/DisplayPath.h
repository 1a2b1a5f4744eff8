#pragma once

#include <QString>
#include <string_view>

namespace sorvane {

// A path (its bytes) as a person reads it on screen: decoded as UTF-8 (a byte that is not part
// of well-formed UTF-8 shows as U+FFFD), and every control character (Unicode Cc) and every
// format character (Cf) other than the joiners U+200C and U+200D shown as an escape, never
// interpreted, so a line break cannot start a forged line and a direction mark cannot reorder
// what is shown. Escapes: \t \n \r, \xHH up to U+00FF, \uHHHH, \UHHHHHHHH (lower-case hex).
// For display only: the text never becomes a path again.
QString displayPath(std::string_view path);

}  // namespace sorvane
