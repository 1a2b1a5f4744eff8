/*
 * A fixed one-pixel-wide widget filled entirely with the separator colour of its palette's colour
 * scheme.
 */
#include "ui/design/VerticalRule.h"

#include <QPainter>

#include "ui/design/Theme.h"

namespace sorvane::ui {

VerticalRule::VerticalRule(int height, QWidget* parent) : QWidget(parent) {
    setFixedSize(1, height);
}

void VerticalRule::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), schemeColors(colorScheme(palette())).separator);
}

}  // namespace sorvane::ui
