/*
 * Draws a combo box in the design's look and restyles its open list to match. The constructor
 * swaps in a padded list view and a row delegate, then filters events on that view and on the
 * window holding it. showPopup runs the combo box's own placement first, then widens the window
 * and grows it by the shadow's room, kept in shadow_. The filter's paint step subtracts shadow_
 * again to find the surface, so the two must stay in step. Without translucency the filter masks
 * the window to its rounded shape on each resize.
 */
#include "ui/design/PopUpPicker.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <cmath>

#include "ui/design/BorderedButton.h"
#include "ui/design/DropShadow.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {
namespace {

// sizeHint, minimumSizeHint and paintEvent all read this one size, so the measured width and the
// painted padding agree.
const BorderedButtonSize& pickerSize() { return kBorderedButton.regular; }

// The chevron's side and the room it takes at the trailing edge.
qreal chevronSide(const QFont& font) { return QFontMetricsF(font).height() * 0.8; }

// The open list's rows: the chosen entry checked, the highlighted one on the accent.
class PopUpEntryDelegate final : public QStyledItemDelegate {
public:
    // Parented to the picker, so it is deleted with it; picker_ is only borrowed for its font,
    // palette and current index.
    explicit PopUpEntryDelegate(QComboBox* picker) : QStyledItemDelegate(picker), picker_(picker) {}

    // Width is padding on both sides, the check's column and its spacing, then the text's advance,
    // rounded up. With padding 8, check 12, spacing 6 and text 60, that is 16 + 12 + 6 + 60 = 94;
    // height is the font's height rounded up plus padding above and below.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const PopUpListMetrics& m = kPopUpList;
        const QFontMetricsF metrics(picker_->font());
        const qreal width = 2 * m.rowHorizontalPadding + m.checkSize + m.checkSpacing +
                            metrics.horizontalAdvance(index.data().toString());
        return {static_cast<int>(std::ceil(width)),
                static_cast<int>(std::ceil(metrics.height())) + 2 * m.rowVerticalPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const PopUpListMetrics& m = kPopUpList;
        const QPalette& palette = picker_->palette();
        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        const QRectF row(option.rect);
        QColor ink = SystemColors::label(palette);
        // The accent fill and white ink apply only to a row that is both selected and enabled; a
        // selected disabled row keeps the label colour.
        if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_Enabled)) {
            painter->fillPath(roundedRect(row, m.rowCorner), Palette::accent());
            ink = Qt::white;
        }
        // The check column sits at the leading edge, so in right-to-left its centre is measured in
        // from the row's right side.
        const bool mirrored = option.direction == Qt::RightToLeft;
        const qreal checkMiddle = mirrored ? row.right() - m.rowHorizontalPadding - m.checkSize / 2
                                           : row.left() + m.rowHorizontalPadding + m.checkSize / 2;
        // Only the row matching the picker's current index gets the check; the other rows still
        // leave its column empty, so texts line up.
        if (index.row() == picker_->currentIndex()) {
            paintSymbol(*painter, Symbol("checkmark"), {checkMiddle, row.center().y()}, m.checkSize,
                        ink, QFont::DemiBold);
        }
        // The text gives up the padding, check and spacing on the leading side and plain padding
        // on the trailing side; the sides swap when mirrored.
        const qreal lead = m.rowHorizontalPadding + m.checkSize + m.checkSpacing;
        const QRectF text = mirrored ? row.adjusted(m.rowHorizontalPadding, 0, -lead, 0)
                                     : row.adjusted(lead, 0, -m.rowHorizontalPadding, 0);
        painter->setFont(picker_->font());
        painter->setPen(ink);
        // Beside the check mark, whatever the painter's own direction (which would swap a
        // relative alignment back).
        painter->drawText(text, Qt::AlignVCenter | leadingAlignment(option.direction),
                          QFontMetricsF(picker_->font())
                              .elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }

private:
    QComboBox* picker_;
};

