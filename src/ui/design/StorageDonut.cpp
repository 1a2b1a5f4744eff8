/*
 * A ring widget holding one AnimatedValue for the share of the ring drawn and one per segment for
 * opacity, index-aligned with segments_. showEvent animates the reveal from 0 to 1 and
 * setHighlightedID animates the opacities towards their targets; both ask frames_ for frames,
 * which continue while isAnimating holds. paintEvent draws the full track, then each segment's
 * arc, cut to the current reveal and tinted at the current opacity.
 */
#include "ui/design/StorageDonut.h"

#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/DonutGeometry.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {
// A path along the circle in `box` from fraction `start` to `end`, twelve o'clock = 0, clockwise.
QPainterPath arcPath(const QRectF& box, double start, double end) {
    QPainterPath path;
    // Qt measures degrees counter-clockwise from three o'clock, so twelve o'clock is 90 and
    // clockwise fractions subtract; start 0.25 gives 0°, at three o'clock.
    const double startDegrees = 90 - start * 360;
    // arcMoveTo places the path at the arc's start point, so no line is drawn from the origin.
    path.arcMoveTo(box, startDegrees);
    // A negative sweep runs clockwise; from 0.25 to 0.5 it is −90°, ending at six o'clock.
    path.arcTo(box, startDegrees, -(end - start) * 360);
    return path;
}

}  // namespace

StorageDonut::StorageDonut(std::vector<Segment> segments, qreal lineWidth, double gap,
                           QWidget* parent)
    : QWidget(parent),
      segments_(std::move(segments)),
      lineWidth_(lineWidth),
      gap_(gap),
      frames_(this, [this](double now) { return isAnimating(now); }) {
    // opacities_ gets one entry per segment; later indexing by segment relies on this.
    resetOpacities();
}

void StorageDonut::setSegments(std::vector<Segment> segments) {
    segments_ = std::move(segments);
    // New segments jump to their target opacities, dropping any opacity animation in progress.
    resetOpacities();
    update();
}

void StorageDonut::setHighlightedID(std::optional<QString> id) {
    // Setting the same highlight again does not restart the animations.
    if (id == highlightedID_) return;
    highlightedID_ = std::move(id);
    const bool still = ReduceMotion::enabled();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const double target = targetOpacity(segments_[i]);
        if (still) {
            opacities_[i].set(target);
        } else {
            opacities_[i].animateTo(target, Timing::easeOut(kDonut.highlightDuration),
                                    animationNow());
        }
    }
    // One frame request covers all the slice animations started above.
    if (!still) frames_.request();
    update();
}

double StorageDonut::reveal() const { return reveal_.value(animationNow()); }

std::vector<double> StorageDonut::sliceOpacities() const {
    std::vector<double> values;
    for (const AnimatedValue& opacity : opacities_) values.push_back(opacity.value(animationNow()));
    return values;
}

double StorageDonut::targetOpacity(const Segment& segment) const {
    return donutSliceOpacity(segment.id, highlightedID_, kDonut.dimmedOpacity);
}

void StorageDonut::resetOpacities() {
    opacities_.clear();
    for (const Segment& segment : segments_) opacities_.emplace_back(targetOpacity(segment));
}

bool StorageDonut::isAnimating(double time) const {
    // Frames continue while either the reveal or any slice is still changing.
    return reveal_.isAnimating(time) ||
           std::any_of(opacities_.begin(), opacities_.end(),
                       [time](const AnimatedValue& v) { return v.isAnimating(time); });
}

void StorageDonut::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show from code replays the reveal; a window being restored keeps the current state.
    if (event->spontaneous()) return;
    if (ReduceMotion::enabled()) {
        reveal_.set(1);
        return;
    }
    // Setting 0 first makes the animation start from an empty ring.
    reveal_.set(0);
    reveal_.animateTo(1, Timing::easeOut(kDonut.revealDuration), animationNow());
    frames_.request();
}

void StorageDonut::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    // A hide from code resets the reveal, so the next show grows the ring again.
    reveal_.set(0);
    frames_.stop();
}

void StorageDonut::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // ringCircle shrinks the circle by the line width so the stroke stays inside the widget.
    const QRectF circle = ringCircle(QRectF(rect()), lineWidth_);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(SystemColors::label(palette()), kDonut.trackOpacity),
                        lineWidth_, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);

    std::vector<double> values;
    for (const Segment& segment : segments_) values.push_back(segment.value);
    const std::vector<DonutArc> arcs = donutArcs(values, gap_);
    const double shown = reveal();
    // One time sample serves every slice in this paint, so all of them match.
    const double time = animationNow();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const DonutArc arc = revealedArc(arcs[i], shown);
        // Arcs with nothing left to draw are skipped, such as parts not yet reached by the reveal.
        if (arc.end <= arc.start) continue;
        painter.setPen(QPen(withOpacity(segments_[i].color, opacities_[i].value(time)), lineWidth_,
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(arcPath(circle, arc.start, arc.end));
    }
}

}  // namespace sorvane::ui
