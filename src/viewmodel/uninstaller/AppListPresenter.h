#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "core/InstalledApp.h"

namespace sorvane {

// The uninstaller's application list: its filter, its order and its titles. Pure functions.

// A column the list can be ordered by, and which way.
struct AppSortDescriptor {
    enum class Field { appName, size };
    Field field = Field::appName;
    bool ascending = true;

    friend bool operator==(const AppSortDescriptor&, const AppSortDescriptor&) = default;
};
// Ordered by the first descriptor; only ties go to the next; ties in all keep the input order.
using AppSortOrder = std::vector<AppSortDescriptor>;
inline const AppSortOrder kInitialAppSortOrder{{AppSortDescriptor::Field::appName, true}};

// The applications a search lets through, ordered. An empty search lets all through; otherwise
// the Unicode lower-cased search (not trimmed) must be a literal part of the lower-cased name,
// or else of the lower-cased bundle identifier. Names are ordered as plain text (code points of
// the canonically composed forms, so capitals come first and "Zoom" before "app"), sizes as
// numbers.
std::vector<InstalledApp> filteredApps(const std::vector<InstalledApp>& apps,
                                       const QString& searchText, const AppSortOrder& order);

// The order after a click on a column's header: that column first, in the given direction, then
// the other columns as they were.
AppSortOrder sortedBy(const AppSortOrder& order, AppSortDescriptor clicked);

// "Installed Apps (N)" with every installed application counted, whatever the search shows.
QString installedAppsTitle(size_t total);
// "Uninstall (N files)" with the number of files chosen for removal.
QString uninstallTitle(size_t selectedFiles);

// The fixed texts of the application list and its placeholders.
namespace AppListTexts {
QString refresh();
// The search field's placeholder and accessible name.
QString searchApps();
// The loading text and its indicator's accessible name.
QString loading();
// The table's accessible name.
QString installedApps();
QString noAppsTitle();
QString noApps();
QString retry();
QString selectAppTitle();
QString selectApp();
}  // namespace AppListTexts

}  // namespace sorvane
