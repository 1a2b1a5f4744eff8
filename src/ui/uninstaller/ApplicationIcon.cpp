/*
 * Draws an application icon at a fixed side and springs it to hoverScale while the pointer is over
 * it, then back to 1 when it leaves. An optional drop shadow is drawn beneath it. Overflow margins
 * reserve room outside the frame for the grown icon and its shadow. The frame requester keeps
 * asking for frames while scale_ is animating, and paintEvent reads the scale from the shared
 * clock. The rendered image is kept until the icon or its pixel size changes.
 */
#include "ui/uninstaller/ApplicationIcon.h"

#include <QPainter>

#include "ui/design/AnimationClock.h"
#include "ui/design/DropShadow.h"
#include "ui/design/Motion.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
ApplicationIcon::ApplicationIcon(qreal side, qreal hoverScale, std::optional<ShadowMetrics> shadow,
                                 QWidget* parent)
    : OverflowFrame(parent),
      side_(side),
      hoverScale_(hoverScale),
      shadow_(shadow),
      frames_(this, [this](double now) { return scale_.isAnimating(now); }) {
    // Room for the grown icon and its shadow.
    const int grown = static_cast<int>(std::ceil(side * (hoverScale - 1) / 2));
    QMargins reach(grown, grown, grown, grown);
    if (shadow_) reach += shadowReach(*shadow_);
    setOverflow(reach);
    setFixedFrameSize({static_cast<int>(side), static_cast<int>(side)});
}

void ApplicationIcon::setIcon(const QIcon& icon) {
    icon_ = icon;
    // Clearing the cached size makes the next paint render the new icon.
    imagePixels_ = {};
    update();
}

double ApplicationIcon::scale() const { return scale_.value(AnimationClock::shared().now()); }

void ApplicationIcon::enterEvent(QEnterEvent* event) {
    OverflowFrame::enterEvent(event);
    hover(true);
}

void ApplicationIcon::leaveEvent(QEvent* event) {
    OverflowFrame::leaveEvent(event);
    hover(false);
}

void ApplicationIcon::hover(bool hovering) {
    const double target = hovering ? hoverScale_ : 1;
    if (ReduceMotion::enabled()) {
        // With reduced motion on, the scale snaps to 1 even while hovering, so the icon never
        // grows.
        scale_.set(1);
    } else {
        scale_.animateTo(target, Timing::springy(Motion::snappy), AnimationClock::shared().now());
        frames_.request();
    }
    update();
}

void ApplicationIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame = QRectF(layoutFrame());
    const double factor = scale();
    // The painter scales about the frame's centre, so the icon grows evenly in all directions.
    painter.translate(frame.center());
    painter.scale(factor, factor);
    painter.translate(-frame.center());
    if (icon_.isNull()) return;
    // Drawn once per size: the shadow is kept by the image's identity.
    const QSize pixels = (frame.size() * devicePixelRatioF()).toSize();
    // The image is rendered again only when the device-pixel size changes.
    if (imagePixels_ != pixels) {
        imagePixels_ = pixels;
        image_ = icon_.pixmap(frame.size().toSize(), devicePixelRatioF()).toImage();
        // A source smaller than asked for is scaled up once, here.
        if (image_.size() != pixels) {
            image_ = image_.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    // When a shadow is set, it is painted first, under the image.
    if (shadow_) paintImageShadow(painter, image_, frame, *shadow_);
    painter.drawImage(frame, image_);
}

}  // namespace sorvane::ui
