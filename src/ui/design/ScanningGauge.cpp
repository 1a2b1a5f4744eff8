/*
 * Draws a progress ring with a percentage and caption, and reports itself to assistive technology
 * as one progress element. setProgress repaints and sends a value-change event; the arc's spin
 * comes from showTime_, whose elapsed time sets rotation(). frames_ is built before showTime_
 * (member order), and showTime_ is then given frames_; frames_'s callback reaches showTime_
 * through this, so it reads it only when called.
 */
#include "ui/design/ScanningGauge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/GaugeGeometry.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {
// The gauge as one accessible element; the painted texts are not separate children.
class GaugeAccessible : public QAccessibleWidget {
public:
    // The progress-bar role lets screen readers treat the name and value as a gauge's.
    explicit GaugeAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    // Only the name and the value come from the gauge; any other text kind falls back to the
    // widget's default.
    QString text(QAccessible::Text kind) const override {
        const auto* gauge = static_cast<const ScanningGauge*>(widget());
        if (kind == QAccessible::Name) return gauge->label();
        if (kind == QAccessible::Value) return gauge->accessibleValue();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

ScanningGauge::ScanningGauge(double progress, const QColor& tint, const QString& label,
                             QWidget* parent)
    : QWidget(parent),
      progress_(progress),
      tint_(tint),
      label_(label),
      frames_(this,
              [this](double) {
                  // The callback asks showTime_ whether it is moving within an unbounded span of
                  // time.
                  return showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    // Installs GaugeAccessible as the gauge's accessible interface.
    installAccessibleInterface<ScanningGauge, GaugeAccessible>();
}

void ScanningGauge::setProgress(double progress) {
    // An equal value returns early, with no repaint and no accessibility event.
    if (progress == progress_) return;
    progress_ = progress;
    update();
    // The event carries the new "N percent" text, so screen readers hear the same rounding as the
    // painted figure.
    QAccessibleValueChangeEvent event(this, accessibleValue());
    QAccessible::updateAccessibility(&event);
}

void ScanningGauge::setTint(const QColor& tint) {
    // Tint changes only the painting, so no accessibility event is sent.
    tint_ = tint;
    update();
}

double ScanningGauge::rotation() const {
    // Under reduce motion nothing starts: the arc stays at twelve o'clock.
    return gaugeRotation(showTime_.still() ? std::nullopt : showTime_.elapsed());
}

QString ScanningGauge::percentText() const {
    return QCoreApplication::translate("Design", "%1%").arg(gaugePercent(progress_));
}

QString ScanningGauge::accessibleValue() const {
    return QCoreApplication::translate("Design", "%1 percent").arg(gaugePercent(progress_));
}

void ScanningGauge::paintEvent(QPaintEvent*) {
    const GaugeMetrics& m = kGauge;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF frame(rect());
    // The circle comes from ringCircle with the line width, so the stroke stays inside the widget.
    const QRectF circle = ringCircle(frame, m.lineWidth);
    const QColor label = SystemColors::label(palette());

    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(withOpacity(label, m.trackOpacity), m.lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);

    // Fraction 0 sits at twelve o'clock and the spin turns the whole arc clockwise.
    const double startDegrees = 90 - rotation();
    QPainterPath arc;
    arc.arcMoveTo(circle, startDegrees);
    // The negative sweep runs clockwise: a fraction of 0.25 sweeps -90 degrees, from the start a
    // quarter turn to the right.
    arc.arcTo(circle, startDegrees, -gaugeArcFraction(progress_) * 360);
    // Round caps on the arc, flat on the track, so the arc's ends show as rounded over the full
    // circle.
    painter.setPen(QPen(tint_, m.lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);

    QFont percentFont = systemFont(m.percentSize, m.percentWeight);
    QFont labelFont = systemFont(m.labelSize, m.labelWeight);
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, m.labelTracking);
    const QFontMetricsF percentMetrics(percentFont);
    const QFontMetricsF labelMetrics(labelFont);
    // The percent and caption stack is centred as a whole: heights 30 and 14 with spacing 4 make
    // 48, so a centre at 60 puts the top at 36.
    const qreal stackHeight = percentMetrics.height() + m.spacing + labelMetrics.height();
    const qreal top = frame.center().y() - stackHeight / 2;
    painter.setFont(percentFont);
    painter.setPen(label);
    painter.drawText(QRectF(frame.left(), top, frame.width(), percentMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignVCenter, percentText());
    painter.setFont(labelFont);
    painter.setPen(SystemColors::secondaryLabel(palette()));
    // The caption starts below the percent's line plus the spacing, in the secondary label colour.
    painter.drawText(QRectF(frame.left(), top + percentMetrics.height() + m.spacing, frame.width(),
                            labelMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignVCenter, label_);
}

}  // namespace sorvane::ui
