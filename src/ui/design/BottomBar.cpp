/*
 * Fills the bar with the bar material when its style asks for it, and always draws a one-unit
 * divider along the top edge.
 */
#include "ui/design/BottomBar.h"

#include <QPainter>

#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"

namespace sorvane::ui {

BottomBar::BottomBar(const BottomBarStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {}

void BottomBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (style_.material) painter.fillRect(rect(), materialFill(Material::bar, palette()));
    paintDivider(painter, QRectF(0, 0, width(), 1), palette());
}

}  // namespace sorvane::ui
