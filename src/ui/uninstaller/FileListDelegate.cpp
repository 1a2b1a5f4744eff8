/*
 * Draws the rows of a file list and turns clicks on them into model writes; the model marks each
 * row as a file or a group header through FileListRole::header. Both paint paths lay a row out
 * from the left with fileRowFromLeft or headerBoxFromLeft and draw through MirroredPainting for
 * the view's direction. The public fileRowGeometry and headerBox run the same layout through
 * placeRowParts, so hit tests and the list's button strip line up with what was drawn. A row is
 * highlighted when it is the ActionListView's action row or the pointer is over it, and
 * editorEvent acts on a left-button release.
 */
#include "ui/uninstaller/FileListDelegate.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/ByteCount.h"
#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/FocusRing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/uninstaller/ActionListView.h"
#include "ui/uninstaller/LeftoverGroupLook.h"
#include "ui/uninstaller/UninstallerStyle.h"
#include "viewmodel/uninstaller/FileListRoles.h"
#include "viewmodel/uninstaller/LeftoverGroups.h"

namespace sorvane::ui {
namespace {

// The list's own inset around each row, as a platform list leaves one.
constexpr int kRowInset = 2;

// A row whose model gives no header data counts as a file, since an invalid QVariant converts to
// false.
bool isHeader(const QModelIndex& index) { return index.data(FileListRole::header).toBool(); }

QFont captionFont() { return textStyleFont(TextStyle::caption); }
QFont headerTitleFont() { return systemFont(kFileRow.titleSize, QFont::DemiBold); }
QFont headerCountFont() { return systemFont(kFileRow.countSize, QFont::DemiBold); }
QFont headerTotalFont() { return systemFont(kFileRow.totalSize, QFont::DemiBold); }

// Wide enough for any size the byte-count text writes: the widest count of each unit (a count
// that rounds up to the next unit, such as 999,990,000 bytes, reads as a short "1 GB").
qreal sizeColumnWidth(const QFont& font) {
    // Measures each candidate's formatted text in this font and keeps the largest advance; the
    // result depends only on the font and is measured again on every layout call.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const int64_t bytes : {int64_t{999}, int64_t{999'499}, int64_t{999'949'999},
                                int64_t{999'994'999'999}, int64_t{999'994'999'999'999}}) {
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::fromStdString(formatByteCount(bytes))));
    }
    return widest;
}

