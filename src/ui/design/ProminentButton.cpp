#include "ui/design/ProminentButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kProminentButton.fontSize, kProminentButton.weight));
}

void ProminentButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

void ProminentButton::setLarge(bool large) {
    large_ = large;
    setFont(systemFont(large ? kProminentButton.largeFontSize : kProminentButton.fontSize,
                       kProminentButton.weight));
    updateGeometry();
    update();
}

void ProminentButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

QSizeF ProminentButton::padding() const {
    return large_ ? QSizeF(kProminentButton.largeHorizontalPadding,
                           kProminentButton.largeVerticalPadding)
                  : QSizeF(kProminentButton.horizontalPadding, kProminentButton.verticalPadding);
}

ButtonLabel ProminentButton::label() const {
    return {symbol_, QFontMetricsF(font()).ascent() * kProminentButton.symbolScale,
            kProminentButton.symbolSpacing, text()};
}

QSize ProminentButton::sizeHint() const {
    const QSizeF size = buttonLabelSize(label(), font()) + 2 * padding();
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (!isEnabled()) painter.setOpacity(kProminentButton.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path = roundedRect(
        shape, large_ ? kProminentButton.largeCornerRadius : kProminentButton.cornerRadius);
    painter.fillPath(path, tint_ ? *tint_ : palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, kProminentButton.pressedDarkening));
    paintButtonLabel(painter, shape, label(), font(), palette().color(QPalette::HighlightedText));
}

}  // namespace sorvane::ui
