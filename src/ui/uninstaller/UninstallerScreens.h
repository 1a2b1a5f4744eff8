#pragma once

#include "state/AppSection.h"
#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"

namespace sorvane::ui {

// The uninstaller's destinations for the window's routing: the application list with its
// related files (AppSection::apps) and the leftover files (AppSection::orphans). Null for any
// other section.
Screen* makeUninstallerScreen(const AppSection& section, const ScreenContext& context);

}  // namespace sorvane::ui
