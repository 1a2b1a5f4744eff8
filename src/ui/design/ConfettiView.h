#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/design/AnimationClock.h"
#include "ui/design/ConfettiParticles.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/RandomSource.h"

namespace sorvane::ui {

// A short celebration of falling paper laid over a screen's content. Every change of the trigger
// (either way) starts a batch of 90 particles that plays for `duration` seconds; the batch is
// cleared `duration` + 0.1 s after it started unless a newer batch came in between. It never
// takes clicks, requests no frames while no batch runs, and under reduce motion starts nothing.
class ConfettiView : public QWidget {
    Q_OBJECT

public:
    using Mode = ConfettiMode;

    // `random` defaults to a source seeded from the system.
    ConfettiView(bool trigger, Mode mode, double duration, QWidget* parent = nullptr,
                 std::unique_ptr<RandomSource> random = nullptr);

    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);

    const std::vector<Particle>& particles() const { return particles_; }
    // Clock time the current batch started; nullopt while idle.
    std::optional<double> start() const { return start_; }
    int generation() const { return generation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startBatch();

    bool trigger_;
    Mode mode_;
    double duration_;
    std::unique_ptr<RandomSource> random_;
    std::vector<Particle> particles_;
    std::optional<double> start_;
    int generation_ = 0;
    // Pending clean-ups by the generation that scheduled them.
    std::map<int, AnimationClock::Subscription> cleanUps_;
    FrameRequester frames_;
};

}  // namespace sorvane::ui
