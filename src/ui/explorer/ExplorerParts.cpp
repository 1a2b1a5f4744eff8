/*
 * Implements two small explorer widgets that draw their own content. The first is a label that
 * keeps its whole text and shows a copy shortened in the middle to fit its current width. The
 * second is a flat tool button that paints a symbol and optional text itself. The label shortens
 * its text again on every new text and every resize. The button's size hint and its painting use
 * the same geometry: the symbol size, a 5-pixel gap before the text and a 2-pixel inset on each
 * side.
 */
#include "ui/explorer/ExplorerParts.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <cmath>

#include "ui/design/Palette.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/explorer/ExplorerStyle.h"

namespace sorvane::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // An ignored horizontal policy lets layouts squeeze the label below its text width; elide()
    // then shortens what is shown to whatever width remains.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString& text) {
    full_ = text;
    setPlainToolTip(*this, text);
    // Assistive technology reads the whole text, never the shortened one on screen.
    setAccessibleName(text);
    elide();
    // sizeHint depends on the full text's width, so layouts must be told to ask for it again.
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    // Width 0 means any width is acceptable; the height is one line plus the vertical margins.
    return {0, fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(full_) + m.left() + m.right(),
            minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    // The width is clamped at zero for when the margins are wider than the widget itself.
    setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(0, contentsRect().width())));
}

SymbolButton::SymbolButton(Symbol symbol, const QString& text, qreal symbolSize, QWidget* parent)
    : QToolButton(parent), symbol_(symbol), symbolSize_(symbolSize) {
    setText(text);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize SymbolButton::sizeHint() const {
    const int symbol = static_cast<int>(std::ceil(symbolSize_));
    // Without text the button is square: the symbol size rounded up plus the 2-pixel inset on each
    // side, e.g. 15.5 gives 16 + 4 = 20.
    if (text().isEmpty()) return {symbol + 4, symbol + 4};
    const int gap = 5;
    return {symbol + gap + fontMetrics().horizontalAdvance(text()) + 4,
            std::max(symbol, fontMetrics().height()) + 4};
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color =
        isDown() ? SystemColors::label(palette()) : SystemColors::secondaryLabel(palette());
    if (!isEnabled()) color = SystemColors::tertiaryLabel(palette());
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A lone symbol is centred; with text, the symbol's left edge sits at the inset so the text
    // can follow it.
    const qreal symbolX = text().isEmpty() ? area.center().x() : area.left() + symbolSize_ / 2;
    paintSymbol(painter, symbol_, QPointF(symbolX, area.center().y()), symbolSize_, color);
    if (!text().isEmpty()) {
        painter.setPen(color);
        painter.setFont(font());
        // The text starts after the symbol plus the same 5-pixel gap that sizeHint reserves.
        painter.drawText(area.adjusted(symbolSize_ + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace sorvane::ui
