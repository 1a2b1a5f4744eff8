#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace sorvane::ui {

// The separators inside names written without spaces (bundle identifiers, paths, versions):
// such a name may break after any of them, so "com.example.Backup.2024-05-01" breaks into whole
// parts and never inside one.
inline constexpr QStringView kNameSeparators = u"/.-_";

// `text` broken into the lines it takes at `width` in `font`: at spaces and line breaks; after
// any of `breaksAfter` only inside a word wider than `width` (a name that fits on a line of its
// own is kept whole there); and inside a word only where one part alone is wider than `width`.
// Japanese and Chinese break between letters, but no line starts with a small kana, a prolonged
// sound mark or closing punctuation, none ends with opening punctuation, and the last line of a
// paragraph is not a letter alone ("写真を比 / 較") where the break before it can move back
// without taking a line more ("写真を / 比較"). With `maximumLines` (0: no limit) the last line
// allowed takes the rest of the text, cut with an ellipsis where it does not fit. Lines carry no
// leading or trailing spaces.
QStringList breakLines(const QString& text, const QFont& font, qreal width,
                       QStringView breaksAfter = {}, int maximumLines = 0);

// How far a line of text reaches above and below its baseline in `font`, with any font that stands
// in for letters `font` lacks (Japanese in a Latin font reaches further than the font).
struct LineExtent {
    qreal ascent = 0;
    qreal descent = 0;
};
LineExtent lineExtent(const QString& line, const QFont& font);

// Whether `text` holds Japanese or Chinese writing, whose lines breakLines breaks by their own
// rules.
bool breaksByOwnRules(const QString& text);

// The width in `font` of the widest word of `text` (a run without white space: a name, a path).
qreal widestWord(const QString& text, const QFont& font);

}  // namespace sorvane::ui
