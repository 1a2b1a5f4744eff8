#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

class QApplication;
class QPainter;

namespace sorvane::ui {

enum class ColorScheme { light, dark };

// The system colours of one appearance: the window and control backgrounds and the three levels of
// label colour. Unlike the product palette, these adapt to light and dark.
struct SchemeColors {
    QColor windowBackground;
    QColor controlBackground;
    QColor label;
    QColor secondaryLabel;
    QColor tertiaryLabel;
    QColor separator;
    // Behind the content of a page (the main window's sidebar in dark appearance).
    QColor underPageBackground;
    // A bordered control's fill and hairline border (translucent in dark, so a control stays a
    // step lighter than whatever surface it sits on).
    QColor controlFill;
    QColor controlBorder;
    // Text in the accent and the destructive colour: shades of the brand teal and the palette's
    // red that stay readable on the window, on cards and on a control's fill.
    QColor accentLabel;
    QColor destructiveLabel;
};

const SchemeColors& schemeColors(ColorScheme scheme);

// How strongly a colour tints what lies under it, named by the job the tint does. Whatever is
// tinted (the accent, a screen's role colour, the label colour), the same job gets the same
// strength on every screen. Listed from the faintest up; `selected` is stronger in dark, where a
// tint over a dark surface shows less.
enum class FillRole {
    faint,     // behind grouped content: a card's tint, a panel, a row's or a strip's background
    quiet,     // a badge, count capsule or small tile in the label colour
    hairline,  // the border of a surface in the label colour
    track,     // the empty track of a bar or ring
    selected,  // the fill of a selected row
    control,   // the fill of a tinted control, badge or icon tile
    edge,      // the border of a tinted shape, in its tint
    glow,      // the fill of a glowing (highlighted) icon tile
};

// The alpha multiplier of `role` in `scheme`.
qreal fillOpacity(FillRole role, ColorScheme scheme);

// `color` at the strength of `role`: its alpha multiplied by the role's opacity.
QColor tinted(const QColor& color, FillRole role, ColorScheme scheme);
QColor tinted(const QColor& color, FillRole role, const QPalette& palette);

// The fill under the pointer: the primary label colour at one of three strengths, from the
// faintest up. `faint` lies on a card's own fill (a startup item's row), `regular` on the sidebar
// (its rows, group labels and footer buttons), `strong` where the row carries more of its own
// (a file or leftover row, the banner's close button).
enum class HoverStep { faint, regular, strong };

// The alpha multiplier of `step`, the same in both appearances.
qreal hoverOpacity(HoverStep step);

// The hover fill of `step` in `palette`, at `amount` (0 to 1) of its strength while it fades.
QColor hoverFill(const QPalette& palette, HoverStep step, qreal amount = 1);

// The explicit light and dark palettes of the Fusion style (the toolkit has no scheme switch).
QPalette designPalette(ColorScheme scheme);

// The scheme a palette belongs to, judged by its window colour.
ColorScheme colorScheme(const QPalette& palette);
// The scheme `painter` draws in: that of the widget it paints, else the application's.
ColorScheme colorScheme(const QPainter& painter);

// System colours resolved from a widget's palette at paint time.
namespace SystemColors {
QColor label(const QPalette& palette);
QColor secondaryLabel(const QPalette& palette);
QColor tertiaryLabel(const QPalette& palette);
QColor windowBackground(const QPalette& palette);
QColor controlBackground(const QPalette& palette);
QColor underPageBackground(const QPalette& palette);
}  // namespace SystemColors

// Installs the design system into the application, once, before its first window: the window's
// style (Fusion with the design system's adjustments), the accessible interface of the painted
// buttons (PaintedButtonAccessible.h) and the keyboard focus tracking of the focus ring
// (FocusRing.h).
void installDesignSystem(QApplication& app);

// Puts an appearance into force: the palette of `scheme` (without one, the desktop's own palette:
// what the platform theme gives, else the style's standard palette, so that the window follows
// the desktop), and the body text size as the default font where the font is not that already.
// Call again when the appearance changes.
void applyAppearance(QApplication& app, std::optional<ColorScheme> scheme);

}  // namespace sorvane::ui
