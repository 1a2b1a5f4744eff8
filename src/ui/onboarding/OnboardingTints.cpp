/*
 * Maps each introduction tint to its palette colour and hands back a reference to that palette
 * colour rather than a copy.
 */
#include "ui/onboarding/OnboardingTints.h"

#include "ui/design/Palette.h"

namespace sorvane::ui {

const QColor& onboardingColor(OnboardingTint tint) {
    switch (tint) {
        case OnboardingTint::blue:
            return Palette::blue();
        case OnboardingTint::purple:
            return Palette::purple();
        case OnboardingTint::pink:
            return Palette::pink();
        case OnboardingTint::orange:
            return Palette::orange();
        case OnboardingTint::green:
            return Palette::green();
    }
    // Reached only when the tint holds a value no case names; blue is then used.
    return Palette::blue();
}

}  // namespace sorvane::ui
