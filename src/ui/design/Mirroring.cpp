#include "ui/design/Mirroring.h"

#include <QGuiApplication>
#include <QWidget>

namespace sorvane::ui {
namespace {

// The innermost flip in force, so that text drawing finds the transform beneath it.
MirroredPainting* gCurrent = nullptr;

// The flags laid out from the left, for the mirrored place: left and right swap, and are meant
// as they stand (a right-to-left painter would otherwise swap them back).
int swappedAlignment(int flags) {
    const int horizontal = flags & (Qt::AlignLeft | Qt::AlignRight);
    if (horizontal == Qt::AlignLeft)
        return (flags & ~Qt::AlignLeft) | Qt::AlignRight | Qt::AlignAbsolute;
    if (horizontal == Qt::AlignRight)
        return (flags & ~Qt::AlignRight) | Qt::AlignLeft | Qt::AlignAbsolute;
    return flags;
}

}  // namespace

MirroredPainting::MirroredPainting(QPainter& painter, const QWidget& widget)
    : MirroredPainting(painter, widget.layoutDirection(), QRectF(widget.rect())) {}

MirroredPainting::MirroredPainting(QPainter& painter, Qt::LayoutDirection direction,
                                   const QRectF& bounds)
    : painter_(painter),
      flipped_(direction == Qt::RightToLeft),
      axis_(bounds.left() + bounds.right()),
      base_(painter.transform()),
      outer_(gCurrent) {
    gCurrent = this;
    if (!flipped_) return;
    painter_.save();
    painter_.translate(axis_, 0);
    painter_.scale(-1, 1);
}

MirroredPainting::~MirroredPainting() {
    if (flipped_) painter_.restore();
    gCurrent = outer_;
}

QRectF MirroredPainting::visualRect(const QRectF& rect) const {
    if (!flipped_) return rect;
    return {axis_ - rect.right(), rect.top(), rect.width(), rect.height()};
}

QString drawnInOrder(const QString& text, TextOrder order) {
    switch (order) {
        case TextOrder::natural:
            return text;
        case TextOrder::leftToRight:
            return QChar(0x2066) + text + QChar(0x2069);
        case TextOrder::firstStrong:
            return QChar(0x2068) + text + QChar(0x2069);
    }
    return text;
}

QString drawnInDirection(const QString& text, Qt::LayoutDirection direction) {
    return QChar(direction == Qt::RightToLeft ? 0x2067 : 0x2066) + text + QChar(0x2069);
}

bool paintsMirrored(const QPainter& painter) {
    const MirroredPainting* flip = gCurrent;
    return flip && flip->flipped_ && &flip->painter_ == &painter;
}

void drawReadablePixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap) {
    if (!paintsMirrored(painter)) {
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
        return;
    }
    // Flipped once more about its own middle: in place, and the right way round, whatever the
    // painter was moved or scaled by since the flip.
    painter.save();
    painter.translate(target.center().x(), 0);
    painter.scale(-1, 1);
    painter.translate(-target.center().x(), 0);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    painter.restore();
}

void drawReadableText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    const MirroredPainting* flip = gCurrent;
    if (!paintsMirrored(painter)) {
        painter.drawText(rect, flags, text);
        return;
    }
    painter.save();
    painter.setTransform(flip->base_);
    painter.drawText(flip->visualRect(rect), swappedAlignment(flags), text);
    painter.restore();
}

QRectF mirroredRect(const QRectF& bounds, const QRectF& rect) {
    return {bounds.left() + bounds.right() - rect.right(), rect.top(), rect.width(), rect.height()};
}

void placeRowParts(Qt::LayoutDirection direction, const QRectF& row,
                   std::initializer_list<QRectF*> parts) {
    if (direction != Qt::RightToLeft) return;
    for (QRectF* part : parts) {
        if (!part->isNull()) *part = mirroredRect(row, *part);
    }
}

Qt::Alignment leadingAlignment(Qt::LayoutDirection direction) {
    return Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

QMargins leadingMargins(int leading, int top, int trailing, int bottom) {
    if (QGuiApplication::isRightToLeft()) return {trailing, top, leading, bottom};
    return {leading, top, trailing, bottom};
}

}  // namespace sorvane::ui
