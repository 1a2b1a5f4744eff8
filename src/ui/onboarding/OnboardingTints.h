#pragma once

#include <QColor>

#include "viewmodel/onboarding/OnboardingPresenter.h"

namespace sorvane::ui {

// The palette colour an introduction tint names.
const QColor& onboardingColor(OnboardingTint tint);

}  // namespace sorvane::ui
