/*
 * A fixed-size widget that paints one symbol at its centre. The colour is a fixed tint when one is
 * set, or else its label colour looked up in the current palette, with an adjustable opacity on
 * top.
 */
#include "ui/design/SymbolLabel.h"

#include <QPainter>
#include <cmath>

#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

SymbolLabel::SymbolLabel(Symbol symbol, qreal size, LabelColor color, QFont::Weight weight,
                         QWidget* parent)
    : QWidget(parent), symbol_(symbol), size_(size), color_(color), weight_(weight) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

void SymbolLabel::setSymbolOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

QSize SymbolLabel::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {side, side};
}

void SymbolLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colour is looked up on each paint, so a palette change shows without a setter call.
    const QColor color = tint_ ? *tint_ : labelColor(color_, palette());
    paintSymbol(painter, symbol_, QRectF(rect()).center(), size_, withOpacity(color, opacity_),
                weight_);
}

}  // namespace sorvane::ui
