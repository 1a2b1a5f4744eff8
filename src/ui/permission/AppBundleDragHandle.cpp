/*
 * Implements a draggable tile widget whose drag carries the application's file URL. Enter and
 * leave events drive an animated hover value between 0 and 1; the private DragTile paints itself
 * from that value through dragTileLook, while a frame requester keeps repainting the tile as long
 * as the animation runs. A left press records its point, and a move past the platform's drag
 * distance starts a QDrag whose data comes from dragPayload and whose image is a grab of the tile.
 */
#include "ui/permission/AppBundleDragHandle.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/design/AnimationClock.h"
#include "ui/design/DropShadow.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/permission/PermissionStyle.h"
#include "viewmodel/permission/AppBundleDrag.h"

namespace sorvane::ui {
namespace {

// Linear interpolation: p 0 gives a, p 1 gives b, and for example mix(1.0, 1.2, 0.5) gives 1.1.
qreal mix(qreal a, qreal b, double p) { return a + (b - a) * p; }

// The tile itself, drawn from the handle's hover state.
class DragTile final : public QWidget {
public:
    // Transparent to the mouse so presses and moves fall through to the handle, which holds the
    // drag logic; the side is kDragHandle.tileSide truncated to an int.
    explicit DragTile(const AppBundleDragHandle& handle) : handle_(handle) {
        const int side = static_cast<int>(kDragHandle.tileSide);
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Everything is drawn from the hover progress read at paint time, so each repaint during the
    // animation shows its current point.
    void paintEvent(QPaintEvent*) override {
        const DragHandleMetrics& m = kDragHandle;
        const DragTileLook look = dragTileLook(handle_.hoverProgress());
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QColor label = SystemColors::label(palette());
        const QRectF tile(rect());
        painter.fillPath(roundedRect(tile, m.tileCorner), withOpacity(label, look.fillOpacity));
        // Skipped at full hover, where dashedBorderOpacity is 1 - p = 0.
        if (look.dashedBorderOpacity > 0) {
            QPen pen(withOpacity(label, m.borderOpacity * look.dashedBorderOpacity), m.borderWidth);
            // Qt measures dash patterns in pen widths, so dash / borderWidth makes each dash and
            // gap dash pixels long.
            pen.setDashPattern({m.dash / m.borderWidth, m.dash / m.borderWidth});
            // Inset by half the pen width so the stroke, which straddles the path, stays inside
            // the tile.
            painter.strokePath(insetRoundedRect(tile, m.tileCorner, m.borderWidth / 2), pen);
        }
        // Skipped at rest, where solidBorderOpacity is hoverBorderOpacity * 0.
        if (look.solidBorderOpacity > 0) {
            strokeInnerBorder(
                painter, insetRoundedRect(tile, m.tileCorner, look.solidBorderWidth / 2),
                look.solidBorderWidth, withOpacity(Palette::blue(), look.solidBorderOpacity));
        }

        // Translate to the centre, scale, translate back: the icon, or the fallback symbol, grows
        // in place around the tile's centre.
        const QPointF center = tile.center();
        painter.translate(center);
        painter.scale(look.iconScale, look.iconScale);
        painter.translate(-center);
        const QIcon icon = QApplication::windowIcon();
        if (icon.isNull()) {
            // No application icon: the symbol stands in.
            paintSymbol(painter, "app.fill", center, m.fallbackSymbolSize, Palette::blue());
            return;
        }
        const QRectF iconRect(center.x() - m.iconSide / 2, center.y() - m.iconSide / 2, m.iconSide,
                              m.iconSide);
        paintDropShadow(painter, iconRect, m.iconShadowCorner, look.iconShadow);
        // The pixmap is asked for in device pixels and tagged with the ratio, so it draws at
        // iconSide logical size and stays sharp on high-density screens.
        const qreal ratio = pixelRatioOf(painter);
        const QSize pixels = (iconRect.size() * ratio).toSize();
        QPixmap pixmap = icon.pixmap(pixels);
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(iconRect.topLeft(), pixmap);
    }

private:
    const AppBundleDragHandle& handle_;
};

}  // namespace

// Progress is clamped to [0, 1] first, so no value overshoots its resting or hovered end. At p =
// 0.5 the dashed border is at half opacity and the solid one at half of hoverBorderOpacity; the
// solid width stays hoverBorderWidth throughout, so only its opacity fades.
DragTileLook dragTileLook(double progress) {
    const DragHandleMetrics& m = kDragHandle;
    const double p = std::clamp(progress, 0.0, 1.0);
    return {mix(m.fillOpacity, m.hoverFillOpacity, p),
            1 - p,
            m.hoverBorderOpacity * p,
            m.hoverBorderWidth,
            mix(1.0, m.hoverIconScale, p),
            {mix(m.iconShadow.opacity, m.hoverIconShadow.opacity, p),
             mix(m.iconShadow.blurRadius, m.hoverIconShadow.blurRadius, p),
             mix(m.iconShadow.offsetY, m.hoverIconShadow.offsetY, p)}};
}

// The lambda tells frames_ whether hover_ is still animating at a given time, which is what keeps
// the tile repainting during a hover change.
AppBundleDragHandle::AppBundleDragHandle(std::string applicationPath, QWidget* parent)
    : QWidget(parent),
      applicationPath_(std::move(applicationPath)),
      tile_(new DragTile(*this)),
      frames_(tile_, [this](double now) { return hover_.isAnimating(now); }) {
    const DragHandleMetrics& m = kDragHandle;
    setObjectName(QStringLiteral("permission.dragHandle"));
    tile_->setObjectName(QStringLiteral("permission.dragHandle.tile"));
    setToolTip(AppBundleDragText::toolTip());
    setCursor(Qt::OpenHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QLabel* name = textLabel(AppBundleDragText::name(), m.nameSize, QFont::Medium);
    name->setObjectName(QStringLiteral("permission.dragHandle.name"));
    name->setAlignment(Qt::AlignCenter);
    QLabel* hint =
        textLabel(AppBundleDragText::hint(), m.hintSize, QFont::Normal, LabelTone::secondary);
    hint->setObjectName(QStringLiteral("permission.dragHandle.hint"));
    hint->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m.margin, m.margin, m.margin, m.margin);
    layout->setSpacing(m.lineSpacing);
    layout->addWidget(tile_, 0, Qt::AlignHCenter);
    // The layout already puts lineSpacing between items, so an extra spacing - lineSpacing makes
    // the gap from tile to name exactly spacing.
    layout->addSpacing(m.spacing - m.lineSpacing);
    layout->addWidget(name);
    layout->addWidget(hint);
}

double AppBundleDragHandle::hoverProgress() const {
    return hover_.value(AnimationClock::shared().now());
}

// A new QMimeData on each call; an invalid or empty URL leaves it with no URLs, so a drag still
// runs but carries nothing.
QMimeData* AppBundleDragHandle::dragPayload() const {
    auto* payload = new QMimeData;
    const QUrl url = applicationFileUrl(applicationPath_);
    if (url.isValid() && !url.isEmpty()) payload->setUrls({url});
    return payload;
}

void AppBundleDragHandle::setHovering(bool hovering) {
    // An enter or leave that changes nothing returns here, so an animation in flight is not
    // restarted.
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    const double target = hovering ? 1 : 0;
    // With reduced motion the value jumps to its target and one repaint is asked for; no frames
    // are requested.
    if (ReduceMotion::enabled()) {
        hover_.set(target);
        tile_->update();
        return;
    }
    // Eases toward the target over hoverDuration from the shared clock's now, then asks frames_ to
    // keep repainting while it runs.
    hover_.animateTo(target, Timing::easeOut(kDragHandle.hoverDuration),
                     AnimationClock::shared().now());
    frames_.request();
}

void AppBundleDragHandle::enterEvent(QEnterEvent*) { setHovering(true); }

void AppBundleDragHandle::leaveEvent(QEvent*) { setHovering(false); }

void AppBundleDragHandle::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class and leave pressed_ untouched.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
}

void AppBundleDragHandle::mouseMoveEvent(QMouseEvent* event) {
    // Without a recorded left press, or with the left button up, the move is handled as an
    // ordinary one.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    // A Manhattan distance below the platform's startDragDistance counts as jitter, not a drag.
    if ((event->position().toPoint() - pressedAt_).manhattanLength() <
        QApplication::startDragDistance()) {
        return;
    }
    // Cleared before exec, which runs its own event loop until the drop, so later moves need a
    // fresh press to start another drag.
    pressed_ = false;
    auto* drag = new QDrag(this);
    // The QDrag takes ownership of the mime data that dragPayload returns.
    drag->setMimeData(dragPayload());
    drag->setPixmap(tile_->grab());
    drag->setHotSpot(tile_->rect().center());
    // Offers copy or link with copy preferred; the action the drop ends with is not used.
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

}  // namespace sorvane::ui
