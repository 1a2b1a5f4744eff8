// Each destination's screen: one line per destination, calling its area's factory.

#include "ui/shell/Routing.h"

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
#include "viewmodel/shell/ShellTexts.h"

namespace sorvane::ui {
namespace {

// The detail column while no destination is chosen.
Screen* nothingChosen(const ScreenContext& context) {
    return new PlaceholderScreen(context.host, QStringLiteral("Velvoro"), Symbol("sparkles"),
                                 ShellTexts::nothingChosen());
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
    if (!section) return nothingChosen(context);
    switch (section->kind()) {
        case AppSection::Kind::cleaning:
            return cleaningScreen(section->category(), context);

        case AppSection::Kind::apps:
        case AppSection::Kind::orphans:
            return makeUninstallerScreen(*section, context);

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
    // Every kind has its screen above; a value outside the enumeration gets the empty column.
    return nothingChosen(context);
}

}  // namespace sorvane::ui
