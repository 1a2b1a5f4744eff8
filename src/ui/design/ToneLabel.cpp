#include "ui/design/ToneLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "ui/design/PlainToolTip.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

ToneLabel::ToneLabel(LabelTone tone, const QString& text, QWidget* parent)
    : QLabel(parent), tone_(tone) {
    setTextFormat(Qt::PlainText);
    setText(text);
    applyTone();
}

ToneLabel::ToneLabel(const QString& text, const QFont& font, LabelTone tone, QWidget* parent)
    : ToneLabel(tone, text, parent) {
    setFont(font);
    setContentsMargins(0, 0, 0, 0);
}

void ToneLabel::setTone(LabelTone tone) {
    tone_ = tone;
    color_.reset();
    applyTone();
}

void ToneLabel::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    applyTone();
}

void ToneLabel::setElideMode(Qt::TextElideMode mode) {
    elide_ = mode;
    if (mode != Qt::ElideNone) setWordWrap(false);
    updateGeometry();
    update();
}

void ToneLabel::setSelectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::NoTextInteraction);
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

QSize ToneLabel::minimumSizeHint() const {
    if (elide_ == Qt::ElideNone) return QLabel::minimumSizeHint();
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("…")) * 3, QLabel::minimumSizeHint().height()};
}

void ToneLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyTone();
}

void ToneLabel::paintEvent(QPaintEvent* event) {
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
    if (toolTip() != plainToolTip(tip)) setPlainToolTip(*this, tip);
}

void ToneLabel::applyTone() {
    QPalette colors = palette();
    QColor color;
    if (color_) {
        color = *color_;
    } else if (tone_ == LabelTone::primary) {
        color = schemeColors(colorScheme(colors)).label;
    } else if (tone_ == LabelTone::secondary) {
        color = SystemColors::secondaryLabel(colors);
    } else {
        color = SystemColors::tertiaryLabel(colors);
    }
    // Setting the colour is itself a palette change: stop once it is right.
    if (colors.color(QPalette::Active, QPalette::WindowText) == color &&
        colors.color(QPalette::Inactive, QPalette::WindowText) == color)
        return;
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colors);
}

QLabel* textLabel(const QString& text, qreal size, QFont::Weight weight,
                  std::optional<LabelTone> tone) {
    QLabel* label = tone ? new ToneLabel(*tone, text) : new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, weight));
    return label;
}

}  // namespace sorvane::ui
