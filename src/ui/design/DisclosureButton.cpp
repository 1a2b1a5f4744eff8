/*
 * Draws a checkable group label: a chevron in a square slot, an optional symbol in a second slot,
 * then the text. sizeHint and paintEvent both measure from slot(), the font's ascent or full
 * height as the metrics choose, so the width a layout grants matches where painting puts each
 * part.
 */
#include "ui/design/DisclosureButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Mirroring.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

DisclosureButton::DisclosureButton(const DisclosureButtonMetrics& style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(systemFont(style.fontSize, style.weight));
}

void DisclosureButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    // The symbol adds or removes a whole slot of width, so layouts must ask for the size hint
    // again.
    updateGeometry();
    update();
}

void DisclosureButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

qreal DisclosureButton::slot() const {
    const QFontMetricsF metrics(font());
    return style_.slotIsAscent ? metrics.ascent() : metrics.height();
}

QSize DisclosureButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Example: with a slot of 13 and spacing of 6, the text starts 19 in without a symbol and 38
    // in with one.
    const qreal leading = (symbol_ ? 2 : 1) * (slot() + style_.spacing);
    // The chevron's slot leads with room to spare; the text ends with room for the focus ring.
    return {
        static_cast<int>(std::ceil(leading + metrics.horizontalAdvance(text()))) +
            kFocusRing.textRoom,
        QFontMetrics(font()).height() + static_cast<int>(std::ceil(2 * style_.verticalPadding))};
}

void DisclosureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Laid out from the left; in a right-to-left window the chevron leads from the right and,
    // closed, points along the line, as the sidebar's groups do.
    const MirroredPainting mirrored(painter, *this);
    // Painting follows the slots of sizeHint: the chevron centred in the first slot, the symbol
    // centred in the next one after the spacing, the text after that.
    const qreal side = slot();
    const qreal middle = height() / 2.0;
    const QColor ink = tint_.value_or(SystemColors::label(palette()));
    // The chevron keeps the secondary label colour whatever the tint, and chevronScale shrinks it
    // within its slot; checked (open) it points down.
    paintSymbol(painter, isChecked() ? Symbol("chevron.down") : Symbol("chevron.right"),
                {side / 2, middle}, side * style_.chevronScale,
                SystemColors::secondaryLabel(palette()), QFont::DemiBold);
    qreal x = side + style_.spacing;
    if (symbol_) {
        paintSymbol(painter, *symbol_, {x + side / 2, middle}, side, ink);
        x += side + style_.spacing;
    }
    painter.setFont(font());
    painter.setPen(ink);
    drawReadableText(painter, QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
    // The ring runs round the whole button, which sizeHint widened by kFocusRing.textRoom beyond
    // the text so the ring has space.
    if (showsKeyboardFocus(*this)) strokeFocusRing(painter, rect(), kFocusRing.cornerRadius);
}

}  // namespace sorvane::ui
