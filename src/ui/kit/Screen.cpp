/*
 * Connects each screen's visibility hooks to its appeared and disappeared overrides, and deletes
 * the hooks before the widget goes.
 */
#include "ui/kit/Screen.h"

#include "ui/kit/VisibilityHooks.h"

namespace sorvane::ui {

Screen::Screen(ScreenHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      visibilityHooks_(installVisibilityHooks(
          this, [this] { appeared(); }, [this] { disappeared(); })) {}

Screen::~Screen() { delete visibilityHooks_; }

}  // namespace sorvane::ui
