/*
 * Paints a fixed-size push button itself rather than through the style. The metrics for its
 * ControlSize give font, padding and corner radius. sizeHint adds symbol, gap and label to that
 * padding. paintEvent draws the bezel, plain or from the tint, then centres symbol and label
 * together. Setters that change the width call updateGeometry before repainting. While busy, a
 * lazily made activity indicator child is kept centred and the label is skipped.
 */
#include "ui/design/BorderedButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionButton>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

const BorderedButtonSize& metricsOf(ControlSize size) {
    switch (size) {
        case ControlSize::small:
            return kBorderedButton.small;
        case ControlSize::regular:
            return kBorderedButton.regular;
        case ControlSize::large:
            return kBorderedButton.large;
    }
    // Reached only for a value outside the three enumerators, which then gets the regular metrics.
    return kBorderedButton.regular;
}

}  // namespace

void paintBorderedBezel(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                        const QPalette& palette, bool down, bool ringed) {
    const BorderedButtonMetrics& m = kBorderedButton;
    const SchemeColors& colors = schemeColors(colorScheme(palette));
    const QPainterPath path = roundedRect(rect, cornerRadius);
    painter.fillPath(path, colors.controlFill);
    // Pressing lays the label colour at low opacity over the fill, so it darkens in a light scheme
    // and lightens in a dark one.
    if (down) painter.fillPath(path, withOpacity(colors.label, m.pressedOpacity));
    if (ringed) {
        strokeFocusRing(painter, rect, cornerRadius, m.ringWidth);
    } else {
        // The ring replaces the border. The border path is inset by half its width so the whole
        // stroke stays inside rect.
        strokeInnerBorder(painter, insetRoundedRect(rect, cornerRadius, m.borderWidth / 2),
                          m.borderWidth, colors.controlBorder);
    }
}

BorderedButton::BorderedButton(const QString& text, ControlSize size, QWidget* parent)
    : QPushButton(text, parent), size_(size) {
    setFont(systemFont(metricsOf(size).fontSize));
    // Fixed in both directions, so layouts give the button exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BorderedButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    // A symbol changes the width sizeHint reports, so layouts must ask again.
    updateGeometry();
    update();
}

void BorderedButton::setDestructive(bool destructive) {
    destructive_ = destructive;
    update();
}

void BorderedButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    // A tint also switches the font weight, which changes the label's advance and so the size
    // hint.
    setFont(systemFont(metricsOf(size_).fontSize,
                       tint_ ? kBorderedButton.tintedWeight : QFont::Normal));
    updateGeometry();
    update();
}

void BorderedButton::setBusy(bool busy) {
    busy_ = busy;
    // Made on the first busy call and then only shown or hidden. QPointer turns null if the child
    // is deleted, so it would be made again.
    if (busy && !indicator_) indicator_ = new ActivityIndicator(ControlSize::small, {}, this);
    if (indicator_) {
        indicator_->setVisible(busy);
        indicator_->move(rect().center() - indicator_->rect().center());
    }
    update();
}

// A tint wins over the destructive colour.
QColor BorderedButton::inkColor() const {
    if (tint_) return *tint_;
    const SchemeColors& colors = schemeColors(colorScheme(palette()));
    return destructive_ ? colors.destructiveLabel : colors.label;
}

qreal BorderedButton::symbolSide() const {
    return symbol_ ? metricsOf(size_).fontSize * kBorderedButton.symbolScale : 0;
}

QSize BorderedButton::sizeHint() const {
    const BorderedButtonSize& m = metricsOf(size_);
    const QFontMetricsF metrics(font());
    qreal width = metrics.horizontalAdvance(text());
    // The gap is added only when there is text, so a symbol-only button is symbol side plus
    // padding wide.
    if (symbol_) width += symbolSide() + (text().isEmpty() ? 0 : kBorderedButton.symbolSpacing);
    const qreal height = std::max(metrics.height(), symbolSide());
    // Rounded up so fractional text advances are never clipped by the integer size.
    return {static_cast<int>(std::ceil(width + 2 * m.horizontalPadding)),
            static_cast<int>(std::ceil(height + 2 * m.verticalPadding))};
}

void BorderedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (indicator_) indicator_->move(rect().center() - indicator_->rect().center());
}

void BorderedButton::paintEvent(QPaintEvent*) {
    const BorderedButtonMetrics& m = kBorderedButton;
    const qreal corner = metricsOf(size_).cornerRadius;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Set before any drawing, so bezel, symbol and label all fade together.
    if (!isEnabled()) painter.setOpacity(m.disabledOpacity);
    const QRectF shape(rect());
    QStyleOptionButton option;
    initStyleOption(&option);
    // The ring marks a disabled button neither as default nor as focused.
    const bool ringed = isEnabled() && (isDefault() || showsKeyboardFocus(option));
    if (tint_) {
        painter.fillPath(roundedRect(shape, corner),
                         withOpacity(tinted(*tint_, FillRole::control, palette()),
                                     isDown() ? m.tintedPressedStrength : 1));
        if (ringed) {
            strokeFocusRing(painter, shape, corner, m.ringWidth);
        } else {
            strokeInnerBorder(painter, insetRoundedRect(shape, corner, m.borderWidth / 2),
                              m.borderWidth, tinted(*tint_, FillRole::edge, palette()));
        }
    } else {
        paintBorderedBezel(painter, shape, corner, palette(), isDown(), ringed);
    }
    // The bezel alone while busy: the indicator stands where the label was.
    if (busy_) return;

    const QColor ink = inkColor();
    const QFontMetricsF metrics(font());
    const qreal labelWidth = metrics.horizontalAdvance(text());
    const qreal gap = symbol_ && !text().isEmpty() ? m.symbolSpacing : 0;
    // Centres the combined run. For example, centre 50 with symbol 14, gap 4 and label 40 gives x
    // = 50 - 29 = 21, so the symbol is centred at 28 and the text starts at 39.
    qreal x = shape.center().x() - (symbolSide() + gap + labelWidth) / 2;
    if (symbol_) {
        paintSymbol(painter, *symbol_, QPointF(x + symbolSide() / 2, shape.center().y()),
                    symbolSide(), ink, QFont::Medium);
        x += symbolSide() + gap;
    }
    painter.setFont(font());
    painter.setPen(ink);
    // One extra unit keeps rounding from clipping the last glyph in a rectangle exactly as wide as
    // the measured text.
    painter.drawText(QRectF(x, shape.top(), labelWidth + 1, shape.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui
