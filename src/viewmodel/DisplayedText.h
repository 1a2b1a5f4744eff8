#pragma once

#include <QString>
#include <string_view>

namespace sorvane {

// Outside text (a path's bytes, a file name, a message that quotes one) as a person reads it in
// the window: control and format characters escaped, bytes that are not UTF-8 shown as \xHH, so
// nothing in it can break a line or act on the window. For display only; a path is never read
// back from this text.
QString displayedText(std::string_view text);

}  // namespace sorvane
