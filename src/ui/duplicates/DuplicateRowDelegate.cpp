/*
 * Paints the duplicate results as cards built from consecutive rows: a group header over its
 * files, and a skipped-items header over its items. Each row paints only its own slice of the
 * card. That slice is rounded on top when the row starts a card and rounded below when it ends
 * one, and a card-ending row also carries the gap to the next card. All geometry is computed left
 * to right in partsFromLeft. Painting mirrors the painter itself, while hit tests, tooltips and
 * the list's keyboard parts use parts(), which places the rectangles for the layout direction.
 * Left-button releases become partClicked signals or a check-state setData, and row data is read
 * as a DuplicateRowPresentation from presentationRole.
 */
#include "ui/duplicates/DuplicateRowDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/FocusRing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/duplicates/DuplicatesStyle.h"
#include "viewmodel/duplicates/DuplicatesPresenter.h"

namespace sorvane::ui {
namespace {

bool startsCard(DuplicateRow::Kind kind) {
    return kind == DuplicateRow::Kind::group || kind == DuplicateRow::Kind::skippedHeader;
}

// A header ends its card only while collapsed, since an open header is followed by its children. A
// file or skipped item ends the card when it is the last of its run.
bool endsCard(const DuplicateRowPresentation& row) {
    switch (row.kind) {
        case DuplicateRow::Kind::group:
        case DuplicateRow::Kind::skippedHeader:
            return !row.expanded;
        case DuplicateRow::Kind::file:
            return row.last;
        case DuplicateRow::Kind::skippedItem:
            return row.last;
    }
    // Only an unknown kind reaches this line; it is treated as ending a card.
    return true;
}

int rowHeight(DuplicateRow::Kind kind) {
    switch (kind) {
        case DuplicateRow::Kind::group:
            return kDuplicates.groupRowHeight;
        case DuplicateRow::Kind::file:
            return kDuplicates.fileRowHeight;
        case DuplicateRow::Kind::skippedHeader:
            return kDuplicates.skippedHeaderHeight;
        case DuplicateRow::Kind::skippedItem:
            return kDuplicates.skippedRowHeight;
    }
    return kDuplicates.fileRowHeight;
}

QString elided(const QString& text, const QFont& font, qreal width, Qt::TextElideMode mode) {
    // A negative width is clamped to zero, so a row squeezed narrower than its padding never
    // passes a negative width to Qt.
    return QFontMetricsF(font).elidedText(text, mode, std::max<qreal>(width, 0));
}

// The card's part of a row: rounded on top where the card starts, below where it ends.
QPainterPath cardShape(const QRectF& card, bool starts, bool ends,
                       qreal radius = kCard.cornerRadius) {
    // Only the first and last rows of a card get radii, so stacked rows join with square edges
    // into one rounded card. For example, with radius 10, a middle file row has all four corners
    // square.
    const qreal top = starts ? radius : 0;
    const qreal bottom = ends ? radius : 0;
    QPainterPath shape;
    shape.moveTo(card.left(), card.top() + top);
    // The path runs clockwise: top-left, top-right, bottom-right, bottom-left. Each arc starts at
    // its corner's outer edge and sweeps −90 degrees.
    if (top > 0) shape.arcTo(card.left(), card.top(), 2 * top, 2 * top, 180, -90);
    shape.lineTo(card.right() - top, card.top());
    if (top > 0) shape.arcTo(card.right() - 2 * top, card.top(), 2 * top, 2 * top, 90, -90);
    shape.lineTo(card.right(), card.bottom() - bottom);
    if (bottom > 0) {
        shape.arcTo(card.right() - 2 * bottom, card.bottom() - 2 * bottom, 2 * bottom, 2 * bottom,
                    0, -90);
    }
    shape.lineTo(card.left() + bottom, card.bottom());
    if (bottom > 0) {
        shape.arcTo(card.left(), card.bottom() - 2 * bottom, 2 * bottom, 2 * bottom, 270, -90);
    }
    shape.closeSubpath();
    return shape;
}

// A line of a row and how it keeps its reading order.
struct OrderedText {
    // This holds a reference, so the text must outlive the struct; callers pass fields of a
    // presentation that lives through the call.
    const QString& text;
    TextOrder order;
};

// Paints one row: its part of the card, then the content of its kind.
class RowPainter {
public:
    // Colours and fonts are resolved once per row. inner_ is the card inset horizontally by
    // rowPadding, and mid_ is its vertical centre, on which every symbol, tile and text block is
    // centred.
    RowPainter(QPainter& painter, const QPalette& palette, const QRectF& card)
        : painter_(painter),
          palette_(palette),
          label_(SystemColors::label(palette)),
          secondary_(SystemColors::secondaryLabel(palette)),
          tertiary_(SystemColors::tertiaryLabel(palette)),
          cardRect_(card),
          inner_(card.adjusted(kDuplicates.rowPadding, 0, -kDuplicates.rowPadding, 0)),
          mid_(inner_.center().y()),
          nameFont_(systemFont(kDuplicates.nameSize, QFont::DemiBold)),
          captionFont_(textStyleFont(TextStyle::caption)) {}

