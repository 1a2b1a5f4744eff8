/*
 * Defines the two colour schemes and derives the rest from them. schemeColors holds a fixed table
 * per scheme, designPalette maps that table onto Qt palette roles, and colorScheme recovers the
 * scheme from a palette by the lightness of its window colour. The fill and hover helpers turn
 * roles and steps into opacities for tinting. SystemColors reads some colours straight from the
 * palette and looks up the levels a palette does not carry in the scheme table.
 * installDesignSystem and applyAppearance set the style, accessibility, focus tracking, palette
 * and body font for the whole application.
 */
#include "ui/design/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "ui/design/DesignStyle.h"
#include "ui/design/FocusRing.h"
#include "ui/design/PaintedButtonAccessible.h"
#include "ui/design/Palette.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {
// An opaque grey level with an alpha from 0 to 1; grey(0, 0.5) is half-transparent black.
QColor grey(int value, qreal alpha = 1.0) {
    QColor colour(value, value, value);
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// Window colours at or below this lightness count as dark.
constexpr int kDarkLightnessLimit = 128;
}  // namespace

const SchemeColors& schemeColors(ColorScheme scheme) {
    // Built once on the first call and returned by reference, so callers can keep the reference
    // for the rest of the program.
    static const SchemeColors light{.windowBackground = grey(236),
                                    .controlBackground = grey(255),
                                    .label = grey(0, 0.85),
                                    .secondaryLabel = grey(0, 0.5),
                                    .tertiaryLabel = grey(0, 0.26),
                                    .separator = grey(0, 0.1),
                                    .underPageBackground = grey(226),
                                    .controlFill = grey(255),
                                    .controlBorder = grey(0, 0.16),
                                    .accentLabel = QColor(0x0E, 0x76, 0x6E),
                                    .destructiveLabel = QColor(0xC4, 0x30, 0x2B)};
    static const SchemeColors dark{.windowBackground = grey(50),
                                   .controlBackground = grey(30),
                                   .label = grey(255, 0.85),
                                   .secondaryLabel = grey(255, 0.55),
                                   .tertiaryLabel = grey(255, 0.25),
                                   .separator = grey(255, 0.1),
                                   .underPageBackground = grey(40),
                                   .controlFill = grey(255, 0.1),
                                   .controlBorder = grey(255, 0.12),
                                   .accentLabel = QColor(0x4A, 0xCC, 0xBF),
                                   .destructiveLabel = QColor(0xFF, 0x9A, 0x92)};
    // Any scheme other than dark gets the light table.
    return scheme == ColorScheme::dark ? dark : light;
}

QPalette designPalette(ColorScheme scheme) {
    const SchemeColors& c = schemeColors(scheme);
    const bool dark = scheme == ColorScheme::dark;
    const QColor button = dark ? grey(85) : grey(255);
    // The constructor derives the remaining roles from the button and window colours, and the
    // lines below then override the ones the design sets.
    QPalette palette(button, c.windowBackground);
    palette.setColor(QPalette::Window, c.windowBackground);
    palette.setColor(QPalette::WindowText, c.label);
    palette.setColor(QPalette::Base, c.controlBackground);
    palette.setColor(QPalette::AlternateBase, dark ? grey(40) : grey(245));
    palette.setColor(QPalette::Text, c.label);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, c.label);
    palette.setColor(QPalette::BrightText, dark ? grey(255) : grey(0));
    palette.setColor(QPalette::PlaceholderText, c.tertiaryLabel);
    palette.setColor(QPalette::ToolTipBase, dark ? grey(60) : grey(250));
    palette.setColor(QPalette::ToolTipText, c.label);
    palette.setColor(QPalette::Highlight, Palette::accent());
    palette.setColor(QPalette::HighlightedText, grey(255));
    palette.setColor(QPalette::Link, Palette::accent());
    palette.setColor(QPalette::LinkVisited, Palette::accent());
    // Disabled text of all three kinds drops to the tertiary label colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, c.tertiaryLabel);
    }
    return palette;
}

ColorScheme colorScheme(const QPalette& palette) {
    // A window lightness of 128 or less counts as dark: the light table's 236 reads as light and
    // the dark table's 50 as dark.
    return palette.color(QPalette::Window).lightness() <= kDarkLightnessLimit ? ColorScheme::dark
                                                                              : ColorScheme::light;
}

