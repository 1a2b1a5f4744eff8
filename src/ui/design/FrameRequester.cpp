/*
 * Drives a widget's repaints from the shared animation clock. request() subscribes once and paints
 * at once; each frame paints, then drops the subscription when isAnimating says no more frames are
 * needed.
 */
#include "ui/design/FrameRequester.h"

#include <utility>

namespace sorvane::ui {

FrameRequester::FrameRequester(QWidget* widget, std::function<bool(double)> isAnimating,
                               std::function<void()> onFrame)
    : widget_(widget), isAnimating_(std::move(isAnimating)), onFrame_(std::move(onFrame)) {}

void FrameRequester::request() {
    if (!subscription_) subscription_ = AnimationClock::shared().onFrames([this] { frame(); });
    if (onFrame_) onFrame_();
    if (widget_) widget_->update();
}

void FrameRequester::frame() {
    if (onFrame_) onFrame_();
    if (widget_) widget_->update();
    // This is checked after painting, so the frame at or past the animation's end is still drawn.
    if (!isAnimating_(AnimationClock::shared().now())) subscription_.reset();
}

}  // namespace sorvane::ui
