#pragma once

#include <optional>

#include "state/AppSection.h"
#include "ui/kit/ScreenContext.h"

namespace sorvane::ui {

class Screen;

// The one place that turns the window's selected destination into a screen: a new screen on
// every call, for one visit (the window destroys it when another destination is chosen), built
// with the engines it needs from the composition. No destination shows the empty state with the
// product's name.
Screen* buildScreen(const std::optional<AppSection>& section, const ScreenContext& context);

}  // namespace sorvane::ui
