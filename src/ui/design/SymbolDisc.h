#pragma once

#include <QColor>
#include <QFont>

#include "ui/design/Symbol.h"

class QPainter;

namespace sorvane::ui {

// A symbol on a faint disc in a tint, ringed by an inner border: the empty state's badge and the
// success medal.
struct SymbolDiscStyle {
    qreal diameter;
    qreal fillOpacity;
    qreal borderWidth;
    qreal borderOpacity;
    qreal symbolSize;
    QFont::Weight symbolWeight;
};

// Paints the disc centred on the painter's origin.
void paintSymbolDisc(QPainter& painter, Symbol symbol, const QColor& tint,
                     const SymbolDiscStyle& style);

}  // namespace sorvane::ui
