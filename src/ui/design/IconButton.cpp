#include "ui/design/IconButton.h"

#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

IconButton::IconButton(Symbol symbol, const QString& name, qreal symbolSize, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), symbolSize_(symbolSize) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setName(name);
}

void IconButton::setSymbol(Symbol symbol) {
    symbol_ = symbol;
    update();
}

void IconButton::setName(const QString& name) {
    setToolTip(name);
    setAccessibleName(name);
}

void IconButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

void IconButton::setWeight(QFont::Weight weight) {
    weight_ = weight;
    update();
}

void IconButton::setFrameSide(int side) {
    frameSide_ = side;
    updateGeometry();
}

void IconButton::setSymbolOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

QColor IconButton::inkColor() const {
    return tint_ ? *tint_ : SystemColors::secondaryLabel(palette());
}

QSize IconButton::sizeHint() const {
    const int side = frameSide_ > 0
                         ? frameSide_
                         : static_cast<int>(std::ceil(symbolSize_ + 2 * kIconButton.padding));
    return {side, side};
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    qreal opacity = opacity_;
    if (isDown()) opacity *= kIconButton.pressedOpacity;
    if (!isEnabled()) opacity *= kIconButton.disabledOpacity;
    painter.setOpacity(opacity);
    // Right to left, a symbol that points along the line (back, forward) turns round.
    const MirroredPainting mirrored(painter, *this);
    paintSymbol(painter, symbol_, QRectF(rect()).center(), symbolSize_, inkColor(), weight_);
}

}  // namespace sorvane::ui
