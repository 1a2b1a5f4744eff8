#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

namespace sorvane {

// Text from outside the program (a path, a file or application name) as people see it: control
// and format characters are shown as escapes, never interpreted, and bytes that are not UTF-8
// are shown as "\xHH". Only for display: a path is never turned back from this text.
QString displayText(std::string_view text);

// A user text whose placeholders are "%@" (a text) and "%lld" (a number) filled with the given
// texts, in order: the texts are looked up by their English form with these placeholders.
QString fillText(const QString& format, std::initializer_list<QString> arguments);

}  // namespace sorvane
