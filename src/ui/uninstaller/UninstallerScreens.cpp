/*
 * Builds the uninstaller's screen for a section, pairing each list screen with a view model wired
 * to the window's services. Apps and orphans each get a screen; any other kind gives null.
 */
#include "ui/uninstaller/UninstallerScreens.h"

#include "ui/uninstaller/AppListScreen.h"
#include "ui/uninstaller/OrphanListScreen.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {

Screen* makeUninstallerScreen(const AppSection& section, const ScreenContext& context) {
    WindowServices& services = context.services;
    // Both lists measure their files' sizes on the pool.
    const auto sizes = [&services] {
        return std::make_shared<EngineFileSizes>(services.context(), services.pool(),
                                                 services.mainQueue());
    };
    switch (section.kind()) {
        case AppSection::Kind::apps:
            return new AppListScreen(context.host, std::make_unique<AppListViewModel>(
                                                       services.appState(), services.desktop(),
                                                       services.context().home(), sizes()));
        case AppSection::Kind::orphans:
            // The orphan list also gets a remover that runs the orphan removal on the pool and
            // reports back on the main queue.
            return new OrphanListScreen(
                context.host,
                std::make_unique<OrphanListViewModel>(
                    services.appState(), services.context().files(), services.desktop(),
                    services.outlivingWork(), sizes(),
                    std::make_shared<EngineOrphanRemover>(services.makeOrphanRemoval(),
                                                          services.pool(), services.mainQueue())));
        default:
            // The caller receives null for sections that this function does not handle.
            return nullptr;
    }
}

}  // namespace sorvane::ui
