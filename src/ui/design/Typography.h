#pragma once

#include <QFont>

namespace sorvane::ui {

// The interface font at `size` (design units: one unit is one device-independent pixel) and
// `weight`, in the application's default family.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
// The interface font's monospaced design at `size` and `weight`.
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

}  // namespace sorvane::ui
