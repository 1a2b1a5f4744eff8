/*
 * Paints each storage entry row and answers clicks and tooltips on it. The layout is worked out
 * from the left by entryGeometryFromLeft. paint draws that layout inside a MirroredPainting, so a
 * right-to-left row is drawn flipped. editorEvent and helpEvent compare mouse positions, so they
 * need rectangles in real coordinates and go through storageEntryRowGeometry, which places the
 * parts for the direction. Each row's data is the StorageEntryListModel's presentation for the
 * index's row. A left-button release on the reveal rectangle sets revealClicked_ and emits
 * revealRequested; the list reads that flag back through takeRevealClick.
 */
#include "ui/explorer/StorageEntryDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/design/CardSurface.h"
#include "ui/design/FocusRing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/explorer/ExplorerStyle.h"
#include "viewmodel/explorer/StorageEntryListModel.h"

namespace sorvane::ui {
namespace {

QFont nameFont() { return systemFont(kExplorer.nameSize, QFont::DemiBold); }
QFont countsFont() { return systemFont(kExplorer.countsSize); }
// The interface font's digits are of equal width, so sizes line up from row to row.
QFont sizeFont() { return systemFont(kExplorer.sizeTextSize, QFont::DemiBold); }

// Null when the index has no model or belongs to another model; every entry point below bails out
// on null.
const StorageEntryListModel* entries(const QModelIndex& index) {
    return qobject_cast<const StorageEntryListModel*>(index.model());
}

// The three stacked lines (name, counts, bar) with their two gaps, but never less than the tile.
// For example, lines of 17 and 14 with gaps of 2 and a bar of 4 make 39; with a tile of 44 the
// result is 44.
qreal contentHeight() {
    const qreal lines = QFontMetricsF(nameFont()).height() + kExplorer.lineSpacing +
                        QFontMetricsF(countsFont()).height() + kExplorer.lineSpacing +
                        kExplorer.barHeight;
    return std::max(lines, kExplorer.rowTileSize);
}

// Draws `text` in `color` from `x` on the baseline band of `line`; returns where it ends.
qreal drawRun(QPainter& painter, const QString& text, const QColor& color, qreal x,
              const QRectF& line, TextOrder order = TextOrder::natural) {
    painter.setPen(color);
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    drawReadableText(painter, QRectF(x, line.top(), width + 1, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, drawnInOrder(text, order));
    // The next run starts at the measured advance, not at the extra pixel the drawing rectangle
    // was given.
    return x + width;
}

}  // namespace

namespace {

// The parts laid out from the left; a right-to-left row is painted through a flip of these.
StorageEntryRowGeometry entryGeometryFromLeft(const QRectF& row, bool isFolder) {
    StorageEntryRowGeometry g;
    // The card stops rowSpacing short of the row's bottom, which leaves the gap between rows;
    // sizeHint adds the same amount back.
    g.card = QRectF(row.left(), row.top(), row.width(), row.height() - kExplorer.rowSpacing);
    const QRectF inner = g.card.adjusted(kExplorer.rowPadding, kExplorer.rowPadding,
                                         -kExplorer.rowPadding, -kExplorer.rowPadding);
    const qreal midY = inner.center().y();
    g.reveal = QRectF(inner.right() - kExplorer.revealSize, midY - kExplorer.revealSize / 2,
                      kExplorer.revealSize, kExplorer.revealSize);
    // Every row keeps the chevron's room, so that sizes line up from row to row.
    qreal right = g.reveal.left() - kExplorer.rowGap;
    if (isFolder) {
        g.chevron = QRectF(right - kExplorer.chevronSize, midY - kExplorer.chevronSize / 2,
                           kExplorer.chevronSize, kExplorer.chevronSize);
    }
    // The chevron's room is taken off for files as well, where chevron stays an empty rectangle,
    // so the size slot sits at the same x in every row.
    right -= kExplorer.chevronSize + kExplorer.rowGap;
    g.size = QRectF(right - kExplorer.sizeSlotWidth, inner.top(), kExplorer.sizeSlotWidth,
                    inner.height());
    g.tile = QRectF(inner.left(), midY - kExplorer.rowTileSize / 2, kExplorer.rowTileSize,
                    kExplorer.rowTileSize);
    const qreal textLeft = g.tile.right() + kExplorer.rowGap;
    // The text gets whatever lies between the tile and the size slot, clamped at 0 so that a very
    // narrow row gives an empty width rather than a negative one.
    g.text =
        QRectF(textLeft, inner.top(),
               std::max<qreal>(0, g.size.left() - kExplorer.rowGap - textLeft), inner.height());
    return g;
}

}  // namespace

// Hit testing needs the parts where they really lie, so the left-based layout is passed through
// placeRowParts for the direction, all six rectangles within the same row.
StorageEntryRowGeometry storageEntryRowGeometry(const QRectF& row, bool isFolder,
                                                Qt::LayoutDirection direction) {
    StorageEntryRowGeometry g = entryGeometryFromLeft(row, isFolder);
    placeRowParts(direction, row, {&g.card, &g.tile, &g.text, &g.size, &g.chevron, &g.reveal});
    return g;
}

// Every row has the same height: the content, padding above and below, and the spacing under the
// card, rounded up. The index is not consulted, and the width follows the option.
QSize StorageEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const qreal height = contentHeight() + 2 * kExplorer.rowPadding + kExplorer.rowSpacing;
    return QSize(option.rect.width(), static_cast<int>(std::ceil(height)));
}

void StorageEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const StorageEntryListModel* model = entries(index);
    if (!model) return;
    const StorageEntryRowPresentation row = model->presentation(index.row());
    // The view's own palette: its viewport shows the window through it.
    const QPalette& palette = option.widget ? option.widget->palette() : option.palette;
    // The geometry is built from the left even for a right-to-left row, because the
    // MirroredPainting below flips the drawing about option.rect.
    const StorageEntryRowGeometry g = entryGeometryFromLeft(QRectF(option.rect), row.isFolder);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const MirroredPainting mirrored(*painter, option.direction, QRectF(option.rect));
    paintCard(*painter, g.card, {.elevation = CardElevation::flat}, palette);