// The open list's view: the rows on the surface its window paints, inside the list's padding.
class PopUpList final : public QListView {
public:
    // No frame, no background fill and viewport margins of the list's padding, so the rows sit
    // inside the surface the window paints. The horizontal bar stays off because showPopup widens
    // the window to fit the widest entry.
    PopUpList() {
        const int padding = kPopUpList.padding;
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(padding, padding, padding, padding);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
    }
};

}  // namespace

PopUpPicker::PopUpPicker(QWidget* parent) : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The combo box takes ownership of the view and deletes the one it replaces.
    setView(new PopUpList);
    setItemDelegate(new PopUpEntryDelegate(this));
    // The highlight follows the pointer.
    view()->setMouseTracking(true);
    // The view's events are filtered for Escape; the window's for painting its surface and for
    // masking it on resize.
    view()->installEventFilter(this);
    QWidget* window = listWindow();
    window->installEventFilter(this);
    // The container is cast, and its frame cleared, only when it is a QFrame; otherwise its own
    // frame setting is left as it is.
    if (auto* frame = qobject_cast<QFrame*>(window)) frame->setFrameShape(QFrame::NoFrame);
    // Decided once, here; the paint and resize handling read the attribute back from the window.
    window->setAttribute(Qt::WA_TranslucentBackground, translucentList());
}

QWidget* PopUpPicker::listWindow() const { return view()->parentWidget(); }

bool PopUpPicker::translucentList() const {
    // On X11 a translucent window without a compositing manager shows black where its shadow
    // should be, and whether one runs cannot be asked through the toolkit: there the list is cut
    // to its rounded shape and casts no shadow.
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

// The base placement must run first: its geometry is the starting surface, and the view's scroll
// bar state is known only after it.
void PopUpPicker::showPopup() {
    QComboBox::showPopup();
    // The surface stands where the combo box put the list, as wide as its widest entry needs;
    // the shadow lies around it.
    QWidget* window = listWindow();
    QRect surface = window->geometry();
    // Needed width is the widest row plus the padding on both sides, plus the vertical scroll
    // bar's width when that bar shows.
    int needed = view()->sizeHintForColumn(0) + 2 * kPopUpList.padding;
    if (view()->verticalScrollBar()->isVisible()) needed += view()->verticalScrollBar()->width();
    if (surface.width() < needed) {
        // Right-to-left keeps the right edge and grows leftward: right 299 and needed 200 give
        // left 100. Left-to-right keeps the left edge instead.
        if (layoutDirection() == Qt::RightToLeft) {
            surface.setLeft(surface.right() + 1 - needed);
        } else {
            surface.setWidth(needed);
        }
    }
    // Without translucency the margins are zero, so the painted surface fills the whole window and
    // the mask matches it.
    shadow_ = translucentList() ? shadowReach(kPopUpList.shadow) : QMargins();
    // The layout's margins keep the view on the surface while the window grows by the shadow on
    // every side: a 200 by 100 surface with margins of 10 becomes a 220 by 120 window.
    window->layout()->setContentsMargins(shadow_);
    window->setGeometry(surface + shadow_);
}

bool PopUpPicker::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = listWindow();
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            // Escape closes the list, and only the list: the window's own Escape stays unused.
            auto* key = static_cast<QKeyEvent*>(event);
            // Any other key, or Escape with a modifier, falls through to the combo box's own
            // handling.
            if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) break;
            // Accepting the shortcut override keeps a window shortcut on Escape from taking the
            // key; the list hides only on the key press that follows.
            event->accept();
            if (event->type() == QEvent::KeyPress) hidePopup();
            return true;
        }
        case QEvent::Paint:
            // Only the window's paint is taken over; the view paints its rows through the
            // delegate.
            if (watched == window) {
                const PopUpListMetrics& m = kPopUpList;
                const SchemeColors& colors = schemeColors(colorScheme(palette()));
                // The surface is the window's rect less the shadow's margins, the inverse of the
                // growth in showPopup.
                const QRectF surface = QRectF(window->rect()) - shadow_;
                QPainter painter(window);
                painter.setRenderHint(QPainter::Antialiasing);
                if (window->testAttribute(Qt::WA_TranslucentBackground)) {
                    paintDropShadow(painter, surface, m.cornerRadius, m.shadow);
                }
                const QPainterPath shape = roundedRect(surface, m.cornerRadius);
                painter.fillPath(shape, SystemColors::windowBackground(palette()));
                painter.fillPath(shape, colors.controlFill);
                // The border's path is inset by half the stroke width, so the whole stroke stays
                // inside the surface.
                strokeInnerBorder(painter,
                                  insetRoundedRect(surface, m.cornerRadius, m.borderWidth / 2),
                                  m.borderWidth, colors.controlBorder);
                // Returning true keeps the container's own painting from covering the surface.
                return true;
            }
            break;
        case QEvent::Resize:
            // Without translucency the corners outside the rounded surface would show whatever
            // the window system leaves there.
            if (watched == window && !window->testAttribute(Qt::WA_TranslucentBackground)) {
                // shadow_ is zero here, so the mask is the rounded surface itself and cuts off the
                // corners.
                window->setMask(QRegion(roundedRect(window->rect(), kPopUpList.cornerRadius)
                                            .toFillPolygon()
                                            .toPolygon()));
            }
            break;
        default:
            break;
    }
    return QComboBox::eventFilter(watched, event);
}

