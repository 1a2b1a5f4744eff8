#include "ui/kit/Screen.h"

#include "ui/kit/AppearanceHooks.h"

namespace sorvane::ui {

Screen::Screen(ScreenHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      appearanceHooks_(installAppearanceHooks(
          this, [this] { appeared(); }, [this] { disappeared(); })) {}

Screen::~Screen() { delete appearanceHooks_; }

}  // namespace sorvane::ui
