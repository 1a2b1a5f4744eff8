#include "ui/dashboard/DashboardTint.h"

#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

std::optional<QColor> named(std::string_view name) {
    struct Named {
        std::string_view name;
        const QColor& (*palette)();
    };
    static constexpr Named kPalette[] = {
        {"accent", Palette::brand},  {"blue", Palette::blue},     {"green", Palette::green},
        {"orange", Palette::orange}, {"purple", Palette::purple}, {"pink", Palette::pink},
        {"cyan", Palette::cyan},     {"red", Palette::red},       {"yellow", Palette::yellow},
    };
    for (const Named& entry : kPalette) {
        if (entry.name == name) return entry.palette();
    }
    // The platform's standard system colours where the palette has none.
    if (name == "teal") return QColor::fromRgb(48, 176, 199);
    if (name == "mint") return QColor::fromRgb(0, 199, 190);
    if (name == "indigo") return QColor::fromRgb(88, 86, 214);
    if (name == "brown") return QColor::fromRgb(162, 132, 94);
    if (name == "gray") return QColor::fromRgb(142, 142, 147);
    return std::nullopt;
}

}  // namespace

QColor dashboardTint(std::string_view name, const QPalette& palette, qreal opacity) {
    return withOpacity(named(name).value_or(SystemColors::label(palette)), opacity);
}

}  // namespace sorvane::ui
