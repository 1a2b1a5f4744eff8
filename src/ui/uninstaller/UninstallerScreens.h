#pragma once

#include "state/AppSection.h"
#include "ui/kit/Screen.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {

// The uninstaller's destinations for the window's routing: the application list with its
// related files (AppSection::apps) and the leftover files (AppSection::orphans). Null for any
// other section. The services and the host must outlive the screen.
Screen* makeUninstallerScreen(const AppSection& section, WindowServices& services, ScreenHost& host,
                              QWidget* parent = nullptr);

}  // namespace sorvane::ui
