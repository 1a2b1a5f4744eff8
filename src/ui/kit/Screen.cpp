#include "ui/kit/Screen.h"

#include "ui/kit/AppearanceHooks.h"

namespace sorvane::ui {

Screen::Screen(ScreenHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      hooks_(installAppearanceHooks(
          this, [this] { appeared(); }, [this] { disappeared(); })) {}

// The hooks call this class's overrides: they end with it, before QWidget's destructor hides a
// screen that is a window of its own.
Screen::~Screen() { delete hooks_; }

}  // namespace sorvane::ui
