#pragma once

#include <QApplication>

#include "state/ThemeManager.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

// How the window puts an appearance into force: the design theme's light or dark palette, or the
// design style over the desktop's own palette for "system". For the ThemeManager.
inline ThemeManager::Applier designAppearance(QApplication& app) {
    return [&app](AppearanceMode mode) {
        switch (mode) {
            case AppearanceMode::light:
                applyAppearance(app, ColorScheme::light);
                break;
            case AppearanceMode::dark:
                applyAppearance(app, ColorScheme::dark);
                break;
            case AppearanceMode::system:
                applyAppearance(app, std::nullopt);
                break;
        }
    };
}

}  // namespace sorvane::ui
