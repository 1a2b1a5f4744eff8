#pragma once

#include <QMargins>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <initializer_list>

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
    friend bool paintsMirrored(const QPainter&);

    QPainter& painter_;
    bool flipped_;
    qreal axis_;  // left + right of the bounds: x maps to axis_ - x
    QTransform base_;
    MirroredPainting* outer_;
};

// How a text keeps its reading order inside a line of the other direction.
enum class TextOrder {
    // The line's direction lays it out (the program's own texts).
    natural,
    // Left to right in any line: a path, a version, a count with its noun.
    leftToRight,
    // Its own direction, from its first letter: a name; a byte count, which reads left to right
    // where its unit does and, in a language whose units run right to left, keeps its number
    // first in reading order.
    firstStrong,
};

// `text` as drawn in `order`: between a left-to-right or a first-strong isolate and the isolate's
// end, so that the line around it neither reorders it nor is reordered by it ("/Users/ana" stays
// that, not "Users/ana/", in an Arabic line). Only for drawing: what is copied, read aloud or
// compared stays the bare text.
QString drawnInOrder(const QString& text, TextOrder order);
// `text` isolated in `direction`: a line of a paragraph whose direction its first letter gave, so
// that a line the paragraph wrapped onto keeps that direction, whatever letter it begins with.
QString drawnInDirection(const QString& text, Qt::LayoutDirection direction);

// Whether a MirroredPainting flips `painter` now.
bool paintsMirrored(const QPainter& painter);

// Draws `pixmap` into `target` (laid out from the left); under a flipped painter at the mirrored
// place of `target`, the picture itself the right way round.
void drawReadablePixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap);

// QPainter::drawText(rect, flags, text), also under a flipped painter: there the text is drawn
// at the mirrored place of `rect` with its leading and trailing alignments swapped.
void drawReadableText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// `rect`, laid out from the left of `bounds`, mirrored across the middle of `bounds`.
QRectF mirroredRect(const QRectF& bounds, const QRectF& rect);

// Moves the parts of a painted row, laid out from the left of `row`, to where a row read in
// `direction` shows them: right to left, each is mirrored across the row. `direction` is the
// view's, as its items' QStyleOption::direction carries it (a view drawn in another direction
// than the application's, or into a picture, lays its rows out in its own). A null part (one the
// row does not have) stays null.
void placeRowParts(Qt::LayoutDirection direction, const QRectF& row,
                   std::initializer_list<QRectF*> parts);

// The leading edge as an absolute alignment, in `direction` (a view's, for its items): for text
// drawn in a rectangle that is already at its mirrored place (a painter's own direction need not
// be the view's, as when a view paints into an image).
Qt::Alignment leadingAlignment(Qt::LayoutDirection direction);

// Contents margins given from the leading edge, for the application's layout direction: a widget's
// own margins are absolute, where a layout's placement follows the reading direction.
QMargins leadingMargins(int leading, int top, int trailing, int bottom);

}  // namespace sorvane::ui
