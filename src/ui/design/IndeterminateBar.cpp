/*
 * Paints a busy bar whose segment position comes from the time since the bar was shown. It
 * repaints on the shared clock for as long as the show time reports motion, and while still the
 * segment rests centred.
 */
#include "ui/design/IndeterminateBar.h"

#include <QPainter>
#include <cmath>
#include <limits>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

double indeterminateSegmentStart(std::optional<double> elapsed, const IndeterminateBarMetrics& m) {
    // The resting position centres the segment. With segmentFraction 0.3, (1 − 0.3) / 2 = 0.35.
    if (!elapsed) return (1 - m.segmentFraction) / 2;
    const double pass = std::fmod(*elapsed / m.slidePeriod, 1.0);
    // One pass runs from fully off the left edge (−fraction) to fully off the right (1). With
    // fraction 0.3, a quarter of the way through gives −0.3 + 0.25 × 1.3 = 0.025.
    return -m.segmentFraction + pass * (1 + m.segmentFraction);
}

IndeterminateBar::IndeterminateBar(std::optional<QColor> tint, QWidget* parent)
    : QProgressBar(parent),
      tint_(std::move(tint)),
      frames_(this,
              [this](double) {
                  // The frame time is ignored; an infinite span is passed, so only whether the
                  // show time is moving at all decides.
                  return showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    // No range: an indeterminate ("busy") indicator.
    setRange(0, 0);
    setTextVisible(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double IndeterminateBar::segmentStart() const {
    return indeterminateSegmentStart(showTime_.still() ? std::nullopt : showTime_.elapsed());
}

QSize IndeterminateBar::sizeHint() const {
    const IndeterminateBarMetrics& m = kIndeterminateBar;
    return {static_cast<int>(m.width), static_cast<int>(std::ceil(m.height))};
}

QSize IndeterminateBar::minimumSizeHint() const {
    const int height = static_cast<int>(std::ceil(kIndeterminateBar.height));
    // The minimum width is four bar heights. For example, a height of 3.5 rounds up to 4 and gives
    // 16 × 4.
    return {height * 4, height};
}

void IndeterminateBar::paintEvent(QPaintEvent*) {
    const IndeterminateBarMetrics& m = kIndeterminateBar;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, (height() - m.height) / 2, width(), m.height);
    painter.fillPath(capsule(track),
                     tinted(SystemColors::label(palette()), FillRole::track, palette()));
    QRectF segment = track;
    segment.setLeft(track.left() + segmentStart() * track.width());
    segment.setWidth(m.segmentFraction * track.width());
    // The segment enters and leaves at the ends of the track, cut by its rounded ends.
    painter.setClipPath(capsule(track));
    // Without a tint, the segment takes the secondary label colour of the current palette.
    painter.fillPath(capsule(segment), tint_.value_or(SystemColors::secondaryLabel(palette())));
}

}  // namespace sorvane::ui
