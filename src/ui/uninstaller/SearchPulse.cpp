/*
 * Draws the search pulse: a tinted disc with a magnifying-glass symbol and two rings that grow and
 * fade around it. searchPulseRings is a pure function that turns seconds since the widget appeared
 * into each ring's scale and opacity. rings() feeds it from ShowTime, and paintEvent draws
 * whatever rings() returns. The FrameRequester keeps asking for frames while ShowTime reports the
 * widget shown and moving, so repaints track the animation. The constructor sizes the overflow so
 * the fully grown rings fit outside the fixed layout frame.
 */
#include "ui/uninstaller/SearchPulse.h"

#include <QPainter>
#include <cmath>
#include <limits>

#include "ui/design/Easing.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

std::array<PulseRing, 2> searchPulseRings(std::optional<double> elapsed,
                                          const SearchPulseMetrics& m) {
    std::array<PulseRing, 2> rings{};
    for (size_t i = 0; i < rings.size(); ++i) {
        double progress = 0;
        if (elapsed) {
            // Each ring runs on its own clock, lagging the first by i * ringDelay. At elapsed 0.5
            // with a 0.7 s delay, the second ring's local time is -0.2, so it stays at rest with
            // progress 0.
            const double local = *elapsed - static_cast<double>(i) * m.ringDelay;
            // Each cycle starts again from the small, bright ring.
            if (local > 0) progress = easeOut(std::fmod(local, m.period) / m.period);
        }
        // Scale and opacity both follow progress linearly. Progress 0 gives scale 1 and opacity
        // 0.7; progress 0.5 gives 1.4 and 0.35; progress 1 gives 1.8 and 0.
        rings[i] = {1 + (m.ringGrownScale - 1) * progress, m.ringRestingOpacity * (1 - progress)};
    }
    return rings;
}

SearchPulse::SearchPulse(QWidget* parent)
    : OverflowFrame(parent),
      frames_(this,
              [this](double) {
                  return showTime_.isShown() &&
                         showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    const SearchPulseMetrics& m = kSearchPulse;
    setObjectName(QStringLiteral("uninstaller.files.searchPulse"));
    // The overflow is how far the grown ring's outer edge reaches past the frame. With the default
    // metrics that is 22 * 1.8 + 1.5 - 28 = 13.1, which rounds up to 14 on every side.
    const int reach =
        static_cast<int>(std::ceil(m.circleSide / 2 * m.ringGrownScale + m.ringWidth - m.side / 2));
    setOverflow({reach, reach, reach, reach});
    setFixedFrameSize({static_cast<int>(m.side), static_cast<int>(m.side)});
}

std::array<PulseRing, 2> SearchPulse::rings() const {
    // While ShowTime is still, passing nullopt keeps both rings at rest rather than mid-cycle.
    return searchPulseRings(showTime_.still() ? std::nullopt : showTime_.elapsed());
}

void SearchPulse::paintEvent(QPaintEvent*) {
    const SearchPulseMetrics& m = kSearchPulse;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF center = QRectF(layoutFrame()).center();
    const qreal radius = m.circleSide / 2;
    for (const PulseRing& ring : rings()) {
        QPen pen(withOpacity(Palette::blue(), m.ringOpacity * ring.opacity), m.ringWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen strokes centred on the path, so half the width comes off the radius. That puts the
        // ring's outer edge at radius * scale; at scale 1 it sits on the disc's edge at 22.
        const qreal scaled = radius * ring.scale - m.ringWidth / 2;
        painter.drawEllipse(center, scaled, scaled);
    }
    // The disc is drawn after the rings so that it covers their inner halves.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tinted(Palette::blue(), FillRole::control, palette()));
    painter.drawEllipse(center, radius, radius);
    paintSymbol(painter, "magnifyingglass", center, m.symbolSize, Palette::blue(), m.symbolWeight);
}

}  // namespace sorvane::ui
