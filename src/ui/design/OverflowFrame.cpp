/*
 * Keeps a frame's size limits, given for its layout frame, and adds the overflow margins on each
 * axis before handing them to QWidget. setOverflow clamps each side to 0–127, stores it and
 * reapplies the limits; each frame-size setter stores its size and reapplies them too, so the
 * order of these calls does not matter.
 */
#include "ui/design/OverflowFrame.h"

#include <algorithm>

namespace sorvane::ui {
namespace {
constexpr int kMaxOverflow = 127;

int clampSide(int side) { return std::clamp(side, 0, kMaxOverflow); }
}  // namespace

OverflowFrame::OverflowFrame(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void OverflowFrame::setOverflow(const QMargins& overflow) {
    const QMargins clamped(clampSide(overflow.left()), clampSide(overflow.top()),
                           clampSide(overflow.right()), clampSide(overflow.bottom()));
    // An unchanged overflow returns early, with no relayout or repaint.
    if (clamped == overflow_) return;
    overflow_ = clamped;
    // Setting the frame style again makes the frame ask the style for its layout margins anew.
    setFrameStyle(frameStyle());
    applyConstraints();
    updateGeometry();
    update();
}

void OverflowFrame::setFixedFrameSize(const QSize& size) {
    fixedFrame_ = size;
    applyConstraints();
}

void OverflowFrame::setMinimumFrameSize(const QSize& size) {
    minimumFrame_ = size;
    applyConstraints();
}

void OverflowFrame::applyConstraints() {
    const int extraWidth = overflow_.left() + overflow_.right();
    const int extraHeight = overflow_.top() + overflow_.bottom();
    auto apply = [](int fixed, int minimum, int extra, auto setMinimum, auto setMaximum) {
        // A fixed size pins both minimum and maximum to it plus the overflow, e.g. fixed width 100
        // with left 8 and right 8 gives 116; otherwise a minimum of zero or less stays 0, with no
        // overflow added, and the maximum is left open.
        if (fixed >= 0) {
            setMinimum(fixed + extra);
            setMaximum(fixed + extra);
        } else {
            setMinimum(minimum > 0 ? minimum + extra : 0);
            setMaximum(QWIDGETSIZE_MAX);
        }
    };
    apply(
        fixedFrame_.width(), minimumFrame_.width(), extraWidth,
        [this](int w) { setMinimumWidth(w); }, [this](int w) { setMaximumWidth(w); });
    apply(
        fixedFrame_.height(), minimumFrame_.height(), extraHeight,
        [this](int h) { setMinimumHeight(h); }, [this](int h) { setMaximumHeight(h); });
}

}  // namespace sorvane::ui
