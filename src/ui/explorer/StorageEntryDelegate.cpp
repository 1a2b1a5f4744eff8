#include "ui/explorer/StorageEntryDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/design/CardSurface.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/explorer/ExplorerStyle.h"
#include "viewmodel/explorer/StorageEntryListModel.h"

namespace sorvane::ui {
namespace {

const ExplorerMetrics& st = kExplorer;

QFont nameFont() { return systemFont(st.nameSize, QFont::DemiBold); }
QFont countsFont() { return systemFont(st.countsSize); }
// The interface font's digits are of equal width, so sizes line up from row to row.
QFont sizeFont() { return systemFont(st.sizeTextSize, QFont::DemiBold); }

const StorageEntryListModel* entries(const QModelIndex& index) {
    return qobject_cast<const StorageEntryListModel*>(index.model());
}

qreal contentHeight() {
    const qreal lines = QFontMetricsF(nameFont()).height() + st.lineSpacing +
                        QFontMetricsF(countsFont()).height() + st.lineSpacing + st.barHeight;
    return std::max(lines, st.rowTileSize);
}

// Draws `text` in `color` from `x` on the baseline band of `line`; returns where it ends.
qreal drawRun(QPainter& painter, const QString& text, const QColor& color, qreal x,
              const QRectF& line) {
    painter.setPen(color);
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.drawText(QRectF(x, line.top(), width + 1, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    return x + width;
}

}  // namespace

StorageEntryRowGeometry storageEntryRowGeometry(const QRectF& row, bool isFolder) {
    StorageEntryRowGeometry g;
    g.card = QRectF(row.left(), row.top(), row.width(), row.height() - st.rowSpacing);
    const QRectF inner =
        g.card.adjusted(st.rowPadding, st.rowPadding, -st.rowPadding, -st.rowPadding);
    const qreal midY = inner.center().y();
    g.reveal = QRectF(inner.right() - st.revealSize, midY - st.revealSize / 2, st.revealSize,
                      st.revealSize);
    // Every row keeps the chevron's room, so that sizes line up from row to row.
    qreal right = g.reveal.left() - st.rowGap;
    if (isFolder) {
        g.chevron = QRectF(right - st.chevronSize, midY - st.chevronSize / 2, st.chevronSize,
                           st.chevronSize);
    }
    right -= st.chevronSize + st.rowGap;
    g.size = QRectF(right - st.sizeSlotWidth, inner.top(), st.sizeSlotWidth, inner.height());
    g.tile = QRectF(inner.left(), midY - st.rowTileSize / 2, st.rowTileSize, st.rowTileSize);
    const qreal textLeft = g.tile.right() + st.rowGap;
    g.text = QRectF(textLeft, inner.top(), std::max<qreal>(0, g.size.left() - st.rowGap - textLeft),
                    inner.height());
    return g;
}

QSize StorageEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const qreal height = contentHeight() + 2 * st.rowPadding + st.rowSpacing;
    return QSize(option.rect.width(), static_cast<int>(std::ceil(height)));
}

void StorageEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const StorageEntryListModel* model = entries(index);
    if (!model) return;
    const StorageEntryRowPresentation row = model->presentation(index.row());
    // The view's own palette: its viewport shows the window through it.
    const QPalette& palette = option.widget ? option.widget->palette() : option.palette;
    const StorageEntryRowGeometry g = storageEntryRowGeometry(QRectF(option.rect), row.isFolder);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(*painter, g.card, {.elevation = CardElevation::flat}, palette);

    const Symbol kind = Symbol::find(row.symbol).value_or(Symbol("doc.fill"));
    paintIconTile(*painter, g.tile, {kind, Palette::brand(), st.rowTileSize, st.rowTileCorner});

    // The three lines, centred as a block.
    const qreal nameHeight = QFontMetricsF(nameFont()).height();
    const qreal countsHeight = QFontMetricsF(countsFont()).height();
    const qreal block = nameHeight + st.lineSpacing + countsHeight + st.lineSpacing + st.barHeight;
    const qreal top = g.text.center().y() - block / 2;
    const QRectF nameLine(g.text.left(), top, g.text.width(), nameHeight);
    const QRectF countsLine(g.text.left(), nameLine.bottom() + st.lineSpacing, g.text.width(),
                            countsHeight);
    const QRectF bar(g.text.left(), countsLine.bottom() + st.lineSpacing, g.text.width(),
                     st.barHeight);

    painter->setFont(nameFont());
    const qreal warningRoom = row.warning ? st.warningGap + st.warningSize : 0;
    const QString name = QFontMetricsF(nameFont())
                             .elidedText(row.name, Qt::ElideMiddle,
                                         std::max<qreal>(0, nameLine.width() - warningRoom));
    const qreal nameEnd =
        drawRun(*painter, name, SystemColors::label(palette), nameLine.left(), nameLine);
    if (row.warning) {
        paintSymbol(*painter, Symbol("exclamationmark.triangle.fill"),
                    QPointF(nameEnd + st.warningGap + st.warningSize / 2, nameLine.center().y()),
                    st.warningSize, Palette::orange());
    }

    painter->setFont(countsFont());
    painter->save();
    painter->setClipRect(countsLine);
    qreal x = drawRun(*painter, row.summary, SystemColors::secondaryLabel(palette),
                      countsLine.left(), countsLine);
    for (const std::optional<QString>& caution : {row.skipped, row.inaccessible}) {
        if (caution)
            x = drawRun(*painter, *caution, Palette::orange(), x + st.countsGap, countsLine);
    }
    painter->restore();

    painter->fillPath(capsule(bar),
                      withOpacity(SystemColors::secondaryLabel(palette), st.barTrackOpacity));
    if (row.share > 0) {
        painter->fillPath(
            capsule(QRectF(bar.left(), bar.top(), bar.width() * row.share, bar.height())),
            Palette::brand());
    }

    painter->setFont(sizeFont());
    painter->setPen(SystemColors::secondaryLabel(palette));
    painter->drawText(g.size, Qt::AlignRight | Qt::AlignVCenter, row.size);

    if (row.isFolder) {
        paintSymbol(*painter, Symbol("chevron.right"), g.chevron.center(), st.chevronSize,
                    SystemColors::tertiaryLabel(palette));
    }
    paintSymbol(*painter, Symbol("arrow.forward.square"), g.reveal.center(), st.revealSymbolSize,
                SystemColors::secondaryLabel(palette));
    painter->restore();
}

bool StorageEntryDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const StorageEntryListModel* model = entries(index);
    if (!model) return false;
    const StorageEntryRowGeometry g =
        storageEntryRowGeometry(QRectF(option.rect), model->presentation(index.row()).isFolder);
    revealClicked_ = g.reveal.contains(mouse->position());
    if (!revealClicked_) return false;
    emit revealRequested(index.row());
    return true;
}

bool StorageEntryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const StorageEntryListModel* model = entries(index);
    if (!model || event->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const StorageEntryRowPresentation row = model->presentation(index.row());
    const StorageEntryRowGeometry g = storageEntryRowGeometry(QRectF(option.rect), row.isFolder);
    QString tip;
    if (g.reveal.contains(event->pos())) {
        tip = tr("Show in Finder");
    } else if (row.warning && g.text.contains(event->pos())) {
        tip = tr("Some contents were skipped or inaccessible");
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), tip, view);
    }
    return true;
}

}  // namespace sorvane::ui
