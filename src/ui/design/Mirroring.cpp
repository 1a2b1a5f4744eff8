#include "ui/design/Mirroring.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace sorvane::ui {
namespace {

// The innermost flip in force, so that text drawing finds the transform beneath it.
MirroredPainting* gCurrent = nullptr;

// The marks that set a piece of text's direction where it is drawn.
constexpr char16_t kLeftToRightMark = 0x200E;
constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool isIsolateStart(QChar c) {
    return c.unicode() == kLeftToRightIsolate || c.unicode() == kRightToLeftIsolate ||
           c.unicode() == kFirstStrongIsolate;
}

// `text`, read left to right, with a left-to-right mark after each slash where a part of it is
// written right to left: between two such parts the slash would otherwise take their direction
// and turn them round.
QString pathPartsInOrder(const QString& text) {
    const bool rightToLeftPart = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    if (!rightToLeftPart) return text;
    QString kept;
    kept.reserve(text.size() + text.count(QLatin1Char('/')));
    for (QChar c : text) {
        kept += c;
        if (c == QLatin1Char('/')) kept += QChar(kLeftToRightMark);
    }
    return kept;
}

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
            return QChar(kLeftToRightIsolate) + pathPartsInOrder(text) + QChar(kPopIsolate);
        case TextOrder::firstStrong:
            // Resolved here, from the whole text, rather than left to a first-strong isolate:
            // a part of it wrapped onto the next line keeps the direction of the whole.
            return drawnInDirection(text, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    return text;
}

QString drawnInDirection(const QString& text, Qt::LayoutDirection direction) {
    return QChar(direction == Qt::RightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate) + text +
           QChar(kPopIsolate);
}

QString drawnWithValues(const QString& text, const std::vector<InsertedValue>& values) {
    QString drawn;
    drawn.reserve(text.size() + static_cast<qsizetype>(values.size()) * 4);
    qsizetype at = 0;
    for (const InsertedValue& value : values) {
        const auto start = std::clamp(static_cast<qsizetype>(value.start), at, text.size());
        const auto end =
            std::clamp(static_cast<qsizetype>(value.start + value.length), start, text.size());
        drawn += QStringView(text).mid(at, start - at);
        // Each paragraph of a value is isolated in it: a paragraph is laid out on its own.
        const QStringList paragraphs = text.mid(start, end - start).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) drawn += QLatin1Char('\n');
            if (!paragraphs[i].isEmpty()) drawn += drawnInOrder(paragraphs[i], value.order);
        }
        at = end;
    }
    drawn += QStringView(text).mid(at);
    return drawn;
}

Qt::LayoutDirection ownDirection(QStringView paragraph, const std::vector<InsertedValue>& values,
                                 Qt::LayoutDirection otherwise) {
    QString words;
    words.reserve(paragraph.size());
    qsizetype at = 0;
    for (const InsertedValue& value : values) {
        const auto start = std::clamp(static_cast<qsizetype>(value.start), at, paragraph.size());
        words += paragraph.mid(at, start - at);
        // A space keeps the words on either side apart.
        words += QLatin1Char(' ');
        at =
            std::clamp(static_cast<qsizetype>(value.start + value.length), start, paragraph.size());
    }
    words += paragraph.mid(at);
    for (QChar c : std::as_const(words)) {
        switch (c.direction()) {
            case QChar::DirL:
                return Qt::LeftToRight;
            case QChar::DirR:
            case QChar::DirAL:
                return Qt::RightToLeft;
            default:
                break;
        }
    }
    return otherwise;
}

QStringList continuedIsolates(const QStringList& lines) {
    QStringList continued;
    continued.reserve(lines.size());
    QString open;  // the isolates open at the end of the lines so far, outermost first
    for (const QString& line : lines) {
        continued.append(open + line);
        for (QChar c : line) {
            if (isIsolateStart(c)) {
                open += c;
            } else if (c.unicode() == kPopIsolate && !open.isEmpty()) {
                open.chop(1);
            }
        }
    }
    return continued;
}

QString withoutDrawingMarks(QString text) {
    text.removeIf([](QChar c) {
        return isIsolateStart(c) || c.unicode() == kPopIsolate || c.unicode() == kLeftToRightMark;
    });
    return text;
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
