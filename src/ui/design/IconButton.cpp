/*
 * Paints a symbol-only button in a square frame, whose side is either set explicitly or taken from
 * the symbol size plus padding. Most setters store one value and repaint; the frame side changes
 * the layout instead. Painting goes in order: the optional pointer backdrop, then pressed and
 * disabled dimming, right-to-left mirroring, the symbol, and last the focus ring.
 */
#include "ui/design/IconButton.h"

#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

IconButton::IconButton(Symbol symbol, const QString& name, qreal symbolSize,
                       const IconButtonMetrics& style, QWidget* parent)
    : QAbstractButton(parent), style_(style), symbol_(symbol), symbolSize_(symbolSize) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The backdrop follows the pointer in and out.
    if (style.pressedBackdropOpacity > 0) setAttribute(Qt::WA_Hover);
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
    // A set side wins. Otherwise, a symbol size of 17 with padding 6 gives ceil(29) = 29.
    const int side =
        frameSide_ > 0 ? frameSide_ : static_cast<int>(std::ceil(symbolSize_ + 2 * style_.padding));
    return {side, side};
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The backdrop needs the close style (a positive pressed backdrop opacity), an enabled button,
    // and a press or the pointer over it. A press uses the label colour at that opacity; hover
    // uses the strong hover fill.
    if (style_.pressedBackdropOpacity > 0 && isEnabled() && (isDown() || underMouse())) {
        painter.fillPath(capsule(rect()), isDown() ? withOpacity(SystemColors::label(palette()),
                                                                 style_.pressedBackdropOpacity)
                                                   : hoverFill(palette(), HoverStep::strong));
    }
    qreal opacity = opacity_;
    // The factors multiply. For example, a symbol opacity of 0.5 on a button disabled at 0.4 is
    // drawn at 0.2.
    if (isDown()) opacity *= style_.pressedOpacity;
    if (!isEnabled()) opacity *= style_.disabledOpacity;
    painter.setOpacity(opacity);
    // Right to left, a symbol that points along the line (back, forward) turns round.
    const MirroredPainting mirrored(painter, *this);
    paintSymbol(painter, symbol_, QRectF(rect()).center(), symbolSize_, inkColor(), weight_);
    if (showsKeyboardFocus(*this)) {
        // Reset so the ring is not faded by the press, disabled or symbol opacity applied above.
        painter.setOpacity(1);
        // Around the capsule the close style draws, else around the frame.
        strokeFocusRing(
            painter, rect(),
            style_.pressedBackdropOpacity > 0 ? height() / 2.0 : kFocusRing.cornerRadius);
    }
}

}  // namespace sorvane::ui
