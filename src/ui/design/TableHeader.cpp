/*
 * Paints each horizontal header section itself: the background, a bottom hairline, a separator
 * before the next visual section, the elided title in the secondary tone and, for the sorted
 * column, an up or down chevron. Positions are worked out left to right and then mirrored for a
 * right-to-left header, so one layout serves both directions.
 */
#include "ui/design/TableHeader.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/Divider.h"
#include "ui/design/Mirroring.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {
namespace {

constexpr qreal kHeaderPadding = 8;

}  // namespace

TableHeader::TableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Sections of selected items are not drawn highlighted.
    setHighlightSections(false);
}

void TableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // Saved and restored so that the hints, font and pen set here do not stay on the caller's
    // painter.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->fillRect(rect, SystemColors::controlBackground(palette()));
    const QRectF area(rect);
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    paintDivider(*painter, QRectF(area.left(), area.bottom(), area.width(), 1), palette());
    // Between this section and the next, which follows on the left in a right-to-left header.
    if (visualIndex(logicalIndex) < count() - 1) {
        paintDivider(
            *painter,
            QRectF(mirrored ? area.left() : area.right(), area.top() + 4, 1, area.height() - 8),
            palette());
    }
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QColor ink = toneColor(LabelTone::secondary, palette());
    const QFontMetricsF metrics(font());
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    // The chevron is 60% of the line height, so a 16-unit line gives a 9.6 square.
    const qreal chevron = sorted ? metrics.height() * 0.6 : 0;
    // Laid out from the left: the title, then the chevron right after it; a right-to-left
    // header reads from the right, the chevron after the title there too.
    QRectF textArea =
        area.adjusted(kHeaderPadding, 0, -kHeaderPadding - (sorted ? chevron + 4 : 0), 0);
    // The title is elided to the width left after the padding and the chevron slot.
    const QString shown = metrics.elidedText(title, Qt::ElideRight, textArea.width());
    // The chevron sits 4 units after the drawn text but is capped at the right padding, so a short
    // title keeps it close and a long one cannot push it out of the section.
    const QRectF chevronBox(std::min(textArea.left() + metrics.horizontalAdvance(shown) + 4,
                                     area.right() - kHeaderPadding - chevron),
                            area.center().y() - chevron / 2, chevron, chevron);
    // Mirroring comes after chevronBox, which is worked out from the unmirrored text area.
    if (mirrored) textArea = mirroredRect(area, textArea);
    painter->setFont(font());
    painter->setPen(ink);
    painter->drawText(textArea, Qt::AlignVCenter | Qt::AlignLeading, shown);
    if (sorted) {
        paintSymbol(*painter,
                    sortIndicatorOrder() == Qt::AscendingOrder ? Symbol("chevron.up")
                                                               : Symbol("chevron.down"),
                    (mirrored ? mirroredRect(area, chevronBox) : chevronBox).center(), chevron, ink,
                    QFont::DemiBold);
    }
    painter->restore();
}

}  // namespace sorvane::ui
