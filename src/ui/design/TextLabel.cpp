#include "ui/design/TextLabel.h"

#include <QEvent>

#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

TextLabel::TextLabel(const QString& text, qreal size, QFont::Weight weight, TextTone tone,
                     QWidget* parent)
    : QLabel(text, parent), tone_(tone) {
    setTextFormat(Qt::PlainText);
    setFont(systemFont(size, weight));
    recolor();
}

void TextLabel::setTone(TextTone tone) {
    tone_ = tone;
    recolor();
}

void TextLabel::setInk(std::optional<QColor> ink) {
    ink_ = std::move(ink);
    recolor();
}

QColor TextLabel::inkColor() const { return palette().color(QPalette::WindowText); }

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) recolor();
}

void TextLabel::recolor() {
    // The tones are judged by the inherited window colour, which an own palette keeps following.
    QPalette colors = palette();
    QColor ink;
    if (ink_) {
        ink = *ink_;
    } else if (tone_ == TextTone::secondary) {
        ink = SystemColors::secondaryLabel(colors);
    } else if (tone_ == TextTone::tertiary) {
        ink = SystemColors::tertiaryLabel(colors);
    } else {
        // The primary colour is the inherited one: drop an earlier override.
        if (testAttribute(Qt::WA_SetPalette)) setPalette(QPalette());
        return;
    }
    if (colors.color(QPalette::WindowText) == ink) return;
    colors.setColor(QPalette::WindowText, ink);
    setPalette(colors);
}

}  // namespace sorvane::ui
