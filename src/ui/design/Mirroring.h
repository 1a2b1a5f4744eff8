#pragma once

#include <QMargins>
#include <QPainter>
#include <QRectF>

class QWidget;

namespace sorvane::ui {

// Right-to-left drawing for a widget or delegate that lays out its own painting from the left
// edge: while one lives, a right-to-left painter is flipped across the middle of `bounds`, so the
// leading edge, the chevrons and the direction a bar fills follow the reading direction. Texts
// go through drawReadableText, which draws them at their mirrored place with their glyphs the
// right way round. A left-to-right painter is left as it is. Main thread; one per paint.
class MirroredPainting {
public:
    // The whole widget, in its layout direction.
    MirroredPainting(QPainter& painter, const QWidget& widget);
    MirroredPainting(QPainter& painter, Qt::LayoutDirection direction, const QRectF& bounds);
    ~MirroredPainting();
    MirroredPainting(const MirroredPainting&) = delete;
    MirroredPainting& operator=(const MirroredPainting&) = delete;

    bool flipped() const { return flipped_; }
    // Where `rect`, laid out from the left, is seen.
    QRectF visualRect(const QRectF& rect) const;

private:
    friend void drawReadableText(QPainter&, const QRectF&, int, const QString&);

    QPainter& painter_;
    bool flipped_;
    qreal axis_;  // left + right of the bounds: x maps to axis_ - x
    QTransform base_;
    MirroredPainting* outer_;
};

// QPainter::drawText(rect, flags, text), also under a flipped painter: there the text is drawn
// at the mirrored place of `rect` with its leading and trailing alignments swapped.
void drawReadableText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// `rect`, laid out from the left of `bounds`, mirrored across the middle of `bounds`.
QRectF mirroredRect(const QRectF& bounds, const QRectF& rect);

// The leading and the trailing edge as absolute alignments, in the application's layout
// direction: for text drawn in a rectangle that is already at its mirrored place (a painter's own
// direction need not be the application's, as when a view paints into an image).
Qt::Alignment leadingAlignment();
Qt::Alignment trailingAlignment();

// Contents margins given from the leading edge, for the application's layout direction: a widget's
// own margins are absolute, where a layout's placement follows the reading direction.
QMargins leadingMargins(int leading, int top, int trailing, int bottom);

}  // namespace sorvane::ui