ColorScheme colorScheme(const QPainter& painter) {
    // A painter on a widget follows that widget's palette; on any other device, such as an image,
    // it falls back to the application palette.
    if (const auto* widget = dynamic_cast<const QWidget*>(painter.device())) {
        return colorScheme(widget->palette());
    }
    return colorScheme(QGuiApplication::palette());
}

qreal fillOpacity(FillRole role, ColorScheme scheme) {
    switch (role) {
        case FillRole::faint:
            return 0.035;
        case FillRole::quiet:
            return 0.05;
        case FillRole::hairline:
            return 0.075;
        case FillRole::track:
            return 0.08;
        case FillRole::selected:
            // Selection is a little stronger in dark, 0.13 against 0.10.
            return scheme == ColorScheme::dark ? 0.13 : 0.10;
        case FillRole::control:
            return 0.12;
        case FillRole::edge:
            return 0.16;
        case FillRole::glow:
            return 0.2;
    }
    // Reached only for a value outside the enum, which gives no fill.
    return 0;
}

QColor tinted(const QColor& color, FillRole role, ColorScheme scheme) {
    return withOpacity(color, fillOpacity(role, scheme));
}

QColor tinted(const QColor& color, FillRole role, const QPalette& palette) {
    return tinted(color, role, colorScheme(palette));
}

qreal hoverOpacity(HoverStep step) {
    switch (step) {
        case HoverStep::faint:
            return 0.025;
        case HoverStep::regular:
            return 0.035;
        case HoverStep::strong:
            return 0.06;
    }
    // Reached only for a value outside the enum, which gives no hover.
    return 0;
}

QColor hoverFill(const QPalette& palette, HoverStep step, qreal amount) {
    // The hover step is scaled by amount: regular at amount 0.5 gives an opacity of 0.0175 on the
    // label colour.
    return withOpacity(SystemColors::label(palette), hoverOpacity(step) * amount);
}

namespace SystemColors {
// Read straight from WindowText, unlike the secondary and tertiary levels, which come from the
// scheme table.
QColor label(const QPalette& palette) { return palette.color(QPalette::WindowText); }
QColor secondaryLabel(const QPalette& palette) {
    return schemeColors(colorScheme(palette)).secondaryLabel;
}
QColor tertiaryLabel(const QPalette& palette) {
    return schemeColors(colorScheme(palette)).tertiaryLabel;
}
QColor windowBackground(const QPalette& palette) { return palette.color(QPalette::Window); }
QColor controlBackground(const QPalette& palette) { return palette.color(QPalette::Base); }
QColor underPageBackground(const QPalette& palette) {
    return schemeColors(colorScheme(palette)).underPageBackground;
}
}  // namespace SystemColors

void installDesignSystem(QApplication& app) {
    // The style is replaced only when it is not already a DesignStyle, so a second call keeps the
    // current one.
    if (!qobject_cast<DesignStyle*>(QApplication::style())) QApplication::setStyle(new DesignStyle);
    // The buttons paint their text as it stands, and assistive technology reads it the same way.
    installPaintedButtonAccessibility();
    trackKeyboardFocus(app);
}

void applyAppearance(QApplication& app, std::optional<ColorScheme> scheme) {
    // A palette that sets no role resolves every role from the platform's palette; the accent
    // is the brand's whatever the desktop chose, so selections and links sit well beside the
    // window's own teal buttons.
    QPalette platform;
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::Link, QPalette::LinkVisited}) {
        platform.setColor(role, Palette::accent());
    }
    // Selected text is drawn white on the accent.
    platform.setColor(QPalette::HighlightedText, Qt::white);
    // With a scheme the design palette applies; without one, the platform palette applies with
    // only the accent roles and the selected-text colour set.
    app.setPalette(scheme ? designPalette(*scheme) : platform);
    // Setting the font makes every window lay itself out again, also for an equal one.
    const QFont body = textStyleFont(TextStyle::body);
    const QFont current = QApplication::font();
    // The resolve masks are compared too, because fonts that compare equal can differ in which
    // properties are set explicitly; only a real difference costs a relayout.
    if (!(current == body) || current.resolveMask() != body.resolveMask())
        QApplication::setFont(body);
}

}  // namespace sorvane::ui
