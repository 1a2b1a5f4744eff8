/*
 * Paints each item row of the cleanup list from the presentation the model gives for that row, and
 * turns clicks, tool tip requests and keyboard or assistive presses on a row's parts into
 * selection changes and reveal requests. A row's layout is computed from the left by
 * layoutCleanupRow; painting uses it as is under MirroredPainting, while hit tests and the
 * accessible part rectangles go through geometry, which places the parts for the view's direction.
 * In the shown code, selection changes only through the model's CheckStateRole setData, and the
 * view's own selection is switched off. The delegate's revealClicked reaches listeners as the
 * list's revealRequested.
 */
#include "ui/review/CleanupItemList.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

// Each font is built anew on every call from kCleanupRow, so row height, layout and painting all
// follow these sizes and a change here changes rowHeight too.
QFont nameFont() { return systemFont(kCleanupRow.nameSize, kCleanupRow.nameWeight); }
QFont pathFont() { return systemFont(kCleanupRow.pathSize); }
QFont badgeFont() { return systemFont(kCleanupRow.badgeSize, kCleanupRow.badgeWeight); }
QFont dateFont() { return systemFont(kCleanupRow.dateSize); }
QFont sizeFont() { return monospacedFont(kCleanupRow.sizeSize, kCleanupRow.sizeWeight); }

qreal lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

// The badge text's advance plus the padding on both sides: a text advancing 40 with padding 6
// gives 52.
qreal badgeWidth() {
    return QFontMetricsF(badgeFont()).horizontalAdvance(reviewBadgeText()) +
           2 * kCleanupRow.badgeHorizontalPadding;
}
qreal badgeHeight() { return lineHeight(badgeFont()) + 2 * kCleanupRow.badgeVerticalPadding; }

// The parts of a row that assistive technology and the keyboard reach.
enum CleanupRowPart { checkPart, revealPart };

// Null when the index belongs to another model; every caller then paints nothing or leaves the
// event to the default handling.
const CleanupItemListModel* itemModel(const QModelIndex& index) {
    return qobject_cast<const CleanupItemListModel*>(index.model());
}

// `text` on one line of `rect` (laid out from the left), shortened in the middle to its width and
// drawn in `order`.
void drawElided(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text,
                TextOrder order, Qt::Alignment alignment) {
    painter.setFont(font);
    // Clamped at 0 so that a row narrower than its fixed parts never passes a negative width to
    // elidedText.
    const QString shown =
        QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, std::max<qreal>(0, rect.width()));
    drawReadableText(painter, rect, (alignment | Qt::AlignVCenter).toInt() | Qt::TextSingleLine,
                     drawnInOrder(shown, order));
}

// The parts of the row drawn at `rect`, laid out from the left.
CleanupRowGeometry cleanupRowFromLeft(const QRect& rect, const CleanupRowPresentation& row) {
    // The badge and date take room only when the presentation has them, and managed actions get no
    // reveal button, so they also have no reveal hit target, tool tip or keyboard part.
    CleanupRowShape shape;
    if (row.showsReviewBadge) shape.badgeWidth = badgeWidth();
    shape.hasDate = row.date.has_value();
    shape.hasReveal = !row.isManagedAction;
    return layoutCleanupRow(QRectF(rect), shape, lineHeight(nameFont()), lineHeight(pathFont()),
                            kCheckbox.boxSide, badgeHeight());
}

}  // namespace

CleanupRowDelegate::CleanupRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Rounded up so the fractional height always fits: lines of 16 and 13.5 with padding 9 and spacing
// 4 give 18 + 16 + 4 + 13.5 = 51.5, so rows are 52 high.
int CleanupRowDelegate::rowHeight() const {
    return static_cast<int>(
        std::ceil(cleanupRowHeight(lineHeight(nameFont()), lineHeight(pathFont()))));
}

CleanupRowGeometry CleanupRowDelegate::geometry(const QRect& rect,
                                                const CleanupRowPresentation& row,
                                                Qt::LayoutDirection direction) const {
    // Laid out from the left, then placed for `direction`; paint does not use this because its
    // painter is mirrored instead.
    CleanupRowGeometry g = cleanupRowFromLeft(rect, row);
    placeRowParts(direction, QRectF(rect),
                  {&g.checkbox, &g.icon, &g.name, &g.path, &g.badge, &g.date, &g.size, &g.reveal});
    return g;
}

