#include "ui/design/ToneLabel.h"

#include <QEvent>

#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

ToneLabel::ToneLabel(LabelTone tone, const QString& text, QWidget* parent)
    : QLabel(text, parent), tone_(tone) {
    applyTone();
}

void ToneLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyTone();
}

void ToneLabel::applyTone() {
    QPalette colors = palette();
    const QColor color = tone_ == LabelTone::secondary ? SystemColors::secondaryLabel(colors)
                                                       : SystemColors::tertiaryLabel(colors);
    // Setting the colour is itself a palette change: stop once it is right.
    if (colors.color(QPalette::WindowText) == color) return;
    colors.setColor(QPalette::WindowText, color);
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
