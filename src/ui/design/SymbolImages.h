#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <optional>

#include "ui/design/Symbol.h"

class QPainter;

class QAction;
class QWidget;

namespace sorvane::ui {

// The resource path of a symbol's SVG file, and of its mark's when it has one.
QString symbolResourcePath(Symbol symbol);
std::optional<QString> symbolMarkResourcePath(Symbol symbol);

// The symbol drawn in one colour, `size` units square (the size of the font it stands in for),
// at `devicePixelRatio`. The drawings have one line weight; heavier weights thicken the lines
// a little, as a heavier font would. Rendered once per symbol, size, colour, weight and pixel
// ratio, then reused.
QPixmap symbolPixmap(Symbol symbol, qreal size, const QColor& color, qreal devicePixelRatio,
                     QFont::Weight weight = QFont::Normal);

// Draws the symbol `size` units square, centred on `center`, in `color`, at the pixel ratio of the
// painter's device.
void paintSymbol(QPainter& painter, Symbol symbol, QPointF center, qreal size, const QColor& color,
                 QFont::Weight weight = QFont::Normal);

// The symbol as an icon for a button or an action: `size` units square in `color`, sharp at one
// and two device pixels per unit.
QIcon symbolIcon(Symbol symbol, qreal size, const QColor& color,
                 QFont::Weight weight = QFont::Normal);

// Gives `action` the symbol as its icon in the primary label colour of `widget`'s palette, and
// tints it again whenever that palette changes (a new appearance), for as long as both live.
void setLabelSymbolIcon(QAction& action, Symbol symbol, qreal size, QWidget& widget);

}  // namespace sorvane::ui
