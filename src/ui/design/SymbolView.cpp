/*
 * A fixed-size widget that paints one symbol centred in its rect. The colour is an explicit colour
 * when one is set, or otherwise the label tone of the current palette, and the opacity scales
 * either. The colour, tone, symbol and opacity setters only repaint. setFrameWidth asks the layout
 * for a new size instead, because the width only affects sizeHint.
 */
#include "ui/design/SymbolView.h"

#include <QPainter>
#include <cmath>

#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

SymbolView::SymbolView(Symbol symbol, qreal size, std::optional<QColor> color, QFont::Weight weight,
                       QWidget* parent)
    : QWidget(parent), symbol_(symbol), size_(size), color_(std::move(color)), weight_(weight) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Delegates with no colour, so the tone decides. tone_ is assigned in the body because a
// delegating constructor cannot also initialise members.
SymbolView::SymbolView(Symbol symbol, qreal size, LabelTone tone, QFont::Weight weight,
                       QWidget* parent)
    : SymbolView(symbol, size, std::nullopt, weight, parent) {
    tone_ = tone;
}

void SymbolView::setSymbol(Symbol symbol) {
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    update();
}

void SymbolView::setTone(LabelTone tone) {
    tone_ = tone;
    update();
}

void SymbolView::setSymbolOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

void SymbolView::setFrameWidth(int width) {
    frameWidth_ = width;
    updateGeometry();
}

QSize SymbolView::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    // The frame only widens the hint: size 16 with frame 24 gives 24×16, and frame 0 gives 16×16.
    return {std::max(side, frameWidth_), side};
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colour is looked up at paint time, so a new appearance shows at once.
    const QColor color = color_.value_or(toneColor(tone_, palette()));
    paintSymbol(painter, symbol_, QRectF(rect()).center(), size_, withOpacity(color, opacity_),
                weight_);
}

}  // namespace sorvane::ui
