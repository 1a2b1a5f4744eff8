#include "ui/duplicates/DuplicateRowDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/IconTile.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/duplicates/DuplicatesStyle.h"
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

namespace sorvane::ui {
namespace {

using Kind = DuplicateRow::Kind;
const DuplicatesMetrics& m = kDuplicates;

bool startsCard(Kind kind) { return kind == Kind::group || kind == Kind::skippedHeader; }

bool endsCard(const DuplicateRowPresentation& row) {
    switch (row.kind) {
        case Kind::group:
        case Kind::skippedHeader:
            return !row.expanded;
        case Kind::file:
            return row.last;
        case Kind::skippedItem:
            return row.last;
    }
    return true;
}

int rowHeight(Kind kind) {
    switch (kind) {
        case Kind::group:
            return m.groupRowHeight;
        case Kind::file:
            return m.fileRowHeight;
        case Kind::skippedHeader:
            return m.skippedHeaderHeight;
        case Kind::skippedItem:
            return m.skippedRowHeight;
    }
    return m.fileRowHeight;
}

QString elided(const QString& text, const QFont& font, qreal width, Qt::TextElideMode mode) {
    return QFontMetricsF(font).elidedText(text, mode, std::max<qreal>(width, 0));
}

DuplicateRowPresentation presentationOf(DuplicateFinderViewModel& viewModel, int row) {
    DuplicateRowPresentation p = viewModel.rows().present(row);
    if (p.kind == Kind::skippedItem) p.last = row + 1 >= viewModel.rows().rowCount();
    return p;
}

}  // namespace

DuplicateRowDelegate::DuplicateRowDelegate(DuplicateFinderViewModel& viewModel, QObject* parent)
    : QStyledItemDelegate(parent), viewModel_(viewModel) {}

QSize DuplicateRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentationOf(viewModel_, index.row());
    return {option.rect.width(), rowHeight(p.kind) + (endsCard(p) ? m.cardGap : 0)};
}

DuplicateRowDelegate::Parts DuplicateRowDelegate::parts(const QRect& rect,
                                                        const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentationOf(viewModel_, index.row());
    Parts parts;
    parts.card = QRectF(rect).adjusted(1, 0, -1, endsCard(p) ? -m.cardGap : 0);
    const QRectF inner = parts.card.adjusted(m.rowPadding, 0, -m.rowPadding, 0);
    const qreal mid = inner.center().y();
    switch (p.kind) {
        case Kind::group: {
            parts.chevron = QRectF(inner.right() - m.smallSymbol, mid - m.smallSymbol / 2,
                                   m.smallSymbol, m.smallSymbol);
            const QFont font = textStyleFont(TextStyle::body);
            const qreal width =
                QFontMetricsF(font).horizontalAdvance(p.button) + 2 * m.rowButtonPadding;
            parts.button = QRectF(parts.chevron.left() - 12 - width, mid - m.rowButtonHeight / 2.0,
                                  width, m.rowButtonHeight);
            break;
        }
        case Kind::file:
            if (!p.keeper) {
                parts.checkbox = QRectF(inner.left(), mid - m.checkboxSize / 2, m.checkboxSize + 3,
                                        m.checkboxSize);
            }
            parts.reveal = QRectF(inner.right() - 18, mid - 9, 18, 18);
            break;
        case Kind::skippedHeader:
            parts.chevron = QRectF(inner.right() - m.smallSymbol, mid - m.smallSymbol / 2,
                                   m.smallSymbol, m.smallSymbol);
            break;
        case Kind::skippedItem:
            parts.reveal = QRectF(inner.right() - 18, mid - 9, 18, 18);
            break;
    }
    return parts;
}

void DuplicateRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const DuplicateRowPresentation p = presentationOf(viewModel_, index.row());
    const Parts at = parts(option.rect, index);
    const QPalette& palette = option.palette;
    const QColor label = SystemColors::label(palette);
    const QColor secondary = SystemColors::secondaryLabel(palette);
    const QColor tertiary = SystemColors::tertiaryLabel(palette);
    const bool groupCard = p.kind == Kind::group || p.kind == Kind::file;
    const QColor tint = groupCard ? Palette::brand() : Palette::orange();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The card's part of this row: rounded on top where the card starts, below where it ends.
    const qreal radius = kCard.cornerRadius;
    QPainterPath shape;
    {
        const QRectF card = at.card;
        const qreal top = startsCard(p.kind) ? radius : 0;
        const qreal bottom = endsCard(p) ? radius : 0;
        shape.moveTo(card.left(), card.top() + top);
        if (top > 0) shape.arcTo(card.left(), card.top(), 2 * top, 2 * top, 180, -90);
        shape.lineTo(card.right() - top, card.top());
        if (top > 0) shape.arcTo(card.right() - 2 * top, card.top(), 2 * top, 2 * top, 90, -90);
        shape.lineTo(card.right(), card.bottom() - bottom);
        if (bottom > 0) {
            shape.arcTo(card.right() - 2 * bottom, card.bottom() - 2 * bottom, 2 * bottom,
                        2 * bottom, 0, -90);
        }
        shape.lineTo(card.left() + bottom, card.bottom());
        if (bottom > 0) {
            shape.arcTo(card.left(), card.bottom() - 2 * bottom, 2 * bottom, 2 * bottom, 270, -90);
        }
        shape.closeSubpath();
    }
    painter->fillPath(shape, SystemColors::controlBackground(palette));
    painter->fillPath(shape, withOpacity(tint, kCard.tintOpacity));
    const QColor border = withOpacity(label, kCard.borderOpacity);
    painter->setPen(QPen(border, kCard.borderWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(withOpacity(Palette::brand(), 0.5), 1.5));
        painter->drawPath(shape);
    }

    const QRectF inner = at.card.adjusted(m.rowPadding, 0, -m.rowPadding, 0);
    const qreal mid = inner.center().y();
    const QFont nameFont = systemFont(m.nameSize, QFont::DemiBold);
    const QFont captionFont = textStyleFont(TextStyle::caption);

    auto drawChevron = [&](const QRectF& box, bool open) {
        paintSymbol(*painter, open ? Symbol("chevron.up") : Symbol("chevron.down"), box.center(),
                    m.smallSymbol * 0.75, secondary);
    };
    auto twoLines = [&](qreal left, qreal right, const QString& first, const QFont& firstFont,
                        const QColor& firstColor, const QString& second, const QFont& secondFont,
                        const QColor& secondColor, Qt::TextElideMode secondMode) {
        const qreal h1 = QFontMetricsF(firstFont).height();
        const qreal h2 = QFontMetricsF(secondFont).height();
        const qreal top = mid - (h1 + 2 + h2) / 2;
        painter->setFont(firstFont);
        painter->setPen(firstColor);
        painter->drawText(QRectF(left, top, right - left, h1), Qt::AlignLeft | Qt::AlignVCenter,
                          elided(first, firstFont, right - left, Qt::ElideRight));
        painter->setFont(secondFont);
        painter->setPen(secondColor);
        painter->drawText(QRectF(left, top + h1 + 2, right - left, h2),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          elided(second, secondFont, right - left, secondMode));
        return top;
    };

    switch (p.kind) {
        case Kind::group: {
            const QRectF tile(inner.left(), mid - m.groupTile / 2, m.groupTile, m.groupTile);
            paintIconTile(*painter, tile,
                          {"doc.on.doc.fill", Palette::brand(), m.groupTile, m.groupTileCorner});
            const StatusChipSpec chip{p.chip, Symbol("arrow.down.circle"), Palette::green()};
            const QSizeF chipSize = statusChipSize(chip);
            const QPointF chipAt(at.button.left() - 12 - chipSize.width(),
                                 mid - chipSize.height() / 2);
            paintStatusChip(*painter, chipAt, chip);
            twoLines(tile.right() + 12, chipAt.x() - 12, p.title, nameFont, label, p.subtitle,
                     captionFont, secondary, Qt::ElideRight);
            // "Select copies" / "Clear": a bordered button.
            painter->setPen(QPen(withOpacity(label, 0.18), 0.75));
            painter->setBrush(p.actionsEnabled ? SystemColors::controlBackground(palette)
                                               : Qt::transparent);
            painter->drawPath(roundedRect(at.button, 6));
            painter->setFont(textStyleFont(TextStyle::body));
            painter->setPen(p.actionsEnabled ? label : tertiary);
            painter->drawText(at.button, Qt::AlignCenter, p.button);
            drawChevron(at.chevron, p.expanded);
            if (p.expanded) {
                painter->setPen(QPen(withOpacity(label, 0.1), 0.75));
                painter->drawLine(QPointF(at.card.left(), at.card.bottom()),
                                  QPointF(at.card.right(), at.card.bottom()));
            }
            break;
        }
        case Kind::file: {
            qreal x = inner.left();
            if (p.keeper) {
                paintSymbol(*painter, "checkmark.shield.fill", QPointF(x + 9, mid), m.smallSymbol,
                            Palette::green());
            } else {
                paintCheckboxBox(*painter, at.checkbox.adjusted(0, 0, -3, 0), p.selected,
                                 Palette::brand(), label);
            }
            x += 18 + 11;
            const QIcon icon = viewModel_.fileIcon(p.path);
            if (!icon.isNull()) {
                icon.paint(painter,
                           QRectF(x, mid - m.iconSize / 2, m.iconSize, m.iconSize).toRect());
            } else {
                paintSymbol(*painter, "doc", QPointF(x + m.iconSize / 2, mid), m.iconSize * 0.8,
                            secondary);
            }
            x += m.iconSize + 11;
            qreal right = at.reveal.left() - 11;
            if (!p.date.isEmpty()) {
                const qreal width = QFontMetricsF(captionFont).horizontalAdvance(p.date);
                painter->setFont(captionFont);
                painter->setPen(tertiary);
                painter->drawText(QRectF(right - width, mid - 10, width, 20),
                                  Qt::AlignRight | Qt::AlignVCenter, p.date);
                right -= width + 11;
            }
            const QFont fileFont =
                systemFont(m.fileNameSize, p.keeper ? QFont::DemiBold : QFont::Normal);
            qreal nameRight = right;
            std::optional<StatusChipSpec> keep;
            if (p.keeper) {
                // A chip's label is shown as it stands, never looked up.
                keep =
                    StatusChipSpec{QStringLiteral("Keep"), Symbol("lock.fill"), Palette::green()};
                nameRight -= statusChipSize(*keep).width() + 7;
            }
            const qreal top = twoLines(x, nameRight, p.title, fileFont, label, p.subtitle,
                                       captionFont, secondary, Qt::ElideMiddle);
            if (keep) {
                const qreal nameWidth =
                    std::min(QFontMetricsF(fileFont).horizontalAdvance(p.title), nameRight - x);
                const QSizeF size = statusChipSize(*keep);
                const qreal h1 = QFontMetricsF(fileFont).height();
                paintStatusChip(*painter,
                                QPointF(x + nameWidth + 7, top + (h1 - size.height()) / 2), *keep);
            }
            paintSymbol(*painter, "arrow.forward.square", at.reveal.center(), m.smallSymbol,
                        secondary);
            if (!p.last) {
                painter->setPen(QPen(withOpacity(label, 0.1), 0.75));
                painter->drawLine(QPointF(at.card.left() + m.dividerIndent, at.card.bottom()),
                                  QPointF(at.card.right(), at.card.bottom()));
            }
            break;
        }
        case Kind::skippedHeader: {
            const QRectF tile(inner.left(), mid - m.skippedTile / 2, m.skippedTile, m.skippedTile);
            paintIconTile(*painter, tile,
                          {"exclamationmark.triangle", Palette::orange(), m.skippedTile,
                           m.skippedTileCorner});
            twoLines(tile.right() + 8, at.chevron.left() - 8, p.title, nameFont, label, p.subtitle,
                     captionFont, secondary, Qt::ElideRight);
            drawChevron(at.chevron, p.expanded);
            break;
        }
        case Kind::skippedItem: {
            paintSymbol(*painter, "exclamationmark.circle", QPointF(inner.left() + 8, mid),
                        m.smallSymbol * 0.85, Palette::orange());
            twoLines(inner.left() + 26, at.reveal.left() - 10, p.title, captionFont, label,
                     p.subtitle, textStyleFont(TextStyle::caption2), secondary, Qt::ElideRight);
            paintSymbol(*painter, "arrow.forward.square", at.reveal.center(), m.smallSymbol,
                        secondary);
            break;
        }
    }
    painter->restore();
}

