#include "ui/kit/Screen.h"

#include "ui/kit/AppearanceHooks.h"

namespace sorvane::ui {

Screen::Screen(ScreenHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    installAppearanceHooks(
        this, [this] { appeared(); }, [this] { disappeared(); });
}

}  // namespace sorvane::ui
