#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "ui/design/IconButton.h"

namespace sorvane::ui {

// A file row's borderless button: a symbol in the caption's size, in the secondary label colour
// or a tint, named by its tooltip. It takes keyboard focus like any button.
IconButton* makeRowButton(const QString& objectName, Symbol symbol, const QString& tip,
                          std::optional<QColor> tint = std::nullopt);

}  // namespace sorvane::ui
