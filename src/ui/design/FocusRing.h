#pragma once

#include <QtGlobal>

class QApplication;
class QPainter;
class QPainterPath;
class QPalette;
class QRectF;
class QStyleOption;
class QWidget;

namespace sorvane::ui {

// The one mark of keyboard focus: an accent ring stroked inside the edge of the control's own
// shape (a capsule, a rounded card, a check box's square, a row), shown while the focus came by
// keyboard and hidden once the mouse took over.
struct FocusRingMetrics {
    qreal width = 2;
    // On a control filled with a strong colour: the line of the window colour between the ring
    // and the fill, so that the ring shows on an accent fill too.
    qreal gap = 1.5;
    // Around a control without a shape of its own (a symbol, a text link, a row's body).
    qreal cornerRadius = 5;
    // The room a control that is its text alone (a link) keeps beside the text, so that the
    // ring passes clear of the letters.
    int textRoom = 4;
};
inline constexpr FocusRingMetrics kFocusRing{};

// Whether a control shows that the keyboard reached it: it has the focus, and the focus last moved
// by keyboard (a click gives the focus without the ring).
bool showsKeyboardFocus(const QStyleOption& option);
bool showsKeyboardFocus(const QWidget& widget);

// The accent ring `width` wide that marks keyboard focus, stroked inside the edge of the rounded
// rectangle `shape` with `cornerRadius`.
void strokeFocusRing(QPainter& painter, const QRectF& shape, qreal cornerRadius,
                     qreal width = kFocusRing.width);

// The same ring along a shape of another kind, given already inset by width ÷ 2 (a row that is
// rounded at one end only).
void strokeFocusRing(QPainter& painter, const QPainterPath& insetShape,
                     qreal width = kFocusRing.width);

// The same ring on a control filled with a strong colour, with a line of the window colour of
// `palette`, `gap` wide, inside it.
void strokeFocusRingOnFill(QPainter& painter, const QRectF& shape, qreal cornerRadius,
                           const QPalette& palette, qreal width = kFocusRing.width,
                           qreal gap = kFocusRing.gap);

// Makes "the focus last moved by keyboard" true: a key that moves the focus (Tab, the arrows,
// Page Up and Down, Home and End) marks its window as steered by keyboard, a mouse press as
// steered by mouse, and the focused control is repainted when that changes. A window that becomes
// active while the last input was a key (one a key opened, or returned to) is steered by
// keyboard too, so the focus shows wherever it lands in it. A control the
// keyboard moves the focus to is scrolled into view in every scroll area around it. Installed
// once, by the theme.
void trackKeyboardFocus(QApplication& app);

}  // namespace sorvane::ui
