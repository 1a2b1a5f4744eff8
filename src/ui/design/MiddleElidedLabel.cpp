/*
 * Draws the label's plain text on one line, elided in the middle to the contents width, while
 * text() keeps the full string; shownText() gives the same elided string that paintEvent draws.
 */
#include "ui/design/MiddleElidedLabel.h"

#include <QPainter>

namespace sorvane::ui {

MiddleElidedLabel::MiddleElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// Width zero lets a layout shrink the label to nothing, while the height stays the label's own.
QSize MiddleElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QString MiddleElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void MiddleElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                     shownText());
}

}  // namespace sorvane::ui
