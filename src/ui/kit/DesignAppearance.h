#pragma once

#include <QApplication>
#include <functional>
#include <optional>

#include "platform/DesktopSettings.h"
#include "state/ThemeManager.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

// The light or dark preference the desktop publishes now, if any.
using DesktopColorScheme = std::function<std::optional<ColorScheme>()>;

// How the window puts an appearance into force: the design theme's light or dark palette; for
// "system", the one the desktop prefers, or where it states no preference the design style over
// the desktop's own palette. For the ThemeManager.
inline ThemeManager::Applier designAppearance(QApplication& app, DesktopColorScheme desktop) {
    return [&app, desktop = std::move(desktop)](AppearanceMode mode) {
        switch (mode) {
            case AppearanceMode::light:
                applyAppearance(app, ColorScheme::light);
                break;
            case AppearanceMode::dark:
                applyAppearance(app, ColorScheme::dark);
                break;
            case AppearanceMode::system:
                applyAppearance(app, desktop ? desktop() : std::nullopt);
                break;
        }
    };
}

// Puts into force what of the desktop's look changed from `before` to `after`, besides the
// palette (which the appearance applies): the animation switch, the interface font's family,
// the icon theme and the pointer's timings. What `after` leaves empty stays as it is. For a
// window that does not load the desktop's own toolkit, which would otherwise have read them.
void applyDesktopInterface(const DesktopLook& before, const DesktopLook& after);

}  // namespace sorvane::ui
