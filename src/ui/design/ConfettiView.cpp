/*
 * Plays a confetti batch over a widget and clears it afterwards. Each change of the trigger calls
 * startBatch, which makes new particles, records the clock's time as the start, schedules a
 * clean-up under a new generation and asks for frames. paintEvent draws the particles at the time
 * since that start. The frame requester keeps asking for frames only while a start time is set.
 */
#include "ui/design/ConfettiView.h"

#include <QPainter>

#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
namespace {
// The clean-up runs this long after a batch's end.
constexpr double kCleanUpDelay = 0.1;
}  // namespace

// Frames go on while a batch has a start time; the clean-up clears it.
ConfettiView::ConfettiView(bool trigger, Mode mode, double duration, QWidget* parent,
                           std::unique_ptr<RandomSource> random)
    : QWidget(parent),
      trigger_(trigger),
      mode_(mode),
      duration_(duration),
      random_(random ? std::move(random) : std::make_unique<StandardRandomSource>()),
      frames_(this, [this](double) { return start_.has_value(); }) {
    // Clicks pass through to the content beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ConfettiView::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    startBatch();
}

void ConfettiView::startBatch() {
    if (ReduceMotion::enabled()) return;
    // The particles are placed by the view's size, so a view with no width starts nothing.
    if (width() <= 0) return;
    AnimationClock& clock = AnimationClock::shared();
    particles_ = makeConfettiBatch(mode_, QSizeF(size()), *random_);
    start_ = clock.now();
    const int generation = ++generation_;
    // Each clean-up is kept in cleanUps_ under its own generation until it runs; a newer batch
    // does not cancel an older one, which then only removes its own entry.
    cleanUps_[generation] = clock.after(duration_ + kCleanUpDelay, [this, generation] {
        // A newer batch owns the view now; this clean-up only retires itself.
        if (generation_ == generation) {
            start_.reset();
            particles_.clear();
            frames_.stop();
            update();
        }
        cleanUps_.erase(generation);
    });
    frames_.request();
}

void ConfettiView::paintEvent(QPaintEvent*) {
    if (!start_) return;
    QPainter painter(this);
    paintConfetti(painter, particles_, AnimationClock::shared().now() - *start_, height(),
                  duration_);
}

}  // namespace sorvane::ui
