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

void ProminentButton::setLeadingSymbol(std::optional<Symbol> symbol) {
    accessory_.setSymbol(symbol);
    updateGeometry();
    update();
}

void ProminentButton::setBusy(bool busy) {
    accessory_.setBusy(busy, palette().color(QPalette::HighlightedText));
    updateGeometry();
    update();
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {
        static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + accessory_.width(font()) +
                                   2 * kProminentButton.horizontalPadding)),
        static_cast<int>(std::ceil(metrics.height() + 2 * kProminentButton.verticalPadding))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(kProminentButton.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path = roundedRect(shape, kProminentButton.cornerRadius);
    painter.fillPath(path, palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, kProminentButton.pressedDarkening));
    accessory_.paintWithLabel(painter, shape, text(), font(),
                              palette().color(QPalette::HighlightedText));
}

}  // namespace sorvane::ui
