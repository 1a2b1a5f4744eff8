#pragma once

#include <functional>

#include "state/AppSection.h"
#include "ui/kit/ScreenHost.h"

namespace sorvane {
class WindowServices;
}

namespace sorvane::ui {

class Screen;

// What the window hands a screen's factory on each visit: the composition, the host the screen
// publishes its title and toolbar to, and the way to another destination (the dashboard's tool
// cards and rows). `navigate` selects the destination in the sidebar and moves the keyboard
// focus to its row, exactly like a click there; the current screen is destroyed in that call's
// aftermath (in a later turn), so a screen may call it from its own handlers.
// Everything referenced outlives the screen.
struct ScreenContext {
    WindowServices& services;
    ScreenHost& host;
    std::function<void(const AppSection&)> navigate;
};

// An area's factory: builds its screen for one visit, without a parent (the window adopts it).
using ScreenFactory = std::function<Screen*(const ScreenContext&)>;

}  // namespace sorvane::ui
