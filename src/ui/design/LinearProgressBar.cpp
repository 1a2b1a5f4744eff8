#include "ui/design/LinearProgressBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

LinearProgressBar::LinearProgressBar(const QColor& tint, QWidget* parent)
    : QProgressBar(parent), tint_(tint) {
    setRange(0, 1000);
    setTextVisible(false);
    setFixedHeight(static_cast<int>(kLinearProgress.height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LinearProgressBar::setFill(double fill) {
    fill_ = std::isnan(fill) ? 0 : std::clamp(fill, 0.0, 1.0);
    setValue(static_cast<int>(std::lround(fill_ * 1000)));
    update();
}

QSize LinearProgressBar::sizeHint() const {
    return {static_cast<int>(kLinearProgress.idealWidth), static_cast<int>(kLinearProgress.height)};
}

QSize LinearProgressBar::minimumSizeHint() const {
    const int side = static_cast<int>(kLinearProgress.height);
    return {side, side};
}

void LinearProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    const qreal radius = track.height() / 2;
    painter.setBrush(schemeColors(colorScheme(palette())).separator);
    painter.drawRoundedRect(track, radius, radius);
    if (fill_ <= 0) return;
    // A sliver narrower than the bar's height would not be round: it is drawn that wide.
    QRectF filled = track;
    filled.setWidth(std::max(track.height(), track.width() * fill_));
    painter.setBrush(tint_);
    painter.drawRoundedRect(filled, radius, radius);
}

}  // namespace sorvane::ui