bool DuplicateRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        // A press or double click is taken, so a click toggles once.
        return event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPointF at = mouse->position();
    const Parts part = parts(option.rect, index);
    const DuplicateRow row = viewModel_.rows().row(index.row());
    const DuplicateRowPresentation p = presentationOf(viewModel_, index.row());
    switch (row.kind) {
        case Kind::group:
            if (part.button.contains(at)) {
                viewModel_.toggleCopiesSelection(row.group);
            } else if (part.chevron.adjusted(-6, -6, 6, 6).contains(at)) {
                viewModel_.toggleGroupExpansion(row.group);
            }
            return true;
        case Kind::file:
            if (part.reveal.adjusted(-4, -4, 4, 4).contains(at)) {
                viewModel_.reveal(p.path);
            } else if (!p.keeper && part.card.contains(at)) {
                // The whole row is the check box's hit area.
                viewModel_.setFileSelected(row.group, row.file, !p.selected);
            }
            return true;
        case Kind::skippedHeader:
            viewModel_.toggleSkippedExpansion();
            return true;
        case Kind::skippedItem:
            if (part.reveal.adjusted(-4, -4, 4, 4).contains(at)) viewModel_.reveal(p.path);
            return true;
    }
    return false;
}

bool DuplicateRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && viewModel_.rows().row(index.row()).kind == Kind::file &&
        parts(option.rect, index).reveal.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Reveal in Finder"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace sorvane::ui
