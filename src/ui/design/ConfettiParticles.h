#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "ui/design/RandomSource.h"

class QPainter;

namespace sorvane::ui {

// The motion of celebration paper as closed-form functions of the time since a batch started, so
// a frame depends only on its time, whatever the frame rate. Lengths in units, times in seconds,
// angles in radians, y grows downwards.

enum class ConfettiShape { streamer, disc, ring };

// Where a batch starts: all from one point of the view (x and y as fractions of its width and
// height), flying out in every direction; or spread along the top edge, falling.
struct ConfettiMode {
    enum class Kind { burst, rain };
    Kind kind = Kind::rain;
    QPointF origin;  // burst only

    static ConfettiMode rain() { return {Kind::rain, {}}; }
    static ConfettiMode burst(QPointF origin) { return {Kind::burst, origin}; }
};

struct Particle {
    double x0;
    double y0;
    double vy0;
    double gravity;
    double drift;
    double swayAmp;
    double swayFreq;
    double phase;
    double spin;
    double tumbleSpeed;
    double fadeStart;
    QColor color;
    QSizeF size;  // a strip's width and height; the height is a dot's or ring's diameter
    ConfettiShape shape;
};

inline constexpr int kConfettiParticleCount = 90;

// One particle for a view of `viewSize`, drawing every value from `random`.
Particle makeParticle(const ConfettiMode& mode, QSizeF viewSize, RandomSource& random);
// A batch of kConfettiParticleCount particles.
std::vector<Particle> makeConfettiBatch(const ConfettiMode& mode, QSizeF viewSize,
                                        RandomSource& random);

// What one particle draws at time t: its centre, rotation, opacity and the drawn size (a strip's
// width pulses as it tumbles).
struct ParticleFrame {
    QPointF center;
    double angle;
    double alpha;
    QSizeF drawnSize;
};

// The particle at t seconds of a batch of `duration` in a view `viewHeight` high, or nothing when
// the batch is over, the particle has fallen 40 below the view, or it has faded out.
std::optional<ParticleFrame> particleFrame(const Particle& particle, double t, double viewHeight,
                                           double duration);

// Draws every visible particle at t, later ones over earlier ones.
void paintConfetti(QPainter& painter, const std::vector<Particle>& particles, double t,
                   double viewHeight, double duration);

}  // namespace sorvane::ui
