/*
 * Draws an indeterminate QProgressBar as either a spoked spinner or a sliding bar segment.
 * activityPhase turns the seconds since the widget was shown into a spinner turn and a segment
 * position. ShowTime tracks when it was shown, and the FrameRequester keeps frames coming while
 * ShowTime reports motion, so paintEvent only reads the phase. Under reduce motion the phase is
 * fixed.
 */
#include "ui/design/BusyIndicator.h"

#include <QPainter>
#include <cmath>
#include <limits>
#include <numbers>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

ActivityPhase activityPhase(std::optional<double> elapsed, const BusyIndicatorMetrics& m) {
    // At rest the segment is centred. With segmentFraction 0.3 it starts at 0.35 and ends at 0.65.
    if (!elapsed) return {0, (1 - m.segmentFraction) / 2};
    const double turn = std::fmod(*elapsed / m.spinPeriod, 1.0);
    const double pass = std::fmod(*elapsed / m.slidePeriod, 1.0);
    // Each pass moves the left edge from -segmentFraction, fully left of the track, to 1, fully
    // past it. With fraction 0.3 halfway through a pass, -0.3 + 0.5 * 1.3 = 0.35.
    return {turn, -m.segmentFraction + pass * (1 + m.segmentFraction)};
}

BusyIndicator::BusyIndicator(Kind kind, QWidget* parent)
    : QProgressBar(parent),
      kind_(kind),
      frames_(this,
              [this](double) {
                  // No time limit: frames keep coming as long as the indicator is shown and not
                  // held still.
                  return showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    // No range: an indeterminate ("busy") indicator.
    setRange(0, 0);
    setTextVisible(false);
    if (kind_ == Kind::spinner) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The bar stretches with its layout but never past barWidth.
        setMaximumWidth(static_cast<int>(kBusyIndicator.barWidth));
    }
}

ActivityPhase BusyIndicator::phase() const {
    // Held still, the phase is the resting one even though elapsed() has a value.
    return activityPhase(showTime_.still() ? std::nullopt : showTime_.elapsed());
}

QSize BusyIndicator::sizeHint() const {
    const BusyIndicatorMetrics& m = kBusyIndicator;
    if (kind_ == Kind::spinner) {
        const int side = static_cast<int>(m.spinnerSide);
        return {side, side};
    }
    return {static_cast<int>(m.barWidth), static_cast<int>(m.barHeight)};
}

QSize BusyIndicator::minimumSizeHint() const {
    if (kind_ == Kind::spinner) return sizeHint();
    const int height = static_cast<int>(kBusyIndicator.barHeight);
    // A bar may shrink to four times its height.
    return {height * 4, height};
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    const BusyIndicatorMetrics& m = kBusyIndicator;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ActivityPhase now = phase();
    if (kind_ == Kind::bar) {
        const QRectF track(0, (height() - m.barHeight) / 2, width(), m.barHeight);
        painter.fillPath(capsule(track),
                         withOpacity(SystemColors::label(palette()), m.trackOpacity));
        QRectF segment = track;
        segment.setLeft(track.left() + now.segmentStart * track.width());
        segment.setWidth(m.segmentFraction * track.width());
        // The clip cuts off the parts of the segment's capsule that slide beyond the track's ends.
        painter.setClipRect(track);
        painter.fillPath(capsule(segment), SystemColors::secondaryLabel(palette()));
        return;
    }
    const QColor color = SystemColors::secondaryLabel(palette());
    const QPointF center = QRectF(rect()).center();
    // Inset by half the pen width so the round caps stay inside the widget.
    const qreal outer = std::min(width(), height()) / 2.0 - m.spokeWidth / 2;
    const qreal inner = outer * m.spokeInnerRadius;
    // Picks the lit spoke from the turn. With 8 spokes and turn 0.4, floor(3.2) = 3. The modulo
    // keeps the index in range.
    const int lit = static_cast<int>(std::floor(now.turn * m.spokes)) % m.spokes;
    QPen pen(color, m.spokeWidth, Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < m.spokes; ++spoke) {
        // The lit spoke is brightest; those behind it fade towards the dimmest.
        const int behind = (lit - spoke + m.spokes) % m.spokes;
        // With 8 spokes and lit spoke 3, spoke 1 is 2 behind and gets fade 1 - 2/8 = 0.75 of the
        // range above the dimmest opacity.
        const qreal fade = 1 - behind / static_cast<qreal>(m.spokes);
        pen.setColor(
            withOpacity(color, m.dimmestSpokeOpacity + (1 - m.dimmestSpokeOpacity) * fade));
        painter.setPen(pen);
        // Offset by a quarter turn so spoke 0 points straight up, since y grows downward.
        const double angle = 2 * std::numbers::pi * spoke / m.spokes - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(center + direction * inner, center + direction * outer);
    }
}

}  // namespace sorvane::ui