    void card(const DuplicateRowPresentation& p) const {
        // Files share their group's brand tint, so a group reads as one card; skipped rows are
        // tinted orange.
        const bool groupCard =
            p.kind == DuplicateRow::Kind::group || p.kind == DuplicateRow::Kind::file;
        const QColor tint = groupCard ? Palette::brand() : Palette::orange();
        const QPainterPath shape = cardShape(cardRect_, startsCard(p.kind), endsCard(p));
        // The card gets an opaque control background first, so the faint tint over it looks the
        // same on any view background. A hairline border is then stroked over both.
        painter_.fillPath(shape, SystemColors::controlBackground(palette_));
        painter_.fillPath(shape, tinted(tint, FillRole::faint, palette_));
        painter_.setPen(QPen(tinted(label_, FillRole::hairline, palette_), kCard.borderWidth));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(shape);
    }

    // The focus ring along the row's part of the card, over its content.
    void focusRing(const DuplicateRowPresentation& p) const {
        // The ring is inset by half its width so the stroke lies inside the card. The radius
        // shrinks by the same amount to stay concentric; for example, width 2 gives inset 1 and
        // radius cornerRadius − 1.
        const qreal inset = kFocusRing.width / 2;
        strokeFocusRing(painter_,
                        cardShape(cardRect_.adjusted(inset, inset, -inset, -inset),
                                  startsCard(p.kind), endsCard(p), kCard.cornerRadius - inset));
    }

    void group(const DuplicateRowPresentation& p, const DuplicateRowDelegate::Parts& at) const {
        const QRectF tile(inner_.left(), mid_ - kDuplicates.groupTile / 2, kDuplicates.groupTile,
                          kDuplicates.groupTile);
        paintIconTile(painter_, tile,
                      {"doc.on.doc.fill", Palette::brand(), kDuplicates.groupTile,
                       kDuplicates.groupTileCorner});
        const StatusChipSpec chip{p.chip, Symbol("arrow.down.circle"), Palette::green()};
        const QSizeF chipSize = statusChipSize(chip);
        // The chip sits 12 left of the button, and the two text lines fill the space from 12 after
        // the tile to 12 before the chip.
        const QPointF chipAt(at.button.left() - 12 - chipSize.width(),
                             mid_ - chipSize.height() / 2);
        paintStatusChip(painter_, chipAt, chip);
        twoLines(tile.right() + 12, chipAt.x() - 12, {p.title, TextOrder::firstStrong}, nameFont_,
                 label_, {p.subtitle, TextOrder::natural}, captionFont_, secondary_,
                 Qt::ElideRight);
        // "Select copies" / "Clear": the design's bordered button, faded while disabled.
        painter_.save();
        // The opacity is set inside save/restore, so the fade reaches only the button, not the
        // chevron painted after it.
        if (!p.actionsEnabled) painter_.setOpacity(kBorderedButton.disabledOpacity);
        paintBorderedBezel(painter_, at.button, 6, palette_, false, false);
        painter_.setFont(textStyleFont(TextStyle::body));
        painter_.setPen(label_);
        drawReadableText(painter_, at.button, Qt::AlignCenter, p.button);
        painter_.restore();
        chevron(at.chevron, p.expanded);
        // An open group gets a full-width divider between its header and its first file.
        if (p.expanded) divider(0);
    }

