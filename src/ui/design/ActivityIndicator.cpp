/*
 * Draws an indeterminate progress indicator: a ring of spokes in which one is brightest and those
 * behind it fade, the brightest one moving with the time since the widget was shown. activitySpoke
 * turns elapsed seconds into that spoke, and paintActivityIndicator draws the ring from it. The
 * widget ties both to a ShowTime that measures how long it has been shown and to a FrameRequester
 * that keeps asking for frames while that ShowTime reports motion. To assistive technology it is a
 * progress bar whose state is always busy.
 */
#include "ui/design/ActivityIndicator.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>
#include <limits>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

class IndicatorAccessible : public QAccessibleWidget {
public:
    explicit IndicatorAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = true;
        return state;
    }
};

qreal sideOf(ControlSize size) {
    return size == ControlSize::small ? kActivityIndicator.smallSide
                                      : kActivityIndicator.regularSide;
}

}  // namespace

int activitySpoke(std::optional<double> elapsed, const ActivityIndicatorMetrics& m) {
    // An absent, zero, negative or NaN elapsed gives spoke 0; the negated comparison is what
    // catches NaN.
    if (!elapsed || !(*elapsed > 0)) return 0;
    const double turns = *elapsed / m.period;
    // For example, with 12 spokes and a 1 s period, 0.55 s is 0.55 turns and floor(6.6) = 6, so
    // spoke 6; at 1.55 s, floor(18.6) = 18, which fmod wraps back to 6.
    return static_cast<int>(std::fmod(std::floor(turns * m.spokes), m.spokes));
}

void paintActivityIndicator(QPainter& painter, const QRectF& rect, const QColor& color,
                            int brightestSpoke, const ActivityIndicatorMetrics& m) {
    const qreal side = std::min(rect.width(), rect.height());
    const qreal length = side * m.spokeLength;
    const qreal width = side * m.spokeWidth;
    // The spoke's outer end is pulled in by half the pen width so that its round cap stays inside
    // the square.
    const qreal outer = side / 2 - width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    for (int i = 0; i < m.spokes; ++i) {
        // Spoke 0 points up; the ones behind the brightest fade in its wake.
        const int behind = (brightestSpoke - i + m.spokes) % m.spokes;
        // With 12 spokes and spoke 2 brightest, spoke 3 is 11 behind and gets exactly
        // faintestOpacity; opacity falls linearly from 1 at the brightest spoke down to that
        // value.
        const qreal opacity =
            1.0 - (1.0 - m.faintestOpacity) * behind / static_cast<qreal>(m.spokes - 1);
        painter.save();
        painter.rotate(360.0 * i / m.spokes);
        painter.setPen(QPen(withOpacity(color, opacity), width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -outer), QPointF(0, -outer + length));
        painter.restore();
    }
    painter.restore();
}

ActivityIndicator::ActivityIndicator(ControlSize size, std::optional<QColor> color, QWidget* parent)
    : QWidget(parent),
      size_(size),
      color_(std::move(color)),
      frames_(this,
              [this](double) {
                  return showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    installAccessibleInterface<ActivityIndicator, IndicatorAccessible>();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ActivityIndicator::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    update();
}

int ActivityIndicator::brightestSpoke() const {
    return activitySpoke(showTime_.still() ? std::nullopt : showTime_.elapsed());
}

QSize ActivityIndicator::sizeHint() const {
    const int side = static_cast<int>(std::ceil(sideOf(size_)));
    return {side, side};
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintActivityIndicator(painter, QRectF(rect()),
                           color_.value_or(SystemColors::secondaryLabel(palette())),
                           brightestSpoke());
}

}  // namespace sorvane::ui
