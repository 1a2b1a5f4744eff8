#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/TextOrder.h"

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

// A text with values inserted into it (a size, a count, a path, a name), and where they lie: the
// window draws such a sentence in the direction of its own words, each value whole in its own
// order, where a sentence of one direction would otherwise take its direction from a value of the
// other ("4.7 MB selected." in a language whose units run right to left). The text is what is
// shown, copied and read aloud.
struct TextWithValues {
    QString text;
    // In the order they appear, apart from one another, in code units of `text`.
    std::vector<InsertedValue> values = {};

    // Appends words of the text itself.
    TextWithValues& append(const QString& words);
    // Appends a value read in `order`: a path left to right, a name, a size or a count in its
    // own direction.
    TextWithValues& appendValue(const QString& value, TextOrder order = TextOrder::firstStrong);
    // Appends another text with its values.
    TextWithValues& append(const TextWithValues& other);

    friend bool operator==(const TextWithValues&, const TextWithValues&) = default;
};

// A value to insert into a text, and the order it is read in (TextWithValues::appendValue); or a
// text with values of its own, inserted with them.
struct ValueText {
    // Not explicit: a plain text is a value read in its own direction.
    ValueText(QString value, TextOrder valueOrder = TextOrder::firstStrong)
        : text(std::move(value)), order(valueOrder) {}
    ValueText(TextWithValues inner)
        : text(std::move(inner.text)), ownValues(std::move(inner.values)) {}
    QString text;
    TextOrder order = TextOrder::firstStrong;
    // Set for a text with values of its own: those, and not the whole, are its values.
    std::optional<std::vector<InsertedValue>> ownValues;
};

// A user text whose placeholders are "%@" (a text) and "%lld" (a number) filled with the given
// texts, in order: the texts are looked up by their English form with these placeholders.
QString fillText(const QString& format, std::initializer_list<QString> arguments);
QString fillText(const QString& format, std::initializer_list<std::string_view> arguments);
// The same, with where each value was inserted.
TextWithValues fillValues(const QString& format, std::initializer_list<ValueText> values);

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
