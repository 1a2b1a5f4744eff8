#pragma once

#include <QString>
#include <string_view>

namespace sorvane {

// Text from outside the program (a path, a name, an identifier, a version) as the window shows
// it: control and format characters appear as escapes and are never acted on, and bytes that are
// not UTF-8 appear as escapes too. For display only: the text is never read back.
QString shownText(std::string_view outside);

}  // namespace sorvane