    void file(const DuplicateRowPresentation& p, const DuplicateRowDelegate::Parts& at,
              const QIcon& icon) const {
        qreal x = inner_.left();
        if (p.keeper) {
            paintSymbol(painter_, "checkmark.shield.fill", QPointF(x + 9, mid_),
                        kDuplicates.smallSymbol, Palette::green());
        } else {
            // partsFromLeft widens the check box rectangle by 3 for a larger hit area, so the box
            // is drawn with those 3 trimmed off.
            paintCheckboxBox(painter_, at.checkbox.adjusted(0, 0, -3, 0), p.selected,
                             Palette::brand(), label_);
        }
        // This is an 18-wide column for the check box or shield, then an 11 gap. With an inner
        // left of 14, the icon starts at 43 and the name at 43 + iconSize + 11.
        x += 18 + 11;
        if (!icon.isNull()) {
            const QRectF place(x, mid_ - kDuplicates.iconSize / 2, kDuplicates.iconSize,
                               kDuplicates.iconSize);
            // A file's icon is a picture: it keeps its face in a mirrored row.
            drawReadablePixmap(
                painter_, place,
                icon.pixmap(place.size().toSize(), painter_.device()->devicePixelRatioF()));
        } else {
            paintSymbol(painter_, "doc", QPointF(x + kDuplicates.iconSize / 2, mid_),
                        kDuplicates.iconSize * 0.8, secondary_);
        }
        x += kDuplicates.iconSize + 11;
        // The text's right bound starts 11 before the reveal icon and moves left past the date
        // when one is shown.
        qreal right = at.reveal.left() - 11;
        if (!p.date.isEmpty()) {
            const qreal width = QFontMetricsF(captionFont_).horizontalAdvance(p.date);
            painter_.setFont(captionFont_);
            painter_.setPen(tertiary_);
            drawReadableText(painter_, QRectF(right - width, mid_ - 10, width, 20),
                             Qt::AlignRight | Qt::AlignVCenter, p.date);
            right -= width + 11;
        }
        const QFont fileFont =
            systemFont(kDuplicates.fileNameSize, p.keeper ? QFont::DemiBold : QFont::Normal);
        qreal nameRight = right;
        std::optional<StatusChipSpec> keep;
        if (p.keeper) {
            // A chip's label is shown as it stands, never looked up.
            keep = StatusChipSpec{p.keepChip, Symbol("lock.fill"), Palette::green()};
            // A keeper's name is narrowed by the chip's width plus 7, so the chip always fits
            // after the name.
            nameRight -= statusChipSize(*keep).width() + 7;
        }
        const qreal top = twoLines(x, nameRight, {p.title, TextOrder::firstStrong}, fileFont,
                                   label_, {p.subtitle, TextOrder::leftToRight}, captionFont_,
                                   secondary_, Qt::ElideMiddle);
        if (keep) {
            // The chip follows the name's drawn width, capped at the bound. A short name keeps the
            // chip beside it, and a long, elided name puts the chip at the bound.
            const qreal nameWidth =
                std::min(QFontMetricsF(fileFont).horizontalAdvance(p.title), nameRight - x);
            const QSizeF size = statusChipSize(*keep);
            const qreal h1 = QFontMetricsF(fileFont).height();
            // The chip is centred vertically on the first line, whose top twoLines returned.
            paintStatusChip(painter_, QPointF(x + nameWidth + 7, top + (h1 - size.height()) / 2),
                            *keep);
        }
        paintSymbol(painter_, "arrow.forward.square", at.reveal.center(), kDuplicates.smallSymbol,
                    secondary_);
        // The last file gets no divider because the card ends with it.
        if (!p.last) divider(kDuplicates.dividerIndent);
    }

    void skippedHeader(const DuplicateRowPresentation& p,
                       const DuplicateRowDelegate::Parts& at) const {
        const QRectF tile(inner_.left(), mid_ - kDuplicates.skippedTile / 2,
                          kDuplicates.skippedTile, kDuplicates.skippedTile);
        paintIconTile(painter_, tile,
                      {"exclamationmark.triangle", Palette::orange(), kDuplicates.skippedTile,
                       kDuplicates.skippedTileCorner});
        // The text stops 8 before the chevron, the only control a skipped header paints.
        twoLines(tile.right() + 8, at.chevron.left() - 8, {p.title, TextOrder::natural}, nameFont_,
                 label_, {p.subtitle, TextOrder::natural}, captionFont_, secondary_,
                 Qt::ElideRight);
        chevron(at.chevron, p.expanded);
    }

    void skippedItem(const DuplicateRowPresentation& p,
                     const DuplicateRowDelegate::Parts& at) const {
        paintSymbol(painter_, "exclamationmark.circle", QPointF(inner_.left() + 8, mid_),
                    kDuplicates.smallSymbol * 0.85, Palette::orange());
        // A skipped item's first line uses the caption font and its second line caption2, one step
        // smaller than a file row.
        twoLines(inner_.left() + 26, at.reveal.left() - 10, {p.title, TextOrder::leftToRight},
                 captionFont_, label_, {p.subtitle, TextOrder::firstStrong},
                 textStyleFont(TextStyle::caption2), secondary_, Qt::ElideRight);
        paintSymbol(painter_, "arrow.forward.square", at.reveal.center(), kDuplicates.smallSymbol,
                    secondary_);
    }

private:
    void chevron(const QRectF& box, bool open) const {
        paintSymbol(painter_, open ? Symbol("chevron.up") : Symbol("chevron.down"), box.center(),
                    kDuplicates.smallSymbol * 0.75, secondary_);
    }