// Only Checked becomes Unchecked; any other state, PartiallyChecked or none at all, becomes
// Checked.
void toggleCheck(QAbstractItemModel* model, const QModelIndex& index) {
    const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace

// `tint_` colours the file rows' check boxes (headers use the brand colour instead); `actions_`
// sets the width of the buttons' room in every file row.
FileListDelegate::FileListDelegate(const QColor& tint, int actions, QObject* parent)
    : QStyledItemDelegate(parent), tint_(tint), actions_(actions) {}

namespace {

// The parts of a file's row at `row`, laid out from the left. The text keeps clear of the
// buttons' room on every row, whether or not the buttons stand there now, so that a path keeps
// its width as the pointer moves across the rows.
FileRowGeometry fileRowFromLeft(const QRect& row, const QFont& font, int actions) {
    const FileRowMetrics& m = kFileRow;
    FileRowGeometry g;
    // The background is the row shortened by kRowInset at top and bottom, which leaves a gap
    // between neighbouring highlights; the content area takes the row padding inside it.
    g.background = QRectF(row).adjusted(0, kRowInset, 0, -kRowInset);
    const QRectF content = g.background.adjusted(m.rowPaddingSide, m.rowPaddingVertical,
                                                 -m.rowPaddingSide, -m.rowPaddingVertical);
    const qreal middle = content.center().y();
    const qreal side = kCheckbox.boxSide;
    // The check box and the icon are centred on the content's middle, with the icon one check box
    // spacing after the box.
    g.box = QRectF(content.left(), middle - side / 2, side, side);
    g.icon = QRectF(g.box.right() + kCheckbox.spacing, middle - m.fileIconSide / 2, m.fileIconSide,
                    m.fileIconSide);
    // Every row keeps room for the widest size, so that the buttons stand in one column.
    const qreal sizeWidth = sizeColumnWidth(font);
    // The size column sits flush with the content's right edge.
    g.size = QRectF(content.right() - sizeWidth, content.top(), sizeWidth, content.height());
    // For 2 buttons of side 28 with a spacing of 4, the room is 2*28 + 1*4 = 60; for one button it
    // is just that button's side.
    const int actionsWidth = actions * m.actionButtonSide + (actions - 1) * m.actionSpacing;
    // The room is floored to whole pixels and ends rowSpacing before the size column.
    g.actions = QRect(static_cast<int>(std::floor(g.size.left() - m.rowSpacing - actionsWidth)),
                      static_cast<int>(std::floor(middle - m.actionButtonSide / 2.0)), actionsWidth,
                      m.actionButtonSide);
    const qreal textLeft = g.icon.right() + m.rowSpacing;
    const qreal textRight = g.actions.left() - m.rowSpacing;
    // On a row too narrow for its parts, the text width clamps at zero instead of going negative.
    g.text =
        QRectF(textLeft, content.top(), std::max<qreal>(0, textRight - textLeft), content.height());
    return g;
}

// The check box of a group's header at `row`, laid out from the left.
QRectF headerBoxFromLeft(const QRect& row) {
    // Follows paintHeader's walk: side padding, chevron, one header spacing, then the box. The box
    // is centred on the full row's middle, which equals the inset row's middle because the inset
    // is the same at top and bottom.
    const FileRowMetrics& m = kFileRow;
    const qreal side = kCheckbox.boxSide;
    const qreal left = row.left() + m.rowPaddingSide + m.chevronSize + m.headerSpacing;
    return {left, QRectF(row).center().y() - side / 2, side, side};
}

}  // namespace

FileRowGeometry FileListDelegate::fileRowGeometry(const QRect& row, const QFont& font,
                                                  Qt::LayoutDirection direction) const {
    // The layout used outside painting: OrphanListScreen places its strip at `.actions`, and paint
    // strokes the focus ring around `.background`, which spans the row's full width and so needs
    // no placing.
    FileRowGeometry g = fileRowFromLeft(row, font, actions_);
    // The buttons' room has whole coordinates, and keeps them mirrored.
    QRectF actions(g.actions);
    placeRowParts(direction, QRectF(row), {&g.box, &g.icon, &g.size, &g.text, &actions});
    g.actions = actions.toRect();
    return g;
}

// editorEvent uses this to tell a click on the header's check box from a click elsewhere on the
// header.
QRectF FileListDelegate::headerBox(const QRect& row, Qt::LayoutDirection direction) const {
    QRectF box = headerBoxFromLeft(row);
    placeRowParts(direction, QRectF(row), {&box});
    return box;
}

// Only an ActionListView has an action row; for any other view the cast yields null, and no row
// shows buttons.
bool FileListDelegate::showsButtons(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const ActionListView*>(option.widget);
    return view && view->actionRow() == index;
}

bool FileListDelegate::highlighted(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The action row stays highlighted even when the option carries no mouse-over state.
    return showsButtons(option, index) || option.state.testFlag(QStyle::State_MouseOver);
}

QSize FileListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const FileRowMetrics& m = kFileRow;
    // The header's height is the taller of the tile and the title line, plus the vertical margins,
    // the inset at both ends and 4 more; a width of 0 leaves the width to the view.
    if (isHeader(index)) {
        const qreal text = QFontMetricsF(headerTitleFont()).height();
        const qreal content = std::max(m.tileSide, text);
        return {0, static_cast<int>(std::ceil(content + 2 * m.headerMarginVertical)) +
                       2 * kRowInset + 4};
    }
    // A file row must fit the name and path lines stacked with nameSpacing, the icon and a button.
    // With a 16 px name line, nameSpacing 2 and a 13 px caption, lines = 31; with a 32 px icon,
    // content = 32 and the height is ceil(32 + 2*padding) + 4.
    const qreal lines =
        QFontMetricsF(option.font).height() + m.nameSpacing + QFontMetricsF(captionFont()).height();
    const qreal content = std::max({m.fileIconSide, lines, qreal(m.actionButtonSide)});
    return {0, static_cast<int>(std::ceil(content + 2 * m.rowPaddingVertical)) + 2 * kRowInset};
}

void FileListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // save and restore bracket the render hints, opacity, font and pen set for this row, so the
    // next row starts from the painter's prior state.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    // A disabled row is drawn at half opacity as a whole.
    if (!option.state.testFlag(QStyle::State_Enabled)) painter->setOpacity(0.5);
    if (isHeader(index)) {
        paintHeader(*painter, option, index);
    } else {
        paintFile(*painter, option, index);
    }
    if (showsKeyboardFocus(option)) {
        // The focus ring goes back to full opacity, so it stays plain on a disabled row. It
        // follows the header's inset row or the file row's background, placed in the view's
        // direction.
        painter->setOpacity(1);
        strokeFocusRing(
            *painter,
            isHeader(index)
                ? QRectF(option.rect).adjusted(0, kRowInset, 0, -kRowInset)
                : fileRowGeometry(option.rect, option.font, option.direction).background,
            kFileRow.rowCorner);
    }
    painter->restore();
}

void FileListDelegate::paintFile(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const FileRowMetrics& m = kFileRow;
    const QPalette& colors = option.palette;
    // The geometry is taken from the left here, not through fileRowGeometry, because the drawing
    // that follows goes through MirroredPainting.
    const FileRowGeometry g = fileRowFromLeft(option.rect, option.font, actions_);
    // Drawn from the left and mirrored right to left.
    const MirroredPainting mirrored(painter, option.direction, option.rect);
    if (highlighted(option, index)) {
        painter.fillPath(roundedRect(g.background, m.rowCorner),
                         hoverFill(colors, HoverStep::strong));
    }
    const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    paintCheckboxBox(painter, g.box, on, tint_, SystemColors::label(colors));
    // A row without a decoration skips the icon but keeps its room, so the text of every row
    // starts at one x.
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // A file's icon is a picture: it keeps its face in a mirrored row. On whole pixels, where
    // it stays sharp.
    if (!icon.isNull()) {
        const QRect place = g.icon.toRect();
        drawReadablePixmap(painter, place,
                           icon.pixmap(place.size(), painter.device()->devicePixelRatioF()));
    }

    const QFontMetricsF nameMetrics(option.font);
    const QFont caption = captionFont();
    const QFontMetricsF captionMetrics(caption);
    const qreal linesHeight = nameMetrics.height() + m.nameSpacing + captionMetrics.height();
    // The name and path form one block centred vertically in the text rect. With a text centre at
    // y = 30 and a block 31 high, top = 14.5.
    const qreal top = g.text.center().y() - linesHeight / 2;
    painter.setFont(option.font);
    painter.setPen(SystemColors::label(colors));
    // The name is elided at its end and passed with TextOrder::firstStrong.
    const QString name = nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                Qt::ElideRight, g.text.width());
    drawReadableText(painter, QRectF(g.text.left(), top, g.text.width(), nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, drawnInOrder(name, TextOrder::firstStrong));
    painter.setFont(caption);
    painter.setPen(SystemColors::tertiaryLabel(colors));
    // The path is elided in the middle, so both its start and its file name stay visible, and it
    // is passed with TextOrder::leftToRight.
    const QString path = captionMetrics.elidedText(index.data(FileListRole::path).toString(),
                                                   Qt::ElideMiddle, g.text.width());
    drawReadableText(painter,
                     QRectF(g.text.left(), top + nameMetrics.height() + m.nameSpacing,
                            g.text.width(), captionMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, drawnInOrder(path, TextOrder::leftToRight));

    // When the size role holds no value nothing is drawn here, but the column's width stays
    // reserved.
    if (const QVariant size = index.data(FileListRole::size); size.isValid()) {
        // The interface font's digits are of one width already.
        painter.setFont(option.font);
        painter.setPen(SystemColors::secondaryLabel(colors));
        drawReadableText(painter, g.size, Qt::AlignRight | Qt::AlignVCenter,
                         drawnInOrder(size.toString(), TextOrder::firstStrong));
    }
}

void FileListDelegate::paintHeader(QPainter& painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const FileRowMetrics& m = kFileRow;
    const QPalette& colors = option.palette;
    // Unlike a file row, the header has no inner padded rect: its parts are placed along x from
    // the inset row's left edge.
    const QRectF row = QRectF(option.rect).adjusted(0, kRowInset, 0, -kRowInset);
    // Drawn from the left and mirrored right to left, chevron included.
    const MirroredPainting mirrored(painter, option.direction, option.rect);
    if (highlighted(option, index)) {
        painter.fillPath(roundedRect(row, m.rowCorner), hoverFill(colors, HoverStep::strong));
    }
    const qreal middle = row.center().y();
    // x walks left to right through the chevron, box, tile, title and count capsule, each step
    // adding that part's width and headerSpacing.
    qreal x = row.left() + m.rowPaddingSide;
    const bool expanded = index.data(FileListRole::expanded).toBool();
    paintSymbol(painter, expanded ? Symbol("chevron.down") : Symbol("chevron.right"),
                {x + m.chevronSize / 2, middle}, m.chevronSize,
                SystemColors::secondaryLabel(colors), QFont::DemiBold);
    // The box comes from headerBoxFromLeft on the full rect, the same layout editorEvent hit-tests
    // through headerBox.
    const QRectF box = headerBoxFromLeft(option.rect);
    const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    paintCheckboxBox(painter, box, on, Palette::brand(), SystemColors::label(colors));
    x = box.right() + m.headerSpacing;

    // The group role is cast straight to LeftoverGroup; leftoverGroupLook picks the tile's symbol
    // and accent.
    const auto group = static_cast<LeftoverGroup>(index.data(FileListRole::group).toInt());
    const LeftoverGroupLook look = leftoverGroupLook(group);
    paintIconTile(painter, QRectF(x, middle - m.tileSide / 2, m.tileSide, m.tileSide),
                  {look.symbol, look.accent, m.tileSide, m.tileCorner, false, false});
    x += m.tileSide + m.headerSpacing;

    const QFont titleFont = headerTitleFont();
    const QString title = index.data(Qt::DisplayRole).toString();
    // The title is measured, not elided, and its rect is its advance plus one, so a long title
    // pushes the capsule and the total further right.
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    painter.setFont(titleFont);
    painter.setPen(SystemColors::label(colors));
    drawReadableText(painter, QRectF(x, row.top(), titleWidth + 1, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    x += titleWidth + m.headerSpacing;

    const QFont countFont = headerCountFont();
    const QFontMetricsF countMetrics(countFont);
    const QString count = index.data(FileListRole::count).toString();
    // With a count advance of 14 and a side padding of 6, the capsule is 26 wide. Its height is
    // the count line plus the vertical padding at both ends, centred on the row's middle.
    const QRectF capsuleRect(x, middle - countMetrics.height() / 2 - m.countPaddingVertical,
                             countMetrics.horizontalAdvance(count) + 2 * m.countPaddingSide,
                             countMetrics.height() + 2 * m.countPaddingVertical);
    painter.fillPath(capsule(capsuleRect),
                     withOpacity(SystemColors::label(colors), m.countFillOpacity));
    painter.setFont(countFont);
    painter.setPen(SystemColors::secondaryLabel(colors));
    drawReadableText(painter, capsuleRect, Qt::AlignCenter, count);

    painter.setFont(headerTotalFont());
    // The left delta is the capsule's right edge plus the spacing, minus row.left, so the total
    // spans from just after the capsule to the side padding and is right-aligned there.
    const QRectF total =
        row.adjusted(capsuleRect.right() + m.headerSpacing - row.left(), 0, -m.rowPaddingSide, 0);
    drawReadableText(painter, total, Qt::AlignRight | Qt::AlignVCenter,
                     index.data(FileListRole::size).toString());
}

bool FileListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A disabled item returns false, which leaves the event to the view.
    if (!index.flags().testFlag(Qt::ItemIsEnabled)) return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the row counts.
        if (mouse->button() != Qt::LeftButton ||
            !option.rect.contains(mouse->position().toPoint())) {
            return false;
        }
        // On a header, a release outside the check box (widened by 4 on every side) flips the
        // expanded role. A release on the box, or any release on a file row, flips the check
        // state.
        if (isHeader(index) && !headerBox(option.rect, option.direction)
                                    .adjusted(-4, -4, 4, 4)
                                    .contains(mouse->position())) {
            model->setData(index, !index.data(FileListRole::expanded).toBool(),
                           FileListRole::expanded);
        } else {
            toggleCheck(model, index);
        }
        return true;
    }
    // Double-clicks are reported as handled and otherwise ignored; every other event is left
    // unhandled.
    return event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace sorvane::ui
