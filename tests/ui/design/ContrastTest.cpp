#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <string>
#include <vector>

#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

// `top` laid over the opaque `bottom`.
QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), bottom.redF())),
                            static_cast<float>(mix(top.greenF(), bottom.greenF())),
                            static_cast<float>(mix(top.blueF(), bottom.blueF())));
}

double luminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor& text, const QColor& surface) {
    const double a = luminance(over(text, surface));
    const double b = luminance(surface);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(LabelContrast, TextColoursReadOnEverySurfaceTheyAreDrawnOn) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const SchemeColors& c = schemeColors(scheme);
        const std::string appearance = scheme == ColorScheme::light ? "light" : "dark";
        // The window, a card, and a bordered button's fill on either of them.
        const std::vector<std::pair<const char*, QColor>> surfaces{
            {"window", c.windowBackground},
            {"card", c.controlBackground},
            {"button on window", over(c.controlFill, c.windowBackground)},
            {"button on card", over(c.controlFill, c.controlBackground)},
        };
        const std::vector<std::tuple<const char*, QColor, double>> texts{
            {"primary", c.label, 4.5},
            {"accent", c.accentLabel, 4.5},
            {"destructive", c.destructiveLabel, 4.5},
            {"secondary", c.secondaryLabel, 3.0},
        };
        for (const auto& [surfaceName, surface] : surfaces) {
            for (const auto& [textName, text, least] : texts) {
                EXPECT_GE(contrast(text, surface), least)
                    << appearance << ": " << textName << " text on the " << surfaceName;
            }
        }
    }
}

}  // namespace
}  // namespace sorvane::ui
