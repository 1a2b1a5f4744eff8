#include "viewmodel/shell/SidebarPresenter.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ByteCount.h"

namespace sorvane {
namespace {

QString sidebarText(const char* text) { return QCoreApplication::translate("Sidebar", text); }

SidebarRowSpec row(AppSection destination, const char* label, std::string symbol, std::string tint,
                   const char* identifier) {
    return {destination, sidebarText(label), std::move(symbol), std::move(tint),
            QString::fromLatin1(identifier)};
}

// A byte count in the file style, when positive.
std::optional<QString> positiveByteCount(int64_t bytes) {
    if (bytes <= 0) return std::nullopt;
    return QString::fromStdString(formatByteCount(bytes));
}

bool contains(const std::vector<CleaningCategory>& list, CleaningCategory category) {
    return std::find(list.begin(), list.end(), category) != list.end();
}

}  // namespace

const std::vector<CleaningCategory>& cleanupGroupCategories() {
    static const std::vector<CleaningCategory> kCategories = {
        CleaningCategory::systemJunk,      CleaningCategory::userCache,
        CleaningCategory::mailAttachments, CleaningCategory::trashBins,
        CleaningCategory::largeFiles,
    };
    return kCategories;
}

const std::vector<CleaningCategory>& developerCleanupCategories() {
    static const std::vector<CleaningCategory> kCategories = [] {
        const std::vector<CleaningCategory> defaults = defaultScanCategories();
        std::vector<CleaningCategory> categories;
        for (CleaningCategory category :
             {CleaningCategory::aiApps, CleaningCategory::xcodeJunk, CleaningCategory::brewCache,
              CleaningCategory::nodeCache, CleaningCategory::dockerCache}) {
            if (contains(defaults, category)) categories.push_back(category);
        }
        return categories;
    }();
    return kCategories;
}

SidebarRowSpec categoryRow(CleaningCategory category) {
    const std::string& name = rawValue(category);
    return {AppSection::cleaning(category),
            QCoreApplication::translate("CleaningCategory", name.c_str()), categoryIcon(category),
            categoryColor(category),
            QStringLiteral("sidebar.cleaning.") + QString::fromStdString(name)};
}

std::vector<SidebarSectionSpec> sidebarSections() {
    SidebarRowSpec smartCare = row(AppSection::cleaning(CleaningCategory::smartScan),
                                   QT_TRANSLATE_NOOP("Sidebar", "Smart Care"), "sparkles", "accent",
                                   "sidebar.cleaning.Smart Scan");
    smartCare.emphasized = true;

    SidebarGroupSpec cleanup{SidebarGroupSpec::Kind::cleanup,
                             sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Cleanup")),
                             "trash.slash",
                             "accent",
                             {}};
    for (CleaningCategory category : cleanupGroupCategories())
        cleanup.rows.push_back(categoryRow(category));
    SidebarGroupSpec developer{SidebarGroupSpec::Kind::developerCleanup,
                               sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Developer Cleanup")),
                               "wrench.and.screwdriver",
                               "",
                               {}};
    for (CleaningCategory category : developerCleanupCategories())
        developer.rows.push_back(categoryRow(category));

    return {
        {sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Care")),
         {smartCare,
          row(AppSection::protection(), QT_TRANSLATE_NOOP("Sidebar", "Protection"),
              "shield.checkered", "green", "sidebar.protection"),
          row(AppSection::performance(), QT_TRANSLATE_NOOP("Sidebar", "Performance"),
              "gauge.with.dots.needle.67percent", "cyan", "sidebar.performance")},
         {}},
        {sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Applications")),
         {row(AppSection::apps(), QT_TRANSLATE_NOOP("Sidebar", "Uninstaller"), "app.dashed", "blue",
              "sidebar.uninstaller"),
          row(AppSection::appUpdates(), QT_TRANSLATE_NOOP("Sidebar", "App Updates"),
              "arrow.triangle.2.circlepath", "accent", "sidebar.appUpdates"),
          row(AppSection::orphans(), QT_TRANSLATE_NOOP("Sidebar", "Leftovers"), "doc.questionmark",
              "orange", "sidebar.leftovers")},
         {}},
        {sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Tools")),
         {row(AppSection::spaceExplorer(), QT_TRANSLATE_NOOP("Sidebar", "Space Explorer"),
              "square.3.layers.3d.down.right", "accent", "sidebar.spaceExplorer"),
          row(AppSection::duplicates(), QT_TRANSLATE_NOOP("Sidebar", "Duplicate Finder"),
              "doc.on.doc", "purple", "sidebar.duplicates"),
          row(AppSection::similarPhotos(), QT_TRANSLATE_NOOP("Sidebar", "Similar Photos"),
              "photo.stack", "pink", "sidebar.similarPhotos")},
         {std::move(cleanup), std::move(developer)}},
    };
}

SidebarRowSpec sidebarRow(const AppSection& section) {
    for (const SidebarSectionSpec& spec : sidebarSections()) {
        for (const SidebarRowSpec& r : spec.rows)
            if (r.destination == section) return r;
    }
    return categoryRow(section.category());
}

std::vector<AppSection> sidebarNavigationOrder(bool cleanupExpanded, bool advancedToolsExpanded) {
    std::vector<AppSection> order = {
        AppSection::cleaning(CleaningCategory::smartScan),
        AppSection::protection(),
        AppSection::performance(),
        AppSection::apps(),
        AppSection::appUpdates(),
        AppSection::orphans(),
        AppSection::spaceExplorer(),
        AppSection::duplicates(),
        AppSection::similarPhotos(),
    };
    if (cleanupExpanded) {
        for (CleaningCategory category : cleanupGroupCategories())
            order.push_back(AppSection::cleaning(category));
    }
    if (advancedToolsExpanded) {
        for (CleaningCategory category : developerCleanupCategories())
            order.push_back(AppSection::cleaning(category));
    }
    return order;
}

std::optional<AppSection> sidebarMoveTarget(const std::vector<AppSection>& order,
                                            const std::optional<AppSection>& current,
                                            MoveDirection direction) {
    if (order.empty()) return std::nullopt;
    std::optional<long> position;
    if (current) {
        auto found = std::find(order.begin(), order.end(), *current);
        if (found != order.end()) position = found - order.begin();
    }
    const long last = static_cast<long>(order.size()) - 1;
    long target = 0;
    switch (direction) {
        case MoveDirection::up:
            target = std::max(position.value_or(last + 1) - 1, 0L);
            break;
        case MoveDirection::down:
            target = std::min(position.value_or(-1) + 1, last);
            break;
        case MoveDirection::left:
        case MoveDirection::right:
            return std::nullopt;
    }
    return order[static_cast<size_t>(target)];
}

GroupsToOpen groupsContaining(const std::optional<AppSection>& section) {
    if (!section || section->kind() != AppSection::Kind::cleaning) return {};
    return {contains(cleanupGroupCategories(), section->category()),
            contains(developerCleanupCategories(), section->category())};
}

std::optional<QString> smartCareBadge(int64_t totalJunkSize) {
    return positiveByteCount(totalJunkSize);
}

std::optional<QString> categoryBadge(const std::map<CleaningCategory, CategoryResult>& results,
                                     CleaningCategory category) {
    auto found = results.find(category);
    if (found == results.end()) return std::nullopt;
    return positiveByteCount(found->second.totalSize);
}

std::optional<QString> countBadge(int64_t count) {
    if (count == 0) return std::nullopt;
    return QString::number(count);
}

AccessCardPresentation presentAccessCard(bool hasFullDiskAccess) {
    if (hasFullDiskAccess) {
        return {true, sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Full access")),
                sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Ready for protected locations")), false};
    }
    return {false, sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Limited access")),
            sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Some locations are unavailable")), true};
}

QString appearanceTitle(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::light:
            return sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Light"));
        case AppearanceMode::dark:
            return sidebarText(QT_TRANSLATE_NOOP("Sidebar", "Dark"));
        case AppearanceMode::system:
            break;
    }
    return sidebarText(QT_TRANSLATE_NOOP("Sidebar", "System"));
}

std::string appearanceSymbol(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::light:
            return "sun.max.fill";
        case AppearanceMode::dark:
            return "moon.fill";
        case AppearanceMode::system:
            break;
    }
    return "circle.lefthalf.filled";
}

}  // namespace sorvane
