// Each destination's screen. A screen area replaces its placeholder here with its factory: one
// line per destination.

#include "ui/shell/Routing.h"

#include <QCoreApplication>

#include "ui/dashboard/DashboardScreen.h"
#include "ui/duplicates/DuplicateFinderScreen.h"
#include "ui/explorer/SpaceExplorerScreen.h"
#include "ui/performance/PerformanceScreen.h"
#include "ui/photos/SimilarPhotosScreen.h"
#include "ui/protection/ProtectionScreen.h"
#include "ui/review/CategoryReviewScreen.h"
#include "ui/shell/PlaceholderScreen.h"
#include "ui/uninstaller/UninstallerScreens.h"
#include "ui/updates/UpdatesScreen.h"
#include "viewmodel/shell/SidebarPresenter.h"

namespace sorvane::ui {
namespace {

// The empty state naming a destination whose screen is not built yet.
Screen* placeholder(const AppSection& section, const ScreenContext& context) {
    const SidebarRowSpec row = sidebarRow(section);
    const Symbol symbol = Symbol::find(row.symbol).value_or(Symbol("sparkles"));
    return new PlaceholderScreen(
        context.host, row.label, symbol,
        QCoreApplication::translate("Routing", "This section is not available yet."));
}

Screen* cleaningScreen(CleaningCategory category, const ScreenContext& context) {
    switch (category) {
        case CleaningCategory::smartScan:
            return makeDashboardScreen(context);

        // Every other category gets its review screen, also those the sidebar never lists.
        default:
            return makeCategoryReviewScreen(category, context);
    }
}

}  // namespace

Screen* buildScreen(const std::optional<AppSection>& section, const ScreenContext& context) {
    if (!section) {
        return new PlaceholderScreen(
            context.host, QStringLiteral("Velvoro"), Symbol("sparkles"),
            QCoreApplication::translate("Routing", "Select a tool from the sidebar."));
    }
    switch (section->kind()) {
        case AppSection::Kind::cleaning:
            return cleaningScreen(section->category(), context);

        case AppSection::Kind::apps:
            return makeUninstallerScreen(*section, context.services, context.host);

        case AppSection::Kind::orphans:
            return makeUninstallerScreen(*section, context.services, context.host);

        case AppSection::Kind::spaceExplorer:
            return makeSpaceExplorerScreen(context);

        case AppSection::Kind::duplicates:
            return makeDuplicateFinderScreen(context);

        case AppSection::Kind::similarPhotos:
            return makeSimilarPhotosScreen(context);

        case AppSection::Kind::protection:
            return makeProtectionScreen(context);

        case AppSection::Kind::performance:
            return makePerformanceScreen(context);

        case AppSection::Kind::appUpdates:
            return makeUpdatesScreen(context);
    }
    return placeholder(*section, context);
}

}  // namespace sorvane::ui
