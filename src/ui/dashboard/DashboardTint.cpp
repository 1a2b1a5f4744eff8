/*
 * Resolves a presentation's colour name through the design system, falling back to the palette's
 * label colour.
 */
#include "ui/dashboard/DashboardTint.h"

#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

QColor dashboardTint(std::string_view name, const QPalette& palette, qreal opacity) {
    return withOpacity(namedColor(name).value_or(SystemColors::label(palette)), opacity);
}

}  // namespace sorvane::ui
