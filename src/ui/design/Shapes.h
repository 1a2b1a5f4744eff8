#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace sorvane::ui {

// A rounded rectangle with the continuous (smoothed) corner curve: each corner eases in over about
// 1.53 × radius along both edges instead of a circular quarter. Where the rectangle is too small
// for that, the corners are circular; a radius of half the shorter side or more gives a capsule.
QPainterPath roundedRect(const QRectF& rect, qreal radius);

// A rounded rectangle whose corner radius is half its shorter side.
QPainterPath capsule(const QRectF& rect);

// The same shape inset by `inset` on every side (its radius shrinks by as much), as used to keep a
// stroke wholly inside the shape's edge.
QPainterPath insetRoundedRect(const QRectF& rect, qreal radius, qreal inset);
QPainterPath insetCapsule(const QRectF& rect, qreal inset);

// The circle on which a ring of `lineWidth` is stroked so that the stroke fills the largest
// centred square of `rect` without leaving it.
QRectF ringCircle(const QRectF& rect, qreal lineWidth);

// Device pixels per unit where `painter` draws now: the paint device's pixel ratio times any scale
// of the painter's transform. Images made for the painter at this ratio stay sharp.
qreal pixelRatioOf(const QPainter& painter);

// Strokes `innerPath` (a shape already inset by width ÷ 2) with butt caps and miter joins (limit
// 10), so the line lies inside the original shape's edge.
void strokeInnerBorder(QPainter& painter, const QPainterPath& innerPath, qreal width,
                       const QColor& color);

}  // namespace sorvane::ui
