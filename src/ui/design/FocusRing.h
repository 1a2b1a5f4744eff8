#pragma once

#include <QtGlobal>

class QPainter;
class QRectF;
class QStyleOption;

namespace sorvane::ui {

// Whether a control shows that the keyboard reached it: it has the focus, and the focus last moved
// by keyboard (a click gives the focus without the ring).
bool showsKeyboardFocus(const QStyleOption& option);

// The accent ring `width` wide that marks keyboard focus, stroked inside the edge of the rounded
// rectangle `shape` with `cornerRadius`.
void strokeFocusRing(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal width);

}  // namespace sorvane::ui
