/*
 * Draws a determinate progress bar as a rounded track with a rounded fill over it, the fill's
 * width coming from linearProgressFillWidth. setFill clamps the share, keeps it in fill_ for
 * painting and mirrors it into the QProgressBar value in thousandths, so both readings stay in
 * step. paintEvent reads fill_, tint_ and the style on each repaint.
 */
#include "ui/design/LinearProgressBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

// A share that is not a number counts as empty before clamping, so NaN draws as 0 and 1.7 as 1.
double clampedFill(double fill) { return std::isnan(fill) ? 0 : std::clamp(fill, 0.0, 1.0); }

}  // namespace

qreal linearProgressFillWidth(qreal width, qreal height, double fill,
                              const LinearProgressMetrics& style) {
    const double share = clampedFill(fill);
    // With a minimum, even share 0 keeps a fill: minimumFill 8, width 120, share 0.02 gives max(8,
    // 2.4) = 8.
    if (style.minimumFill > 0) return std::max(style.minimumFill, width * share);
    // A sliver narrower than the bar's height would not be round: it is drawn that wide.
    return share > 0 ? std::max(height, width * share) : 0;
}

LinearProgressBar::LinearProgressBar(const QColor& tint, const LinearProgressMetrics& style,
                                     QWidget* parent)
    : QProgressBar(parent), style_(style), tint_(tint) {
    // The range makes the value the share in thousandths: 0.4567 is stored as 457.
    setRange(0, 1000);
    setTextVisible(false);
    setFixedHeight(static_cast<int>(style.height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LinearProgressBar::setFill(double fill) {
    fill_ = clampedFill(fill);
    setValue(static_cast<int>(std::lround(fill_ * 1000)));
    update();
}

void LinearProgressBar::setTint(const QColor& tint) {
    tint_ = tint;
    update();
}

QSize LinearProgressBar::sizeHint() const {
    return {static_cast<int>(style_.idealWidth), static_cast<int>(style_.height)};
}

QSize LinearProgressBar::minimumSizeHint() const {
    const int side = static_cast<int>(style_.height);
    return {side, side};
}

void LinearProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bar fills from the leading edge, as a line reads.
    const MirroredPainting mirrored(painter, *this);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    const qreal radius = track.height() / 2;
    painter.setBrush(style_.trackRole
                         ? tinted(SystemColors::label(palette()), FillRole::track, palette())
                         : schemeColors(colorScheme(palette())).separator);
    painter.drawRoundedRect(track, radius, radius);
    QRectF filled = track;
    filled.setWidth(linearProgressFillWidth(track.width(), track.height(), fill_, style_));
    // Width 0 comes only when the style has no minimum and the share is 0; then only the track
    // shows.
    if (filled.width() <= 0) return;
    if (style_.fillEndOpacity < 1) {
        QLinearGradient fade(filled.topLeft(), filled.topRight());
        fade.setColorAt(0, tint_);
        fade.setColorAt(1, withOpacity(tint_, style_.fillEndOpacity));
        painter.setBrush(fade);
    } else {
        painter.setBrush(tint_);
    }
    // The horizontal radius is capped at half the fill's width so a fill narrower than the bar's
    // height still gets a valid rounded outline, while the vertical radius stays half the height.
    painter.drawRoundedRect(filled, std::min(radius, filled.width() / 2), radius);
}

}  // namespace sorvane::ui
