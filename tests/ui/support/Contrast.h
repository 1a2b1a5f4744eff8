#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace sorvane::ui::test {

// `top` laid over the opaque `bottom`.
inline QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), bottom.redF())),
                            static_cast<float>(mix(top.greenF(), bottom.greenF())),
                            static_cast<float>(mix(top.blueF(), bottom.blueF())));
}

// The relative luminance of an sRGB colour (WCAG 2).
inline double luminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The contrast ratio of `text` (translucent or not) drawn on the opaque `surface`, 1 to 21.
inline double contrast(const QColor& text, const QColor& surface) {
    const double a = luminance(over(text, surface));
    const double b = luminance(surface);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace sorvane::ui::test
