#pragma once

#include <QMargins>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "platform/TextOrder.h"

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

// `text` as drawn in `order`: between a left-to-right or a right-to-left isolate (a first-strong
// text's, from its first letter) and the isolate's end, so that the line around it neither
// reorders it nor is reordered by it ("/Users/ana" stays that, not "Users/ana/", in an Arabic
// line). Left to right, the parts between slashes also keep their order where they are written
// right to left ("/Users/ana/مستندات/تقارير", whose two folders a slash between them would
// otherwise turn round). Only for drawing: what is copied, read aloud or compared stays the bare
// text.
QString drawnInOrder(const QString& text, TextOrder order);
// `text` isolated in `direction`: a line of a paragraph whose direction its first letter gave, so
// that a line the paragraph wrapped onto keeps that direction, whatever letter it begins with.
QString drawnInDirection(const QString& text, Qt::LayoutDirection direction);

// `text` with each of `values` (in order, apart, inside the text) drawn in its own order
// (drawnInOrder; a value that spans a line break on each side of it): what a label lays out and
// draws, so that a sentence reads in its own direction with every value whole in its place.
QString drawnWithValues(const QString& text, const std::vector<InsertedValue>& values);
// The direction of a paragraph with inserted values: that of the first letter of its own words,
// outside `values` (their places counted in `paragraph`), so that an English sentence stays left
// to right when it begins with a size in a right-to-left unit; `otherwise` where its own words
// have no letter of either direction.
Qt::LayoutDirection ownDirection(QStringView paragraph, const std::vector<InsertedValue>& values,
                                 Qt::LayoutDirection otherwise);
// The lines a text drawn with its values was broken into, each opening again the isolates the
// lines before it left open: a value wrapped onto the next line keeps its order there.
QStringList continuedIsolates(const QStringList& lines);
// `text` without the marks drawnWithValues adds: the text as it is shown and read.
QString withoutDrawingMarks(QString text);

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
