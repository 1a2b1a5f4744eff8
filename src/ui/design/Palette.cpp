/*
 * Defines the palette colours and gradients as function-local statics built on the first call, and
 * maps colour names used by models to colours. namedColor checks the palette table first, then a
 * few fixed RGB system colours, and returns nullopt for any other name. The two gradients are
 * built through verticalFade, which uses withOpacity.
 */
#include "ui/design/Palette.h"

namespace sorvane::ui {
namespace {
// Alpha of the gradients' bottom stop.
constexpr qreal kGradientBottomOpacity = 0.86;
}  // namespace

namespace Palette {
// Each expansion defines a function that returns a reference to one static QColor built from float
// channels in 0–1, so every caller shares that object.
#define SORVANE_PALETTE_COLOUR(name, r, g, b)                   \
    const QColor& name() {                                      \
        static const QColor colour = QColor::fromRgbF(r, g, b); \
        return colour;                                          \
    }
SORVANE_PALETTE_COLOUR(brand, 0.08f, 0.58f, 0.54f)
SORVANE_PALETTE_COLOUR(blue, 0.18f, 0.48f, 0.88f)
SORVANE_PALETTE_COLOUR(green, 0.18f, 0.65f, 0.43f)
SORVANE_PALETTE_COLOUR(orange, 0.92f, 0.52f, 0.16f)
SORVANE_PALETTE_COLOUR(purple, 0.49f, 0.38f, 0.72f)
SORVANE_PALETTE_COLOUR(pink, 0.82f, 0.34f, 0.49f)
SORVANE_PALETTE_COLOUR(cyan, 0.19f, 0.63f, 0.72f)
SORVANE_PALETTE_COLOUR(red, 0.85f, 0.25f, 0.24f)
SORVANE_PALETTE_COLOUR(yellow, 0.87f, 0.68f, 0.16f)
#undef SORVANE_PALETTE_COLOUR

const QLinearGradient& brandGradient() {
    static const QLinearGradient gradient = verticalFade(brand(), kGradientBottomOpacity);
    return gradient;
}

const QLinearGradient& destructiveGradient() {
    static const QLinearGradient gradient = verticalFade(red(), kGradientBottomOpacity);
    return gradient;
}
}  // namespace Palette

std::optional<QColor> namedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        const QColor& (*palette)();
    };
    // "accent" maps to brand; the match is exact and case-sensitive, so "Blue" finds nothing.
    static constexpr Named kPalette[] = {
        {"accent", Palette::brand},  {"blue", Palette::blue},     {"green", Palette::green},
        {"orange", Palette::orange}, {"purple", Palette::purple}, {"pink", Palette::pink},
        {"cyan", Palette::cyan},     {"red", Palette::red},       {"yellow", Palette::yellow},
    };
    for (const Named& named : kPalette) {
        if (named.name == name) return named.palette();
    }
    // The platform's standard system colours where the palette has none.
    if (name == "teal") return QColor::fromRgb(48, 176, 199);
    if (name == "mint") return QColor::fromRgb(0, 199, 190);
    if (name == "indigo") return QColor::fromRgb(88, 86, 214);
    if (name == "brown") return QColor::fromRgb(162, 132, 94);
    if (name == "gray") return QColor::fromRgb(142, 142, 147);
    return std::nullopt;
}

const std::array<QColor, 6>& confettiPalette() {
    static const std::array<QColor, 6> colours{
        QColor::fromRgbF(0.27f, 0.56f, 1.0f), QColor::fromRgbF(0.3f, 0.8f, 0.56f),
        QColor::fromRgbF(1.0f, 0.66f, 0.3f),  QColor::fromRgbF(0.62f, 0.45f, 0.92f),
        QColor::fromRgbF(1.0f, 0.46f, 0.62f), QColor::fromRgbF(0.36f, 0.8f, 0.94f),
    };
    return colours;
}

QColor withOpacity(const QColor& color, qreal opacity) {
    QColor result = color;
    // The alpha is multiplied, not replaced: an opaque colour at 0.86 gets alpha 0.86, and one
    // already at 0.5 gets 0.43.
    result.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return result;
}

QLinearGradient verticalFade(const QColor& color, qreal bottomOpacity) {
    // ObjectMode makes 0..1 span the filled shape's bounding box, so the line from (0.5, 0) to
    // (0.5, 1) runs from the top to the bottom of whatever is filled.
    QLinearGradient gradient(0.5, 0.0, 0.5, 1.0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(1.0, withOpacity(color, bottomOpacity));
    return gradient;
}

}  // namespace sorvane::ui
