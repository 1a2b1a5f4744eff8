#pragma once

#include <QColor>
#include <QLinearGradient>
#include <array>
#include <optional>
#include <string_view>

namespace sorvane::ui {

// The product's named colours and the two prominent-button gradients. The colours are opaque sRGB
// values that stay the same in light and dark appearance. Each value is made once, on first use
// (thread-safe), and shared for the life of the process.
namespace Palette {
const QColor& brand();
// A second name for the brand colour, not a separate value.
inline const QColor& accent() { return brand(); }
const QColor& blue();
const QColor& green();
const QColor& orange();
const QColor& purple();
const QColor& pink();
const QColor& cyan();
const QColor& red();
const QColor& yellow();

// Top-to-bottom fades of one colour (alpha 1 at the top edge, 0.86 at the bottom edge), in
// object-bounding coordinates: whatever shape is filled, the fade runs over its own height.
const QLinearGradient& brandGradient();
const QLinearGradient& destructiveGradient();
}  // namespace Palette

// The colour a model names by text, the way the cleaning categories name their tints: "accent"
// (the brand colour), the palette's "blue", "green", "orange", "purple", "pink", "cyan", "red"
// and "yellow", and the system colours "teal", "mint", "indigo", "brown" and "gray". None for any
// other text (callers fall back to a label colour).
std::optional<QColor> namedColor(std::string_view name);

// The six colours of the celebration's paper particles, in order.
const std::array<QColor, 6>& confettiPalette();

// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(const QColor& color, qreal opacity);

// A top-to-bottom gradient of `color` in object-bounding coordinates, alpha 1 at the top and
// `bottomOpacity` at the bottom.
QLinearGradient verticalFade(const QColor& color, qreal bottomOpacity);

}  // namespace sorvane::ui
