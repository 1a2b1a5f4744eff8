#include "ui/design/SymbolView.h"

#include <QPainter>
#include <cmath>

#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

SymbolView::SymbolView(Symbol symbol, qreal size, std::optional<QColor> color, QFont::Weight weight,
                       QWidget* parent)
    : QWidget(parent), symbol_(symbol), size_(size), color_(std::move(color)), weight_(weight) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setSymbol(Symbol symbol) {
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    update();
}

void SymbolView::setFrameWidth(int width) {
    frameWidth_ = width;
    updateGeometry();
}

QSize SymbolView::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {std::max(side, frameWidth_), side};
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSymbol(painter, symbol_, QRectF(rect()).center(), size_,
                color_.value_or(SystemColors::secondaryLabel(palette())), weight_);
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

void Divider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect line = rect();
    if (orientation_ == Qt::Horizontal) line.setLeft(inset_);
    painter.fillRect(line, schemeColors(colorScheme(palette())).separator);
}

}  // namespace sorvane::ui