    // A symbol name that Symbol::find does not know falls back to the document symbol.
    const Symbol kind = Symbol::find(row.symbol).value_or(Symbol("doc.fill"));
    paintIconTile(*painter, g.tile,
                  {kind, Palette::brand(), kExplorer.rowTileSize, kExplorer.rowTileCorner});

    // The three lines, centred as a block.
    const qreal nameHeight = QFontMetricsF(nameFont()).height();
    const qreal countsHeight = QFontMetricsF(countsFont()).height();
    const qreal block = nameHeight + kExplorer.lineSpacing + countsHeight + kExplorer.lineSpacing +
                        kExplorer.barHeight;
    // The block is the same stack that contentHeight measures, but without the tile minimum, so it
    // is centred vertically on the text area.
    const qreal top = g.text.center().y() - block / 2;
    const QRectF nameLine(g.text.left(), top, g.text.width(), nameHeight);
    const QRectF countsLine(g.text.left(), nameLine.bottom() + kExplorer.lineSpacing,
                            g.text.width(), countsHeight);
    const QRectF bar(g.text.left(), countsLine.bottom() + kExplorer.lineSpacing, g.text.width(),
                     kExplorer.barHeight);

    painter->setFont(nameFont());
    // Room for the warning triangle is taken off before eliding, so that the symbol still fits
    // after even the longest name. ElideMiddle keeps the start and the end of the name.
    const qreal warningRoom = row.warning ? kExplorer.warningGap + kExplorer.warningSize : 0;
    const QString name = QFontMetricsF(nameFont())
                             .elidedText(row.name, Qt::ElideMiddle,
                                         std::max<qreal>(0, nameLine.width() - warningRoom));
    // nameEnd is where the shortened name stops, so the triangle follows the text rather than the
    // line's far edge.
    const qreal nameEnd = drawRun(*painter, name, SystemColors::label(palette), nameLine.left(),
                                  nameLine, TextOrder::firstStrong);
    if (row.warning) {
        paintSymbol(*painter, Symbol("exclamationmark.triangle.fill"),
                    QPointF(nameEnd + kExplorer.warningGap + kExplorer.warningSize / 2,
                            nameLine.center().y()),
                    kExplorer.warningSize, Palette::orange());
    }