// Measured on the widest entry, not the chosen one, so the picker keeps its width whichever entry
// is chosen; the chevron, its spacing and both paddings are added.
QSize PopUpPicker::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (int index = 0; index < count(); ++index) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(index)));
    }
    const BorderedButtonSize& m = pickerSize();
    const qreal width =
        widest + chevronSide(font()) + kBorderedButton.symbolSpacing + 2 * m.horizontalPadding;
    return {static_cast<int>(std::ceil(width)),
            static_cast<int>(std::ceil(metrics.height() + 2 * m.verticalPadding))};
}

QSize PopUpPicker::minimumSizeHint() const {
    // Room for a few letters: the chosen entry is cut with an ellipsis below that.
    const QFontMetricsF metrics(font());
    const BorderedButtonSize& m = pickerSize();
    // "Wwww" stands for a few wide letters, with the same chevron, spacing and padding as
    // sizeHint.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Wwww")) + chevronSide(font()) +
                        kBorderedButton.symbolSpacing + 2 * m.horizontalPadding;
    return {static_cast<int>(std::ceil(width)), sizeHint().height()};
}

void PopUpPicker::paintEvent(QPaintEvent*) {
    const BorderedButtonSize& m = pickerSize();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Opacity is set before any painting, so the bezel, chevron and text all fade together.
    if (!isEnabled()) painter.setOpacity(kBorderedButton.disabledOpacity);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRectF shape(rect());
    // Passes whether the list is open, and a focus ring only when enabled and reached from the
    // keyboard.
    paintBorderedBezel(painter, shape, m.cornerRadius, palette(), view()->isVisible(),
                       isEnabled() && showsKeyboardFocus(option));

    const qreal chevron = chevronSide(font());
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // The chevron sits at the trailing edge: its centre is padding plus half its side in from the
    // right, or from the left when mirrored.
    const qreal chevronX = mirrored ? shape.left() + m.horizontalPadding + chevron / 2
                                    : shape.right() - m.horizontalPadding - chevron / 2;
    paintSymbol(painter, Symbol("chevron.up.chevron.down"), QPointF(chevronX, shape.center().y()),
                chevron, toneColor(LabelTone::secondary, palette()), QFont::DemiBold);
    // The text keeps the padding on both sides and gives up the chevron and its spacing on the
    // trailing side, then is cut with an ellipsis to that width.
    QRectF textArea = shape.adjusted(m.horizontalPadding, 0, -m.horizontalPadding, 0);
    if (mirrored) {
        textArea.setLeft(textArea.left() + chevron + kBorderedButton.symbolSpacing);
    } else {
        textArea.setRight(textArea.right() - chevron - kBorderedButton.symbolSpacing);
    }
    painter.setFont(font());
    painter.setPen(toneColor(LabelTone::primary, palette()));
    const QString shown =
        QFontMetricsF(font()).elidedText(currentText(), Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignVCenter | leadingAlignment(layoutDirection()), shown);
}

}  // namespace sorvane::ui
