/*
 * Makes confetti particles from a random source and works out each one's place, turn, opacity and
 * drawn size at any time t from closed-form motion, so nothing is stepped frame by frame.
 * makeConfettiBatch calls makeParticle kConfettiParticleCount times with the same mode, view size
 * and source. paintConfetti asks particleFrame for every particle at t, skips the ones it rules
 * out, and draws the rest in vector order. The painter's transform and opacity are set per
 * particle inside save and restore, so no particle's state reaches the next or the caller.
 */
#include "ui/design/ConfettiParticles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"

namespace sorvane::ui {
namespace {
// One full turn, the range of a burst's direction and of every particle's sway phase.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Particles this far below the view are out of sight.
constexpr double kBelowView = 40;
// A particle this faint is not drawn.
constexpr double kFaintest = 0.01;
// A strip's width pulses between this share and the whole as it tumbles.
constexpr double kNarrowestStrip = 0.25;
// Corner radius of a strip as a share of its shorter drawn side.
constexpr double kStripCornerShare = 0.45;
// Ring line width as a share of its diameter; for a diameter of 9 that is 1.98.
constexpr double kRingLineShare = 0.22;
// Floor for the ring line, so the smallest rings keep a visible stroke.
constexpr double kThinnestRingLine = 1.4;

// Ranges of the motion fields: {rain low, rain high, burst low, burst high}.
struct Range {
    double low;
    double high;
};
// One range per motion field; kRain and kBurst give the two modes their own values, the burst
// falling faster and starting to fade sooner.
struct ModeRanges {
    Range gravity, swayAmp, swayFreq, spin, tumbleSpeed, fadeStart;
};
constexpr ModeRanges kRain{{130, 210}, {8, 26}, {1.4, 3.0}, {-5, 5}, {2.5, 5.5}, {1.3, 1.9}};
constexpr ModeRanges kBurst{{240, 340}, {4, 14}, {1.4, 3.0}, {-6, 6}, {2.5, 5.5}, {1.0, 1.5}};
// Rain starts above the top edge (negative y), so pieces fall into view rather than appear on it.
constexpr Range kRainStartY{-60, -10};
constexpr Range kRainFall{90, 170};
// Sideways speed, either way, in units per second.
constexpr Range kRainDrift{-40, 40};
constexpr Range kBurstSpeed{160, 340};
// Upward speed taken off a burst's vertical velocity, so most of a burst rises before gravity
// turns it back.
constexpr Range kBurstLift{140, 220};

// A value from `range`, drawn through random.uniform with its bounds.
double draw(RandomSource& random, Range range) { return random.uniform(range.low, range.high); }

// Width and height per shape; particleFrame draws discs and rings as circles of the height, so
// only the height counts for them.
QSizeF shapeSize(ConfettiShape shape, RandomSource& random) {
    switch (shape) {
        case ConfettiShape::streamer:
            return {static_cast<qreal>(random.uniformInt(5, 8)),
                    static_cast<qreal>(random.uniformInt(11, 16))};
        case ConfettiShape::disc:
            return {9, static_cast<qreal>(random.uniformInt(7, 10))};
        case ConfettiShape::ring:
            return {10, static_cast<qreal>(random.uniformInt(9, 13))};
    }
    // Reached only by a shape value outside the three cases; gives an empty size.
    return {};
}
}  // namespace

Particle makeParticle(const ConfettiMode& mode, QSizeF viewSize, RandomSource& random) {
    Particle p{};
    // Values are drawn in a fixed order (shape, size, colour, position, motion), so a source that
    // repeats its sequence repeats the batch.
    p.shape = static_cast<ConfettiShape>(random.uniformInt(0, 2));
    p.size = shapeSize(p.shape, random);
    p.color = confettiPalette()[static_cast<std::size_t>(random.uniformInt(0, 5))];
    const bool rain = mode.kind == ConfettiMode::Kind::rain;
    const ModeRanges& ranges = rain ? kRain : kBurst;
    if (rain) {
        // Rain pieces spread over the full width of the view.
        p.x0 = random.uniform(0, viewSize.width());
        p.y0 = draw(random, kRainStartY);
        p.vy0 = draw(random, kRainFall);
        p.gravity = draw(random, ranges.gravity);
        p.drift = draw(random, kRainDrift);
    } else {
        const double theta = random.uniform(0, kTwoPi);
        const double speed = draw(random, kBurstSpeed);
        const double lift = draw(random, kBurstLift);
        // The origin is a fraction of the view: (0.5, 0.5) in a 400 by 300 view starts every piece
        // at (200, 150).
        p.x0 = viewSize.width() * mode.origin.x();
        p.y0 = viewSize.height() * mode.origin.y();
        // Sine and cosine of theta split the speed into vertical and sideways parts. With theta 0,
        // speed 200 and lift 180, vy0 is -180, and with gravity 300 the piece peaks at t = 0.6 s.
        p.vy0 = std::sin(theta) * speed - lift;
        p.gravity = draw(random, ranges.gravity);
        p.drift = std::cos(theta) * speed;
    }
    // Sway, phase, spin, tumble and fade come from the mode's ranges whichever mode it is.
    p.swayAmp = draw(random, ranges.swayAmp);
    p.swayFreq = draw(random, ranges.swayFreq);
    p.phase = random.uniform(0, kTwoPi);
    p.spin = draw(random, ranges.spin);
    p.tumbleSpeed = draw(random, ranges.tumbleSpeed);
    p.fadeStart = draw(random, ranges.fadeStart);
    return p;
}

std::vector<Particle> makeConfettiBatch(const ConfettiMode& mode, QSizeF viewSize,
                                        RandomSource& random) {
    std::vector<Particle> batch;
    batch.reserve(kConfettiParticleCount);
    for (int i = 0; i < kConfettiParticleCount; ++i) {
        batch.push_back(makeParticle(mode, viewSize, random));
    }
    return batch;
}

std::optional<ParticleFrame> particleFrame(const Particle& p, double t, double viewHeight,
                                           double duration) {
    if (t > duration) return std::nullopt;
    // Constant acceleration from y0: with y0 -30, vy0 100 and gravity 150, at t = 1 the piece is
    // at 145.
    const double y = p.y0 + p.vy0 * t + 0.5 * p.gravity * t * t;
    if (y >= viewHeight + kBelowView) return std::nullopt;
    // Full opacity until fadeStart, then linear down to zero at duration: fadeStart 1.5, duration
    // 2.5 and t 2.0 give 0.5.
    const double alpha =
        t <= p.fadeStart ? 1.0 : 1.0 - (t - p.fadeStart) / (duration - p.fadeStart);
    if (alpha < 0 || alpha <= kFaintest) return std::nullopt;
    // Drift carries the piece sideways; the sine adds a sway of swayAmp around that line.
    const double x = p.x0 + p.drift * t + p.swayAmp * std::sin(p.swayFreq * t + p.phase);
    QSizeF drawn = p.size;
    if (p.shape == ConfettiShape::streamer) {
        // The factor runs from 0.25 when the cosine is 0 to 1 when it is ±1, so an 8-wide strip
        // shows between 2 and 8 wide.
        drawn.setWidth(p.size.width() *
                       (kNarrowestStrip +
                        (1 - kNarrowestStrip) * std::abs(std::cos(p.phase + p.tumbleSpeed * t))));
    } else {
        drawn = QSizeF(p.size.height(), p.size.height());
    }
    // The angle grows with spin in radians per second from zero at the start.
    return ParticleFrame{QPointF(x, y), p.spin * t, alpha, drawn};
}

void paintConfetti(QPainter& painter, const std::vector<Particle>& particles, double t,
                   double viewHeight, double duration) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Particle& particle : particles) {
        const std::optional<ParticleFrame> frame = particleFrame(particle, t, viewHeight, duration);
        if (!frame) continue;
        painter.save();
        painter.translate(frame->center);
        // QPainter rotates in degrees, while the frame's angle is in radians.
        painter.rotate(frame->angle * 180 / std::numbers::pi);
        painter.setOpacity(frame->alpha);
        const qreal w = frame->drawnSize.width(), h = frame->drawnSize.height();
        // A box centred on the origin, so the rotation turns the piece about its own centre.
        const QRectF box(-w / 2, -h / 2, w, h);
        switch (particle.shape) {
            case ConfettiShape::streamer:
                painter.fillPath(roundedRect(box, kStripCornerShare * std::min(w, h)),
                                 particle.color);
                break;
            case ConfettiShape::disc:
                // A disc is fill only.
                painter.setPen(Qt::NoPen);
                painter.setBrush(particle.color);
                painter.drawEllipse(box);
                break;
            case ConfettiShape::ring:
                // A ring is stroke only, its line width taken from the drawn height.
                painter.setBrush(Qt::NoBrush);
                painter.setPen(
                    QPen(particle.color, std::max(kRingLineShare * h, kThinnestRingLine)));
                painter.drawEllipse(box);
                break;
        }
        painter.restore();
    }
}

}  // namespace sorvane::ui
