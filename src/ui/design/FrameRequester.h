#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/design/AnimationClock.h"

namespace sorvane::ui {

// Repaints one widget on every frame of the shared animation clock while the widget says it is
// still animating, then lets the clock go. A component calls request() whenever it starts an
// animation; the last frame is painted at or after the animation's end, so the end state always
// shows.
class FrameRequester {
public:
    // `isAnimating(now)` answers whether another frame is needed after the one at `now`;
    // `onFrame`, when given, runs before each repaint (to update what the widget shows).
    FrameRequester(QWidget* widget, std::function<bool(double now)> isAnimating,
                   std::function<void()> onFrame = {});

    void request();
    void stop() { subscription_.reset(); }
    bool isActive() const { return static_cast<bool>(subscription_); }

private:
    void frame();

    QPointer<QWidget> widget_;
    std::function<bool(double)> isAnimating_;
    std::function<void()> onFrame_;
    AnimationClock::Subscription subscription_;
};

}  // namespace sorvane::ui
