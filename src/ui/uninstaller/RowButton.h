#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

#include "ui/design/Symbol.h"

namespace sorvane::ui {

// A file row's borderless button: a symbol in the caption's size in one colour, with its tooltip
// as its accessible name. It takes keyboard focus like any button.
QToolButton* makeRowButton(const QString& objectName, Symbol symbol, const QColor& color,
                           const QString& tip);

}  // namespace sorvane::ui
