#include "ui/uninstaller/UninstallerScreens.h"

#include "ui/uninstaller/AppListScreen.h"
#include "ui/uninstaller/OrphanListScreen.h"

namespace sorvane::ui {

Screen* makeUninstallerScreen(const AppSection& section, WindowServices& services, ScreenHost& host,
                              QWidget* parent) {
    switch (section.kind()) {
        case AppSection::Kind::apps:
            return new AppListScreen(services, host, parent);
        case AppSection::Kind::orphans:
            return new OrphanListScreen(services, host, parent);
        default:
            return nullptr;
    }
}

}  // namespace sorvane::ui
