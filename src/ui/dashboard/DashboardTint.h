#pragma once

#include <QColor>
#include <QPalette>
#include <string_view>

namespace sorvane::ui {

// The colour a dashboard presentation names: a named colour of the design system ("accent",
// "green", …, as the cleaning categories name theirs), or the primary label colour of `palette`
// for an empty or unknown name; `opacity` multiplies its alpha.
QColor dashboardTint(std::string_view name, const QPalette& palette, qreal opacity = 1);

}  // namespace sorvane::ui