    // A hairline along the row's bottom, from `indent` to the card's right edge.
    void divider(qreal indent) const {
        // The divider uses the colour scheme's separator colour, with a thin 0.75 pen.
        painter_.setPen(QPen(schemeColors(colorScheme(palette_)).separator, 0.75));
        painter_.drawLine(QPointF(cardRect_.left() + indent, cardRect_.bottom()),
                          QPointF(cardRect_.right(), cardRect_.bottom()));
    }

    // Two lines centred on the row, each cut to the width; returns the first line's top.
    qreal twoLines(qreal left, qreal right, const OrderedText& first, const QFont& firstFont,
                   const QColor& firstColor, const OrderedText& second, const QFont& secondFont,
                   const QColor& secondColor, Qt::TextElideMode secondMode) const {
        // The two lines plus a 2 gap are centred on mid_. For example, with h1 = 16 and h2 = 13,
        // top is mid_ − 15.5 and the second line starts at top + 18. The first line is always
        // elided at the right; the second uses the caller's mode.
        const qreal h1 = QFontMetricsF(firstFont).height();
        const qreal h2 = QFontMetricsF(secondFont).height();
        const qreal top = mid_ - (h1 + 2 + h2) / 2;
        painter_.setFont(firstFont);
        painter_.setPen(firstColor);
        drawReadableText(
            painter_, QRectF(left, top, right - left, h1), Qt::AlignLeft | Qt::AlignVCenter,
            drawnInOrder(elided(first.text, firstFont, right - left, Qt::ElideRight), first.order));
        painter_.setFont(secondFont);
        painter_.setPen(secondColor);
        drawReadableText(
            painter_, QRectF(left, top + h1 + 2, right - left, h2),
            Qt::AlignLeft | Qt::AlignVCenter,
            drawnInOrder(elided(second.text, secondFont, right - left, secondMode), second.order));
        return top;
    }

    QPainter& painter_;
    const QPalette& palette_;
    QColor label_;
    QColor secondary_;
    QColor tertiary_;
    QRectF cardRect_;
    QRectF inner_;
    qreal mid_;
    QFont nameFont_;
    QFont captionFont_;
};

}  // namespace

DuplicateRowDelegate::DuplicateRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// If the role holds no presentation, QVariant::value returns a default-constructed one.
DuplicateRowPresentation DuplicateRowDelegate::presentation(const QModelIndex& index) {
    return index.data(DuplicateRowsModel::presentationRole).value<DuplicateRowPresentation>();
}

QSize DuplicateRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentation(index);
    // A card-ending row is taller by cardGap, and partsFromLeft trims the same amount off its
    // card, so the gap between cards is empty row space.
    return {option.rect.width(), rowHeight(p.kind) + (endsCard(p) ? kDuplicates.cardGap : 0)};
}

DuplicateRowDelegate::Parts DuplicateRowDelegate::parts(const QRect& rect, const QModelIndex& index,
                                                        Qt::LayoutDirection direction) const {
    // The rectangles are computed left to right and then placed for the direction. paint uses
    // partsFromLeft directly instead, because it mirrors the painter.
    Parts parts = partsFromLeft(rect, index);
    placeRowParts(direction, QRectF(rect),
                  {&parts.card, &parts.checkbox, &parts.button, &parts.chevron, &parts.reveal});
    return parts;
}