QSize CleanupRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Every row reports the same height, which setUniformItemSizes in the list relies on.
    return {option.rect.width(), rowHeight()};
}

void CleanupRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const CleanupItemListModel* model = itemModel(index);
    if (!model) return;
    const CleanupRowPresentation& row = model->presentation(index.row());
    const CleanupRowGeometry g = cleanupRowFromLeft(option.rect, row);
    const QPalette& colors = option.palette;
    const QColor label = SystemColors::label(colors);
    const QColor secondary = SystemColors::secondaryLabel(colors);

    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (option.state & QStyle::State_HasFocus) {
        painter->fillRect(option.rect, tinted(label, FillRole::quiet, colors));
    }
    // The reduced opacity covers everything drawn after it; the separator and focus ring reset it
    // to full.
    if (!(option.state & QStyle::State_Enabled)) painter->setOpacity(kCleanupRow.disabledOpacity);
    // Drawn from the left and mirrored right to left.
    const MirroredPainting mirrored(*painter, option.direction, QRectF(option.rect));

    paintCheckboxBox(*painter, g.checkbox, model->isSelected(index.row()), Palette::accent(),
                     label);
    // A symbol name that Symbol::find does not know leaves the icon slot empty.
    if (const std::optional<Symbol> symbol = Symbol::find(row.symbol)) {
        paintSymbol(*painter, *symbol, g.icon.center(), kCleanupRow.iconSize, secondary);
    }
    painter->setPen(label);
    drawElided(*painter, g.name, nameFont(), row.name, TextOrder::firstStrong, Qt::AlignLeft);
    painter->setPen(secondary);
    // A managed action's line is the program's own text; a path reads left to right.
    drawElided(*painter, g.path, pathFont(), row.pathLine,
               row.isManagedAction ? TextOrder::natural : TextOrder::leftToRight, Qt::AlignLeft);

    // The badge rectangle is empty when the row shows no badge.
    if (!g.badge.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->fillPath(capsule(g.badge), tinted(label, FillRole::quiet, colors));
        painter->setPen(secondary);
        painter->setFont(badgeFont());
        drawReadableText(*painter, g.badge, Qt::AlignCenter, reviewBadgeText());
    }
    if (row.date)
        drawElided(*painter, g.date, dateFont(), *row.date, TextOrder::natural, Qt::AlignRight);
    painter->setPen(label);
    drawElided(*painter, g.size, sizeFont(), row.size, TextOrder::firstStrong, Qt::AlignRight);
    if (!g.reveal.isEmpty()) {
        paintSymbol(*painter, Symbol("arrow.up.forward.square"), g.reveal.center(),
                    kCleanupRow.revealSymbolSize, secondary);
    }

    // No separator under the last row. bottom() + 1 is the row's lower edge, so a 1 wide line is
    // centred in the row's last pixel line: bottom 59 gives y = 59.5.
    if (index.row() + 1 < model->rowCount()) {
        const qreal y = option.rect.bottom() + 1 - kCleanupRow.separatorWidth / 2;
        painter->setOpacity(1);
        painter->setPen(
            QPen(schemeColors(colorScheme(colors)).separator, kCleanupRow.separatorWidth));
        painter->drawLine(QPointF(option.rect.left() + kCleanupRow.horizontalInset, y),
                          QPointF(option.rect.right() + 1 - kCleanupRow.horizontalInset, y));
    }
    if (showsKeyboardFocus(option)) {
        painter->setOpacity(1);
        strokeFocusRing(*painter, option.rect, kFocusRing.cornerRadius);
    }
    painter->restore();
}

