/*
 * Records the clock time at which a watched widget was shown by filtering its Show and Hide
 * events. While the appearance may still move it asks the FrameRequester for frames. Under reduce
 * motion it stops frames and marks itself still. elapsed() is empty before the first show and
 * again after a hide.
 */
#include "ui/design/Appearance.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "ui/design/AnimationClock.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {

Appearance::Appearance(QWidget* widget, FrameRequester& frames, std::function<void()> onAppear)
    : frames_(frames), onAppear_(std::move(onAppear)) {
    widget->installEventFilter(this);
    if (widget->isVisible()) begin();
}

std::optional<double> Appearance::elapsed() const {
    if (!since_) return std::nullopt;
    return AnimationClock::shared().now() - *since_;
}

bool Appearance::isMovingWithin(double seconds) const {
    const std::optional<double> time = elapsed();
    return time && !still_ && *time < seconds;
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show and hide events come from the window system, such as minimising and
    // restoring, so they neither restart nor clear the timing.
    if (!event->spontaneous()) {
        if (event->type() == QEvent::Show) {
            begin();
        } else if (event->type() == QEvent::Hide) {
            since_.reset();
            frames_.stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

void Appearance::begin() {
    since_ = AnimationClock::shared().now();
    still_ = ReduceMotion::enabled();
    if (still_) {
        frames_.stop();
    } else {
        frames_.request();
    }
    // The callback runs after since_ and still_ are set, so it can already read elapsed() and the
    // reduce-motion state.
    if (onAppear_) onAppear_();
}

}  // namespace sorvane::ui
