#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/EscapedText.h"

namespace sorvane {

// Text from outside the program (a path, a file or application name, a tool's output) as people
// see it, the one rule every screen uses (escapedForDisplay's): control and format characters are
// shown as escapes, never interpreted, so a line break cannot split a name unseen and a
// direction mark cannot reorder it; bytes that are not UTF-8 are shown as "\xHH", so names that
// differ only there stay apart. Markup is left as it is: the widgets that show the text show it
// as plain text. Only for display: a path is never turned back from this text. A tool's message,
// written in lines, keeps its line feeds as line breaks (`LineBreaks::kept`); a name or a path
// never does.
QString displayText(std::string_view text, LineBreaks lineBreaks = LineBreaks::escaped);

// A user text whose placeholders are "%@" (a text) and "%lld" (a number) filled with the given
// texts, in order: the texts are looked up by their English form with these placeholders.
QString fillText(const QString& format, std::initializer_list<QString> arguments);
QString fillText(const QString& format, std::initializer_list<std::string_view> arguments);

// A text of the window in the language chosen: the English `source` looked up in the translation
// context `area`, the name of the window's area that shows it ("Dashboard", "Uninstaller",
// "Shell"; translations/README.md lists them). Both are literals at the call, where the
// translation tools read this function as Qt's translate and file the text under its area. With a
// `count` (not negative, and a plain expression: lupdate loses a text whose count is a cast) the
// text has the language's plural forms and "%n" takes the count; a `disambiguation` tells apart
// two meanings of one English text within an area.
QString areaText(const char* area, const char* source, const char* disambiguation = nullptr,
                 int64_t count = -1);

}  // namespace sorvane
