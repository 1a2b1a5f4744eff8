/*
 * Builds the sidebar's table and its rules: three sections of rows, two collapsible groups of
 * cleaning categories, the keyboard order, the target of an arrow key, which groups a selection
 * opens, the row badges and the labels of the access card and appearance menu. The two category
 * lists are function-local statics built once and shared by the row table, the navigation order
 * and groupsContaining, so rows, navigation and group opening always agree. Every label goes
 * through areaText.
 */
#include "viewmodel/shell/SidebarPresenter.h"

#include <algorithm>

#include "platform/ByteCount.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Packs one row; the identifier is converted from Latin-1 text.
SidebarRowSpec row(AppSection destination, QString label, std::string symbol, std::string tint,
                   const char* identifier) {
    return {destination, std::move(label), std::move(symbol), std::move(tint),
            QString::fromLatin1(identifier)};
}

// A byte count in the file style, when positive.
std::optional<QString> positiveByteCount(int64_t bytes) {
    // Zero or negative sizes give no badge, so an empty or missing result shows nothing.
    if (bytes <= 0) return std::nullopt;
    return QString::fromStdString(formatByteCount(bytes));
}

bool contains(const std::vector<CleaningCategory>& list, CleaningCategory category) {
    return std::find(list.begin(), list.end(), category) != list.end();
}

}  // namespace

const std::vector<CleaningCategory>& cleanupGroupCategories() {
    // This order is also the order of the group's rows and of its place in navigation.
    static const std::vector<CleaningCategory> kCategories = {
        CleaningCategory::systemJunk,      CleaningCategory::userCache,
        CleaningCategory::mailAttachments, CleaningCategory::trashBins,
        CleaningCategory::largeFiles,
    };
    return kCategories;
}

const std::vector<CleaningCategory>& developerCleanupCategories() {
    // Built on first use: only the developer categories that defaultScanCategories contains are
    // kept, in the listed order, so one left out of the defaults has neither a row nor a
    // navigation stop.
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
    // The raw value is both the lookup key under "CleaningCategory" and the identifier's suffix,
    // e.g. a raw value "X" gives "sidebar.cleaning.X".
    const std::string& name = rawValue(category);
    return {AppSection::cleaning(category), areaText("CleaningCategory", name.c_str()),
            categoryIcon(category), categoryColor(category),
            QStringLiteral("sidebar.cleaning.") + QString::fromStdString(name)};
}

std::vector<SidebarSectionSpec> sidebarSections() {
    SidebarRowSpec smartCare =
        row(AppSection::cleaning(CleaningCategory::smartScan), areaText("Shell", "Smart Care"),
            "sparkles", "accent", "sidebar.cleaning.Smart Scan");
    smartCare.emphasized = true;

    SidebarGroupSpec cleanup{
        SidebarGroupSpec::Kind::cleanup, areaText("Shell", "Cleanup"), "trash.slash", "accent", {}};
    for (CleaningCategory category : cleanupGroupCategories())
        cleanup.rows.push_back(categoryRow(category));
    // The Developer Cleanup group carries an empty tint, unlike Cleanup.
    SidebarGroupSpec developer{SidebarGroupSpec::Kind::developerCleanup,
                               areaText("Shell", "Developer Cleanup"),
                               "wrench.and.screwdriver",
                               "",
                               {}};
    for (CleaningCategory category : developerCleanupCategories())
        developer.rows.push_back(categoryRow(category));

    // Three sections; only Tools carries the two groups, after its own rows.
    return {
        {areaText("Shell", "Care"),
         {smartCare,
          row(AppSection::protection(), areaText("Shell", "Protection"), "shield.checkered",
              "green", "sidebar.protection"),
          row(AppSection::performance(), areaText("Shell", "Performance"),
              "gauge.with.dots.needle.67percent", "cyan", "sidebar.performance")},
         {}},
        {areaText("Shell", "Applications"),
         {row(AppSection::apps(), areaText("Shell", "Uninstaller"), "app.dashed", "blue",
              "sidebar.uninstaller"),
          row(AppSection::appUpdates(), areaText("Shell", "App Updates"),
              "arrow.triangle.2.circlepath", "accent", "sidebar.appUpdates"),
          row(AppSection::orphans(), areaText("Shell", "Leftovers"), "doc.questionmark", "orange",
              "sidebar.leftovers")},
         {}},
        {areaText("Shell", "Tools"),
         {row(AppSection::spaceExplorer(), areaText("Shell", "Space Explorer"),
              "square.3.layers.3d.down.right", "accent", "sidebar.spaceExplorer"),
          row(AppSection::duplicates(), areaText("Shell", "Duplicate Finder"), "doc.on.doc",
              "purple", "sidebar.duplicates"),
          row(AppSection::similarPhotos(), areaText("Shell", "Similar Photos"), "photo.stack",
              "pink", "sidebar.similarPhotos")},
         {std::move(cleanup), std::move(developer)}},
    };
}

