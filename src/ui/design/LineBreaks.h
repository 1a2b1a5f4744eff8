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
// own is kept whole there); and inside a word only where one part alone is wider than `width`. With
// `maximumLines` (0: no limit) the last line allowed takes the rest of the text, cut with an
// ellipsis where it does not fit. Lines carry no leading or trailing spaces.
QStringList breakLines(const QString& text, const QFont& font, qreal width,
                       QStringView breaksAfter = {}, int maximumLines = 0);

// The width in `font` of the widest word of `text` (a run without white space: a name, a path).
qreal widestWord(const QString& text, const QFont& font);

}  // namespace sorvane::ui
