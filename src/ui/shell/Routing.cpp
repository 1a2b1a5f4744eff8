// Each destination's screen. A screen area replaces its placeholder here with its factory: one
// line per destination.

#include "ui/shell/Routing.h"

#include <QCoreApplication>

#include "ui/shell/PlaceholderScreen.h"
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
            return placeholder(AppSection::cleaning(category), context);

        // Every other category gets its review screen, also those the sidebar never lists.
        default:
            return placeholder(AppSection::cleaning(category), context);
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
            return placeholder(*section, context);

        case AppSection::Kind::orphans:
            return placeholder(*section, context);

        case AppSection::Kind::spaceExplorer:
            return placeholder(*section, context);

        case AppSection::Kind::duplicates:
            return placeholder(*section, context);

        case AppSection::Kind::similarPhotos:
            return placeholder(*section, context);

        case AppSection::Kind::protection:
            return placeholder(*section, context);

        case AppSection::Kind::performance:
            return placeholder(*section, context);

        case AppSection::Kind::appUpdates:
            return placeholder(*section, context);
    }
    return placeholder(*section, context);
}

}  // namespace sorvane::ui
