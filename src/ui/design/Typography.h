#pragma once

#include <QFont>

namespace sorvane::ui {

// The interface font at `size` (design units: one unit is one device-independent pixel) and
// `weight`, in the application's default family. The family is left to inherit, so that a widget
// given this font follows the application's family when the desktop changes it.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
// `font` in the monospaced design (the desktop's fixed-width family), at its size and weight
// (paths, identifiers, versions, sizes).
QFont monospaced(QFont font);
// The interface font at `size` and `weight` in the monospaced design.
QFont monospacedFont(qreal size, QFont::Weight weight = QFont::Normal);
// `font` with its letters `tracking` units further apart (closer when negative).
QFont tracked(QFont font, qreal tracking);

// The platform's named text styles.
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};

QFont textStyleFont(TextStyle style);
// The style's size at another weight.
QFont textStyleFont(TextStyle style, QFont::Weight weight);

}  // namespace sorvane::ui