SidebarRowSpec sidebarRow(const AppSection& section) {
    // Rebuilds the whole table per lookup and searches only top-level rows, so any section not
    // found there, such as a group's category, is built as a category row.
    for (const SidebarSectionSpec& spec : sidebarSections()) {
        for (const SidebarRowSpec& r : spec.rows)
            if (r.destination == section) return r;
    }
    return categoryRow(section.category());
}

std::vector<AppSection> sidebarNavigationOrder(bool cleanupExpanded, bool advancedToolsExpanded) {
    // The nine fixed destinations in sidebar order, then each open group's categories at the end;
    // e.g. both closed gives 9 entries, Cleanup open gives 14.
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
    // Stays empty when there is no current row or it is not in the order, such as a category of a
    // group since collapsed.
    std::optional<long> position;
    if (current) {
        auto found = std::find(order.begin(), order.end(), *current);
        if (found != order.end()) position = found - order.begin();
    }
    const long last = static_cast<long>(order.size()) - 1;
    long target = 0;
    switch (direction) {
        case MoveDirection::up:
            // Clamped at both ends: with 9 entries, up from index 0 stays at 0; without a
            // position, up goes to the last entry (8) and down to the first (0).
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
    // No section, or one that is not a cleaning category, opens nothing; Smart Scan is in neither
    // list, so it opens nothing either.
    if (!section || section->kind() != AppSection::Kind::cleaning) return {};
    return {contains(cleanupGroupCategories(), section->category()),
            contains(developerCleanupCategories(), section->category())};
}

std::optional<QString> smartCareBadge(int64_t totalJunkSize) {
    return positiveByteCount(totalJunkSize);
}

std::optional<QString> categoryBadge(const std::map<CleaningCategory, CategoryResult>& results,
                                     CleaningCategory category) {
    // A category missing from the results has no badge.
    auto found = results.find(category);
    if (found == results.end()) return std::nullopt;
    return positiveByteCount(found->second.totalSize);
}

std::optional<QString> countBadge(int64_t count) {
    // Zero gives no badge; any other count is shown as its decimal number, e.g. 12 gives "12".
    if (count == 0) return std::nullopt;
    return QString::number(count);
}

AccessCardPresentation presentAccessCard(bool hasFullDiskAccess) {
    // The first and last fields are opposites: true and false with access, false and true without.
    if (hasFullDiskAccess) {
        return {true, areaText("Shell", "Full access"),
                areaText("Shell", "Ready for protected locations"), false};
    }
    return {false, areaText("Shell", "Limited access"),
            areaText("Shell", "Some locations are unavailable"), true};
}

QString appearanceTitle(AppearanceMode mode) {
    // System falls through to the title after the switch, as does any value outside the three
    // cases.
    switch (mode) {
        case AppearanceMode::light:
            return areaText("Shell", "Light");
        case AppearanceMode::dark:
            return areaText("Shell", "Dark");
        case AppearanceMode::system:
            break;
    }
    return areaText("Shell", "System");
}

std::string appearanceSymbol(AppearanceMode mode) {
    // As with the title, System and any value outside the cases get the half-filled circle.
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
