/*
 * Builds the interface's fonts from sizes in design units. It converts units to points, leaves the
 * application's default family open to inheritance, and maps each named text style to a size and
 * weight. The monospaced and tracked variants work on copies of a given font.
 */
#include "ui/design/Typography.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace sorvane::ui {
namespace {
// Font point sizes are converted with the screen's logical resolution; at the usual 96 dots per
// inch one design unit (a device-independent pixel) is 0.75 point.
constexpr qreal kPointsPerUnit = 72.0 / 96.0;

struct TextStyleMetrics {
    qreal size;
    QFont::Weight weight;
};

TextStyleMetrics metrics(TextStyle style) {
    switch (style) {
        case TextStyle::largeTitle:
            return {26, QFont::Normal};
        case TextStyle::title:
            return {22, QFont::Normal};
        case TextStyle::title2:
            return {17, QFont::Normal};
        case TextStyle::title3:
            return {15, QFont::Normal};
        case TextStyle::headline:
            return {13, QFont::Bold};
        case TextStyle::body:
            return {13, QFont::Normal};
        case TextStyle::callout:
            return {12, QFont::Normal};
        case TextStyle::subheadline:
            return {11, QFont::Normal};
        case TextStyle::footnote:
            return {10, QFont::Normal};
        case TextStyle::caption:
            return {10, QFont::Normal};
        case TextStyle::caption2:
            return {10, QFont::Normal};
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // it falls back to body's metrics.
    return {13, QFont::Normal};
}
}  // namespace

QFont systemFont(qreal size, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    // For example, 17 units × 0.75 gives 12.75 points.
    font.setPointSizeF(size * kPointsPerUnit);
    font.setWeight(weight);
    // Clearing the family bits of the resolve mask marks the family as unset. A widget given this
    // font then resolves the family from its inherited font instead of keeping the one copied
    // here.
    font.setResolveMask(font.resolveMask() & ~(QFont::FamilyResolved | QFont::FamiliesResolved));
    return font;
}

QFont monospaced(QFont font) {
    // The desktop's fixed-width family first; the named ones where it has none installed.
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                      QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QFont monospacedFont(qreal size, QFont::Weight weight) {
    return monospaced(systemFont(size, weight));
}

QFont tracked(QFont font, qreal tracking) {
    // Absolute spacing adds `tracking` pixels between letters: -0.5 pulls each pair half a pixel
    // closer.
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QFont textStyleFont(TextStyle style) {
    const TextStyleMetrics m = metrics(style);
    return systemFont(m.size, m.weight);
}

QFont textStyleFont(TextStyle style, QFont::Weight weight) {
    return systemFont(metrics(style).size, weight);
}

}  // namespace sorvane::ui
