#include "ui/design/TextLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "ui/design/Theme.h"

namespace sorvane::ui {

TextLabel::TextLabel(const QString& text, const QFont& font, TextTone tone, QWidget* parent)
    : QLabel(parent), tone_(tone) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    setContentsMargins(0, 0, 0, 0);
    applyColor();
}

void TextLabel::setTone(TextTone tone) {
    tone_ = tone;
    color_.reset();
    applyColor();
}

void TextLabel::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    applyColor();
}

void TextLabel::setElideMode(Qt::TextElideMode mode) {
    elide_ = mode;
    if (mode != Qt::ElideNone) setWordWrap(false);
    updateGeometry();
    update();
}

void TextLabel::setSelectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::NoTextInteraction);
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

QSize TextLabel::minimumSizeHint() const {
    if (elide_ == Qt::ElideNone) return QLabel::minimumSizeHint();
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("…")) * 3, QLabel::minimumSizeHint().height()};
}

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applying_) applyColor();
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (elide_ == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), elide_, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()) | Qt::TextSingleLine,
                          palette(), isEnabled(), shown, foregroundRole());
    // Whatever was cut stays reachable.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) setToolTip(tip);
}

void TextLabel::applyColor() {
    applying_ = true;
    QPalette colors = palette();
    QColor color;
    if (color_) {
        color = *color_;
    } else {
        switch (tone_) {
            case TextTone::primary:
                color = schemeColors(colorScheme(colors)).label;
                break;
            case TextTone::secondary:
                color = SystemColors::secondaryLabel(colors);
                break;
            case TextTone::tertiary:
                color = SystemColors::tertiaryLabel(colors);
                break;
        }
    }
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colors);
    applying_ = false;
}

}  // namespace sorvane::ui
