#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

namespace sorvane {

// Text from outside the program (a path, a file or application name, a tool's output) as people
// see it, the one rule every screen uses (escapedForDisplay's): control and format characters are
// shown as escapes, never interpreted, so a line break cannot split a name unseen and a
// direction mark cannot reorder it; bytes that are not UTF-8 are shown as "\xHH", so names that
// differ only there stay apart. Markup is left as it is: the widgets that show the text show it
// as plain text. Only for display: a path is never turned back from this text.
QString displayText(std::string_view text);

// A user text whose placeholders are "%@" (a text) and "%lld" (a number) filled with the given
// texts, in order: the texts are looked up by their English form with these placeholders.
QString fillText(const QString& format, std::initializer_list<QString> arguments);

}  // namespace sorvane
