#include "ui/uninstaller/UninstallerScreens.h"

#include "ui/uninstaller/AppListScreen.h"
#include "ui/uninstaller/OrphanListScreen.h"

namespace sorvane::ui {

Screen* makeUninstallerScreen(const AppSection& section, const ScreenContext& context) {
    switch (section.kind()) {
        case AppSection::Kind::apps:
            return new AppListScreen(context.services, context.host);
        case AppSection::Kind::orphans:
            return new OrphanListScreen(context.services, context.host);
        default:
            return nullptr;
    }
}

}  // namespace sorvane::ui
