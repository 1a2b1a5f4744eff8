/*
 * Paints a tool button itself. It picks at most one background fill from the button's state and
 * draws it on the rounded shape, then adds the focus ring when the keyboard reached the button.
 * Last it calls paintContent(), whose default has the widget style draw only the label.
 */
#include "ui/design/ToolButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

#include "ui/design/FocusRing.h"
#include "ui/design/Shapes.h"

namespace sorvane::ui {

ToolButton::ToolButton(const ToolButtonMetrics& style, QWidget* parent)
    : QToolButton(parent), style_(style) {
    setAutoRaise(true);
    // Hover tracking makes the widget repaint as the pointer enters and leaves, which the
    // underMouse() hover fill relies on.
    setAttribute(Qt::WA_Hover);
}

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QRectF shape(rect());
    const QPalette& colors = palette();
    const QColor label = SystemColors::label(colors);
    std::optional<QColor> fill;
    // Precedence is checked, then pressed, then hover. A metric left unset falls through to the
    // next case, so a checked button with no checkedFill still shows the hover fill under the
    // pointer.
    if (isChecked() && style_.checkedFill) {
        fill = tinted(label, *style_.checkedFill, colors);
    } else if (isEnabled() && isDown() && style_.pressedFill) {
        fill = tinted(label, *style_.pressedFill, colors);
    } else if (isEnabled() && (isDown() || underMouse())) {
        fill = hoverFill(colors, style_.hover);
    }
    if (fill) painter.fillPath(roundedRect(shape, style_.cornerRadius), *fill);
    if (showsKeyboardFocus(*this)) {
        strokeFocusRing(painter, shape, style_.cornerRadius, style_.ringWidth);
    }
    paintContent(painter);
}

void ToolButton::paintContent(QPainter& painter) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.rect =
        style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    // The fill above is the pressed and hovered look: the style draws the label alone.
    option.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
}

}  // namespace sorvane::ui
