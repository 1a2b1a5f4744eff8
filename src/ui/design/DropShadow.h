#pragma once

#include <QMargins>
#include <QRectF>

#include "ui/design/Metrics.h"

class QPainter;

namespace sorvane::ui {

// Drop shadows of rounded rectangles, painted from images blurred once and kept: a small blurred
// shape is cut into nine pieces whose middles stretch, so a card of any size reuses one image per
// radius, shadow and pixel ratio.

// How far the shadow of a shape reaches beyond the shape on each side (whole units, rounded up).
QMargins shadowReach(const ShadowMetrics& shadow);

// Paints the shadow that the rounded rectangle `shape` with corner `radius` casts.
void paintDropShadow(QPainter& painter, const QRectF& shape, qreal radius,
                     const ShadowMetrics& shadow);

// Paints the shadow that an image drawn into `target` casts: its own outline (the alpha of the
// image), blurred. For pictures that are no rounded rectangle, such as an application's icon.
void paintImageShadow(QPainter& painter, const QImage& image, const QRectF& target,
                      const ShadowMetrics& shadow);

}  // namespace sorvane::ui
