/*
 * Tracks one widget's current showing through an event filter. begin reads the shared animation
 * clock and samples reduce motion, then asks for frames or stops them and runs the appear
 * callback. A hide from code clears that time and stops frames. elapsed and isMovingWithin compare
 * the stored time with the clock's present time.
 */
#include "ui/design/ShowTime.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "ui/design/AnimationClock.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {

ShowTime::ShowTime(QWidget* widget, FrameRequester& frames, std::function<void()> onAppear)
    : frames_(frames), onAppear_(std::move(onAppear)) {
    widget->installEventFilter(this);
    if (widget->isVisible()) begin();
}

std::optional<double> ShowTime::elapsed() const {
    if (!since_) return std::nullopt;
    return AnimationClock::shared().now() - *since_;
}

bool ShowTime::isMovingWithin(double seconds) const {
    const std::optional<double> time = elapsed();
    return time && !still_ && *time < seconds;
}

bool ShowTime::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous events come from the window system, such as minimising and restoring, and do not
    // restart a showing.
    if (!event->spontaneous()) {
        if (event->type() == QEvent::Show) {
            begin();
        } else if (event->type() == QEvent::Hide) {
            since_.reset();
            frames_.stop();
        }
    }
    // The filter only observes; every event still reaches the widget.
    return QObject::eventFilter(watched, event);
}

void ShowTime::begin() {
    since_ = AnimationClock::shared().now();
    still_ = ReduceMotion::enabled();
    if (still_) {
        frames_.stop();
    } else {
        frames_.request();
    }
    if (onAppear_) onAppear_();
}

}  // namespace sorvane::ui
