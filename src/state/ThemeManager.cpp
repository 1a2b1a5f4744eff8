#include "state/ThemeManager.h"

namespace sorvane {

ThemeManager::ThemeManager(UserDefaults& defaults, Applier apply, QObject* parent)
    : QObject(parent), defaults_(defaults), apply_(std::move(apply)) {
    applyAppearance();
}

std::string ThemeManager::rawValue() const {
    return defaults_.string(kAppearanceKey)
        .valueOr(std::string(sorvane::rawValue(AppearanceMode::system)));
}

void ThemeManager::choose(AppearanceMode mode) {
    defaults_.set(kAppearanceKey, PlistValue(std::string(sorvane::rawValue(mode))));
    // A stored setting alone tells no one.
    emit changed();
    applyAppearance();
}

void ThemeManager::applyAppearance() {
    apply_(appearanceModeFromRawValue(rawValue()).value_or(AppearanceMode::system));
}

}  // namespace sorvane
