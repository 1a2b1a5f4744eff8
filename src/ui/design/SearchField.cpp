/*
 * A line edit that paints its own rounded faint fill and focus ring under the standard text
 * drawing, with two icon buttons as children lying over its text margins. The constructor reserves
 * an equal margin on each side for the buttons. placeButtons positions them after every resize and
 * layout-direction change, swapping their sides in a right-to-left layout. The clear button's
 * visibility follows textChanged. Escape is claimed as a shortcut override in event() so that
 * keyPressEvent receives it and empties the field; an empty field lets Escape pass on.
 */
#include "ui/design/SearchField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/IconButton.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

// The symbols' hit area: a little larger than the symbol itself.
int symbolFrame() { return static_cast<int>(std::ceil(kSearchField.symbolSize)) + 4; }

// The field draws its own fill, so the style's base must not cover it.
void clearBase(QLineEdit& field) {
    // Returning when the base is already transparent stops the recursion: setPalette below sends a
    // PaletteChange, which calls this function again through changeEvent.
    if (field.palette().color(QPalette::Base).alpha() == 0) return;
    QPalette colors = field.palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    field.setPalette(colors);
}

}  // namespace

SearchField::SearchField(const QString& placeholder, const QString& accessibleName, QWidget* parent)
    : QLineEdit(parent),
      glass_(new IconButton(Symbol("magnifyingglass"), accessibleName, kSearchField.symbolSize,
                            kIconButton, this)),
      clear_(new IconButton(Symbol("xmark.circle.fill"),
                            QCoreApplication::translate("Design", "Clear search"),
                            kSearchField.symbolSize, kIconButton, this)) {
    setFrame(false);
    setPlaceholderText(placeholder);
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_Hover);
    clearBase(*this);
    const int side = symbolFrame();
    // Text starts after the button's inset (padding − 2), its frame and the spacing. For example,
    // a symbol size of 13.5 gives a frame of 18, so a padding of 8 and spacing of 6 give 30.
    const int room = kSearchField.horizontalPadding + side + kSearchField.symbolSpacing - 2;
    // Both sides get the same margin, so mirroring the buttons in placeButtons needs no margin
    // change.
    setTextMargins(room, 0, room, 0);

    // The glass only leads into the field; the clear button is a Tab stop while it shows, and a
    // click on either leaves the focus where it was.
    glass_->setFrameSide(side);
    glass_->setFocusPolicy(Qt::NoFocus);
    glass_->setCursor(Qt::ArrowCursor);
    glass_->setToolTip({});
    connect(glass_, &QAbstractButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
    clear_->setFrameSide(side);
    clear_->setFocusPolicy(Qt::TabFocus);
    clear_->setCursor(Qt::ArrowCursor);
    // Hidden until textChanged reports text; textChanged also fires for text set from code, so
    // visibility tracks every change.
    clear_->setVisible(false);
    // clear() emits textChanged with an empty string, which hides this button; focus then returns
    // to the field.
    connect(clear_, &QAbstractButton::clicked, this, [this] {
        clear();
        setFocus(Qt::OtherFocusReason);
    });
    // With clear_ as the context object, the connection ends if the button is destroyed first.
    connect(this, &QLineEdit::textChanged, clear_,
            [this](const QString& text) { clear_->setVisible(!text.isEmpty()); });
}

QSize SearchField::sizeHint() const {
    const QSize line = QLineEdit::sizeHint();
    // The content height is the larger of the text line (plus 2) and the button frame, with
    // vertical padding added above and below; the width stays the line edit's own.
    const int content = std::max(fontMetrics().height() + 2, symbolFrame());
    return {line.width(), content + 2 * kSearchField.verticalPadding};
}

QSize SearchField::minimumSizeHint() const {
    // Both margins plus room for about four characters; the height matches sizeHint so the field
    // cannot be squashed vertically.
    return {textMargins().left() + textMargins().right() + fontMetrics().averageCharWidth() * 4,
            sizeHint().height()};
}

void SearchField::paintEvent(QPaintEvent* event) {
    {
        // The painter is scoped so that it ends before QLineEdit::paintEvent opens its own painter
        // on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape(rect());
        const qreal corner = kSearchField.cornerRadius;
        // The fill is the label colour at a low opacity, read from the palette on each paint.
        painter.fillPath(roundedRect(shape, corner),
                         withOpacity(SystemColors::label(palette()), kSearchField.fillOpacity));
        if (hasFocus()) strokeFocusRing(painter, shape, corner, kSearchField.ringWidth);
    }
    QLineEdit::paintEvent(event);
}

void SearchField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The base class resizes first, so height() and width() already hold the new size.
    placeButtons();
}

void SearchField::placeButtons() {
    const int side = symbolFrame();
    const int inset = kSearchField.horizontalPadding - 2;
    // Integer division centres the frame vertically and rounds any odd pixel towards the top.
    const int top = (height() - side) / 2;
    const QRect leading(inset, top, side, side);
    // The trailing frame mirrors the leading one; for example, a width of 200, an inset of 6 and a
    // side of 18 give x = 176.
    const QRect trailing(width() - inset - side, top, side, side);
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    glass_->setGeometry(mirrored ? trailing : leading);
    clear_->setGeometry(mirrored ? leading : trailing);
}

bool SearchField::event(QEvent* event) {
    // Escape empties a field with text before any shortcut of the window sees it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !text().isEmpty()) {
        // Accepting the override makes Qt deliver Escape as a key press to this widget instead of
        // firing a window shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    // This uses the same condition as event(), so an Escape claimed there is always handled here.
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A new palette, such as one from a theme change, brings back an opaque base, so it is cleared
    // again.
    if (event->type() == QEvent::PaletteChange) clearBase(*this);
    if (event->type() == QEvent::LayoutDirectionChange) placeButtons();
}

}  // namespace sorvane::ui
