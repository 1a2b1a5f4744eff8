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

// What puts into force what of the desktop's look changed from `before` to `after`, besides the
// palette (which the appearance applies): the animation switch, the interface font's family,
// the icon theme and the pointer's timings. What `after` leaves empty goes back to the window's
// own: the font family and the icon theme in force when the applier is made, animations on, the
// toolkit's own pointer timings. For a window that does not load the desktop's own toolkit,
// which would otherwise have read them; made before any of the desktop's settings apply.
std::function<void(const DesktopLook& before, const DesktopLook& after)> desktopInterfaceApplier();

}  // namespace sorvane::ui
