#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

#include "ui/design/Symbol.h"

class QPainter;

namespace sorvane::ui {

// What a push button of the design system shows: an optional symbol `symbolSide` units square,
// then, `gap` units further (only when both are there), its text.
struct ButtonLabel {
    std::optional<Symbol> symbol;
    qreal symbolSide = 0;
    qreal gap = 0;
    QString text;
};

// The label's size in `font`: as wide as symbol, gap and text, as high as the taller of them.
QSizeF buttonLabelSize(const ButtonLabel& label, const QFont& font);
// Paints the label centred in `rect` in `ink` (the symbol a little heavier, as a button's is).
void paintButtonLabel(QPainter& painter, const QRectF& rect, const ButtonLabel& label,
                      const QFont& font, const QColor& ink);

}  // namespace sorvane::ui