bool CleanupRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const CleanupItemListModel* items = itemModel(index);
    // Disabled rows and rows of other models take no input and let the view handle the event.
    if (!items || !(option.state & QStyle::State_Enabled)) return false;
    // Asks the model for the opposite of the current selection; the model's setData decides what
    // changes.
    const auto flip = [&] {
        const bool selected = items->isSelected(index.row());
        model->setData(index, selected ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A press on a control is only taken, never acted on; the flip or reveal happens on
        // release. The check box's target reaches 4 beyond the box on each side, so a 16 wide box
        // takes clicks over 24.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const CleanupRowGeometry g =
                geometry(option.rect, items->presentation(index.row()), option.direction);
            // The press is taken on the controls so that it does not start anything else.
            return mouse->button() == Qt::LeftButton &&
                   (g.checkbox.adjusted(-4, -4, 4, 4).contains(mouse->position()) ||
                    g.reveal.contains(mouse->position()));
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const CleanupRowGeometry g =
                geometry(option.rect, items->presentation(index.row()), option.direction);
            // The check box is tested before the reveal button, with the same enlarged target as
            // on press.
            if (g.checkbox.adjusted(-4, -4, 4, 4).contains(mouse->position())) {
                flip();
                return true;
            }
            if (g.reveal.contains(mouse->position())) {
                emit revealClicked(index.row());
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

bool CleanupRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    const CleanupItemListModel* items = itemModel(index);
    // Anything but a tool tip, or a row of another model, gets the default behaviour.
    if (!items || event->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const CleanupRowPresentation& row = items->presentation(index.row());
    const CleanupRowGeometry g = geometry(option.rect, row, option.direction);
    const QPointF at = event->pos();
    QString tip;
    if (g.path.contains(at)) {
        tip = row.pathToolTip;
    } else if (g.badge.contains(at)) {
        tip = reviewBadgeToolTip();
    } else if (g.reveal.contains(at)) {
        tip = revealToolTip();
    }
    // Over a part with no tip the shown tip is hidden, so a tip from a neighbouring part does not
    // linger; the event is taken either way.
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), plainToolTip(tip, view->screen()), view->viewport());
    }
    return true;
}

// The list keeps a reference to `model`, so the model must outlive the list.
CleanupItemList::CleanupItemList(CleanupItemListModel& model, QWidget* parent)
    : RowPartList(parent), model_(model), delegate_(new CleanupRowDelegate(this)) {
    setModel(&model_);
    setItemDelegate(delegate_);
    // Every row has the same height: the view then lays out only what it shows.
    setUniformItemSizes(true);
    // Selection is the model's check state, not the view's selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    // With a custom policy a right click only emits customContextMenuRequested; the handler below
    // maps it to a row and ignores points below the last row.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Neither background is filled, so whatever lies behind the list shows through.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(delegate_, &CleanupRowDelegate::revealClicked, this, &CleanupItemList::revealRequested);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (index.isValid()) emit menuRequested(index.row(), viewport()->mapToGlobal(at));
    });
}

// In viewport coordinates, with parts placed for the list's layout direction.
CleanupRowGeometry CleanupItemList::rowGeometry(int row) const {
    return delegate_->geometry(visualRect(model_.index(row)), model_.presentation(row),
                               layoutDirection());
}

std::vector<RowPart> CleanupItemList::rowParts(const QModelIndex& index) const {
    const int row = index.row();
    const CleanupRowPresentation& shown = model_.presentation(row);
    const CleanupRowGeometry g = rowGeometry(row);
    // The check box part comes first in every row, carrying the selection and the Space key.
    std::vector<RowPart> parts{{RowPart::Kind::checkBox, shown.selectLabel,
                                g.checkbox.toAlignedRect(), model_.isSelected(row), true,
                                RowPart::Key::space, checkPart}};
    // The reveal part exists exactly when the geometry has a reveal rectangle, that is, not for
    // managed actions.
    if (!g.reveal.isEmpty()) {
        parts.push_back({RowPart::Kind::button, shown.revealLabel, g.reveal.toAlignedRect(), false,
                         true, RowPart::Key::enter, revealPart});
    }
    return parts;
}

void CleanupItemList::pressRowPart(const QModelIndex& index, const RowPart& part) {
    // Any part other than the check box is taken as the reveal button.
    if (part.id == checkPart) {
        model_.setData(index, model_.isSelected(index.row()) ? Qt::Unchecked : Qt::Checked,
                       Qt::CheckStateRole);
    } else {
        emit revealRequested(index.row());
    }
}

}  // namespace sorvane::ui
