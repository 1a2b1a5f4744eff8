#include "ui/design/Shapes.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace sorvane::ui {
namespace {
// Control points of one continuous corner, as distances from the corner point along the edge it
// leaves and the edge it reaches, in units of the radius: three cubic curves from 1.5287 r on one
// edge to 1.5287 r on the other.
constexpr qreal kReach = 1.52866483;
constexpr qreal kC1 = 1.08849296;
constexpr qreal kC2 = 0.86840694;
constexpr qreal kJoinA = 0.63149399;
constexpr qreal kJoinB = 0.07491100;
constexpr qreal kMidA = 0.37282383;
constexpr qreal kMidB = 0.16905000;

constexpr qreal kMiterLimit = 10;

// Adds one corner. `corner` is the corner point, `along` the unit vector from the corner along the
// edge the path arrives on (pointing back the way it came), `across` the unit vector along the
// edge it leaves.
void addCorner(QPainterPath& path, QPointF corner, QPointF along, QPointF across, qreal r) {
    auto at = [&](qreal a, qreal b) { return corner + along * (a * r) + across * (b * r); };
    path.cubicTo(at(kC1, 0), at(kC2, 0), at(kJoinA, kJoinB));
    path.cubicTo(at(kMidA, kMidB), at(kMidB, kMidA), at(kJoinB, kJoinA));
    path.cubicTo(at(0, kC2), at(0, kC1), at(0, kReach));
}
}  // namespace

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    if (rect.isEmpty()) return path;
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    radius = std::clamp(radius, qreal(0), half);
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    if (radius * kReach > half) {
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    const qreal l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const qreal reach = radius * kReach;
    path.moveTo(l + reach, t);
    path.lineTo(r - reach, t);
    addCorner(path, {r, t}, {-1, 0}, {0, 1}, radius);
    path.lineTo(r, b - reach);
    addCorner(path, {r, b}, {0, -1}, {-1, 0}, radius);
    path.lineTo(l + reach, b);
    addCorner(path, {l, b}, {1, 0}, {0, -1}, radius);
    path.lineTo(l, t + reach);
    addCorner(path, {l, t}, {0, 1}, {1, 0}, radius);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect) {
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath insetRoundedRect(const QRectF& rect, qreal radius, qreal inset) {
    return roundedRect(rect.adjusted(inset, inset, -inset, -inset),
                       std::max(radius - inset, qreal(0)));
}

QPainterPath insetCapsule(const QRectF& rect, qreal inset) {
    return capsule(rect.adjusted(inset, inset, -inset, -inset));
}

QRectF ringCircle(const QRectF& rect, qreal lineWidth) {
    const qreal side = std::max(std::min(rect.width(), rect.height()) - lineWidth, qreal(0));
    return {rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)};
}

qreal pixelRatioOf(const QPainter& painter) {
    // The device transform includes the device's own pixel ratio, also when the painter is
    // redirected (a widget rendered into an image).
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? scale : 1.0;
}

void strokeInnerBorder(QPainter& painter, const QPainterPath& innerPath, qreal width,
                       const QColor& color) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(kMiterLimit);
    painter.strokePath(innerPath, pen);
}

}  // namespace sorvane::ui
