/*
 * Paints the window's separator hairline. Divider fixes its thickness at one pixel and stretches
 * along its orientation, or with rule() keeps a fixed length, and paints through paintDivider.
 */
#include "ui/design/Divider.h"

#include <QPainter>

#include "ui/design/Theme.h"

namespace sorvane::ui {

void paintDivider(QPainter& painter, const QRectF& line, const QPalette& palette) {
    painter.fillRect(line, schemeColors(colorScheme(palette)).separator);
}

Divider::Divider(Qt::Orientation orientation, int leadingInset, QWidget* parent)
    : QWidget(parent), orientation_(orientation), inset_(leadingInset) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

// The divider is made without a parent; the caller must give it one, such as by adding it to a
// layout.
Divider* Divider::rule(Qt::Orientation orientation, int length) {
    auto* divider = new Divider(orientation);
    if (orientation == Qt::Horizontal) {
        divider->setFixedWidth(length);
    } else {
        divider->setFixedHeight(length);
    }
    return divider;
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect line = rect();
    // Only a horizontal divider takes the inset; a vertical one fills its whole height. In a
    // right-to-left window the inset is taken from the right edge.
    if (orientation_ == Qt::Horizontal) {
        if (layoutDirection() == Qt::RightToLeft) {
            line.setRight(line.right() - inset_);
        } else {
            line.setLeft(inset_);
        }
    }
    paintDivider(painter, line, palette());
}

}  // namespace sorvane::ui
