/*
 * Reads the stored appearance once at construction, treating text that names no mode as system.
 * Each choice then stores, publishes and applies the new mode.
 */
#include "state/ThemeManager.h"

namespace sorvane {

ThemeManager::ThemeManager(UserDefaults& defaults, Applier apply, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      apply_(std::move(apply)),
      mode_(appearanceModeFromRawValue(settings::appearance.read(defaults_))
                .value_or(AppearanceMode::system)) {
    apply_(mode_);
}

void ThemeManager::choose(AppearanceMode mode) {
    settings::appearance.write(defaults_, rawValue(mode));
    mode_ = mode;
    emit modeChanged();
    apply_(mode_);
}

void ThemeManager::desktopAppearanceChanged() {
    if (mode_ == AppearanceMode::system) apply_(mode_);
}

}  // namespace sorvane