DuplicateRowDelegate::Parts DuplicateRowDelegate::partsFromLeft(const QRect& rect,
                                                                const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentation(index);
    Parts parts;
    // The card is inset 1 on each side, and for a card-ending row its bottom is trimmed by cardGap
    // to match sizeHint.
    parts.card = QRectF(rect).adjusted(1, 0, -1, endsCard(p) ? -kDuplicates.cardGap : 0);
    const QRectF inner = parts.card.adjusted(kDuplicates.rowPadding, 0, -kDuplicates.rowPadding, 0);
    const qreal mid = inner.center().y();
    switch (p.kind) {
        case DuplicateRow::Kind::group: {
            parts.chevron =
                QRectF(inner.right() - kDuplicates.smallSymbol, mid - kDuplicates.smallSymbol / 2,
                       kDuplicates.smallSymbol, kDuplicates.smallSymbol);
            const QFont font = textStyleFont(TextStyle::body);
            // The button is sized to its label plus padding on both sides. For example, an 80-wide
            // label with padding 10 gives a 100-wide button, placed 12 left of the chevron.
            const qreal width =
                QFontMetricsF(font).horizontalAdvance(p.button) + 2 * kDuplicates.rowButtonPadding;
            parts.button =
                QRectF(parts.chevron.left() - 12 - width, mid - kDuplicates.rowButtonHeight / 2.0,
                       width, kDuplicates.rowButtonHeight);
            break;
        }
        case DuplicateRow::Kind::file:
            if (!p.keeper) {
                parts.checkbox = QRectF(inner.left(), mid - kDuplicates.checkboxSize / 2,
                                        kDuplicates.checkboxSize + 3, kDuplicates.checkboxSize);
            }
            // The reveal target is an 18 by 18 square at the inner right edge, centred on the row.
            parts.reveal = QRectF(inner.right() - 18, mid - 9, 18, 18);
            break;
        case DuplicateRow::Kind::skippedHeader:
            parts.chevron =
                QRectF(inner.right() - kDuplicates.smallSymbol, mid - kDuplicates.smallSymbol / 2,
                       kDuplicates.smallSymbol, kDuplicates.smallSymbol);
            break;
        case DuplicateRow::Kind::skippedItem:
            parts.reveal = QRectF(inner.right() - 18, mid - 9, 18, 18);
            break;
    }
    return parts;
}

void DuplicateRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentation(index);
    const Parts at = partsFromLeft(option.rect, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Drawing goes card, then content, then focus ring on top, all inside save/restore so the
    // antialiasing hint and mirroring don't reach the next row.
    const MirroredPainting mirrored(*painter, option.direction, QRectF(option.rect));
    const RowPainter row(*painter, option.palette, at.card);
    row.card(p);
    switch (p.kind) {
        case DuplicateRow::Kind::group:
            row.group(p, at);
            break;
        case DuplicateRow::Kind::file:
            row.file(p, at, index.data(Qt::DecorationRole).value<QIcon>());
            break;
        case DuplicateRow::Kind::skippedHeader:
            row.skippedHeader(p, at);
            break;
        case DuplicateRow::Kind::skippedItem:
            row.skippedItem(p, at);
            break;
    }
    if (showsKeyboardFocus(option)) row.focusRing(p);
    painter->restore();
}

bool DuplicateRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        // A press or double click is taken, so a click toggles once.
        return event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Releases of any other button are left to the view.
    if (mouse->button() != Qt::LeftButton) return false;
    const QPointF at = mouse->position();
    // The mouse position is in unmirrored view coordinates, so hit tests use the direction-placed
    // parts.
    const Parts part = parts(option.rect, index, option.direction);
    const DuplicateRowPresentation p = presentation(index);
    switch (p.kind) {
        case DuplicateRow::Kind::group:
            if (part.button.contains(at)) {
                emit partClicked(index, selectCopiesPart);
            } else if (part.chevron.adjusted(-6, -6, 6, 6).contains(at)) {
                emit partClicked(index, disclosurePart);
            }
            // This returns true even when no part was hit, so the view takes no default action on
            // a header click.
            return true;
        case DuplicateRow::Kind::file:
            // Reveal is tested first, so a click on the icon reveals the file without also
            // toggling it. Keeper rows have no check box to toggle.
            if (part.reveal.adjusted(-4, -4, 4, 4).contains(at)) {
                emit partClicked(index, revealPart);
            } else if (!p.keeper && part.card.contains(at)) {
                // The whole row is the check box's hit area.
                model->setData(index, p.selected ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            return true;
        case DuplicateRow::Kind::skippedHeader:
            // Anywhere on the skipped header toggles it, matching the whole-card disclosure
            // rectangle the list reports.
            emit partClicked(index, disclosurePart);
            return true;
        case DuplicateRow::Kind::skippedItem:
            if (part.reveal.adjusted(-4, -4, 4, 4).contains(at))
                emit partClicked(index, revealPart);
            return true;
    }
    // Reached only for an unknown kind; the event is not consumed.
    return false;
}

bool DuplicateRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The tooltip appears only over a file's reveal icon. Skipped items and every other spot fall
    // through to the base class.
    if (event->type() == QEvent::ToolTip && presentation(index).kind == DuplicateRow::Kind::file &&
        parts(option.rect, index, option.direction).reveal.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), duplicateRevealToolTip(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace sorvane::ui
