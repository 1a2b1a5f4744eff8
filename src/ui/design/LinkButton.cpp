/*
 * Draws a push button as its label alone, with an optional leading symbol placed by a
 * ButtonAccessory. sizeHint and paintEvent both pass accessoryMetrics, so the width measured
 * matches the layout drawn.
 */
#include "ui/design/LinkButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

LinkButton::LinkButton(const QString& text, Tone tone, QWidget* parent)
    : QPushButton(text, parent), tone_(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kLinkButton.fontSize, kLinkButton.weight));
    setCursor(Qt::PointingHandCursor);
    // Without this, inside a dialog the button would become the default one when it takes focus.
    setAutoDefault(false);
}

void LinkButton::setSymbol(std::optional<Symbol> symbol) {
    accessory_.setSymbol(symbol);
    updateGeometry();
    update();
}

ButtonAccessoryMetrics LinkButton::accessoryMetrics() const {
    return {.spacing = kLinkButton.symbolSpacing};
}

QColor LinkButton::inkColor() const {
    return tone_ == Tone::accent ? schemeColors(colorScheme(palette())).accentLabel
                                 : SystemColors::secondaryLabel(palette());
}

QSize LinkButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal content =
        metrics.horizontalAdvance(text()) + accessory_.width(font(), accessoryMetrics());
    // Horizontal room on both sides leaves space for the focus ring: text 60.3 wide with no symbol
    // gives 61 + 2 × textRoom.
    return {static_cast<int>(std::ceil(content)) + 2 * kFocusRing.textRoom,
            static_cast<int>(std::ceil(metrics.height() + 2 * kLinkButton.verticalPadding))};
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Held down and disabled share one faded look.
    if (isDown() || !isEnabled()) painter.setOpacity(kLinkButton.pressedOpacity);
    accessory_.paintWithLabel(painter, QRectF(rect()), text(), font(), inkColor(),
                              accessoryMetrics());
    if (showsKeyboardFocus(*this)) {
        // The focus ring is drawn at full strength even over a faded label.
        painter.setOpacity(1);
        painter.setRenderHint(QPainter::Antialiasing);
        strokeFocusRing(painter, rect(), kFocusRing.cornerRadius);
    }
}

}  // namespace sorvane::ui