    painter->setFont(countsFont());
    // The summary and the cautions are drawn as successive runs that can run past the line; the
    // clip cuts them at countsLine, and restore removes the clip before the bar is drawn.
    painter->save();
    painter->setClipRect(countsLine);
    qreal x = drawRun(*painter, row.summary, SystemColors::secondaryLabel(palette),
                      countsLine.left(), countsLine, TextOrder::leftToRight);
    // skipped comes first, then inaccessible, each only when present, each countsGap after the run
    // before it.
    for (const std::optional<QString>& caution : {row.skipped, row.inaccessible}) {
        if (caution)
            x = drawRun(*painter, *caution, Palette::orange(), x + kExplorer.countsGap, countsLine);
    }
    painter->restore();

    // The track covers the whole bar. The fill starts at the left, in painted coordinates, and
    // spans share of the width: a share of 0.25 on a bar 200 wide fills 50. A share of 0 or less
    // draws no fill.
    painter->fillPath(capsule(bar), withOpacity(SystemColors::secondaryLabel(palette),
                                                kExplorer.barTrackOpacity));
    if (row.share > 0) {
        painter->fillPath(
            capsule(QRectF(bar.left(), bar.top(), bar.width() * row.share, bar.height())),
            Palette::brand());
    }

    painter->setFont(sizeFont());
    painter->setPen(SystemColors::secondaryLabel(palette));
    // Right alignment in the fixed-width slot keeps the ends of the sizes in one column.
    drawReadableText(*painter, g.size, Qt::AlignRight | Qt::AlignVCenter,
                     drawnInOrder(row.size, TextOrder::firstStrong));

    if (row.isFolder) {
        paintSymbol(*painter, Symbol("chevron.right"), g.chevron.center(), kExplorer.chevronSize,
                    SystemColors::tertiaryLabel(palette));
    }
    paintSymbol(*painter, Symbol("arrow.forward.square"), g.reveal.center(),
                kExplorer.revealSymbolSize, SystemColors::secondaryLabel(palette));
    if (showsKeyboardFocus(option)) strokeFocusRing(*painter, g.card, kCard.cornerRadius);
    painter->restore();
}

bool StorageEntryDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    // Presses and every other event return false and are left to the view; only a left-button
    // release is looked at.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const StorageEntryListModel* model = entries(index);
    if (!model) return false;
    // The mouse position is in real coordinates, so the direction-aware geometry is used here
    // instead of the left-based one.
    const StorageEntryRowGeometry g = storageEntryRowGeometry(
        QRectF(option.rect), model->presentation(index.row()).isFolder, option.direction);
    // Set on every left release, so a click outside the reveal rectangle clears a flag an earlier
    // click left behind.
    revealClicked_ = g.reveal.contains(mouse->position());
    if (!revealClicked_) return false;
    emit revealRequested(index.row());
    return true;
}

bool StorageEntryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const StorageEntryListModel* model = entries(index);
    // Non-tooltip help events and indexes from other models get the base class's handling.
    if (!model || event->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const StorageEntryRowPresentation row = model->presentation(index.row());
    const StorageEntryRowGeometry g =
        storageEntryRowGeometry(QRectF(option.rect), row.isFolder, option.direction);
    QString tip;
    // The reveal tooltip takes precedence; the warning's tooltip answers anywhere over the text
    // area, not only over the triangle.
    if (g.reveal.contains(event->pos())) {
        tip = ExplorerTexts::showInFinder();
    } else if (row.warning && g.text.contains(event->pos())) {
        tip = ExplorerTexts::incompleteEntry();
    }
    // An empty tip hides any tooltip still shown, for example after moving off the reveal symbol;
    // true is returned either way, so the base class adds no tooltip of its own.
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), tip, view);
    }
    return true;
}

}  // namespace sorvane::ui
