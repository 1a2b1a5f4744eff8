/*
 * Filters the uninstaller's application list by a search and orders it by one or more columns,
 * then builds the list's titles and fixed texts. filteredApps and sortedBy work together: sortedBy
 * turns a header click into a new AppSortOrder, and filteredApps applies that order to whatever
 * the search lets through. Nothing here keeps state between calls.
 */
#include "viewmodel/uninstaller/AppListPresenter.h"

#include <QByteArray>
#include <algorithm>
#include <numeric>

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Plain text order: UTF-8 bytes compare in code point order.
QByteArray nameKey(const std::string& name) {
    // Composing to NFC first makes a precomposed "é" and an "e" with a combining accent give equal
    // bytes, so they sort as ties.
    return QString::fromStdString(name).normalized(QString::NormalizationForm_C).toUtf8();
}

}  // namespace

std::vector<InstalledApp> filteredApps(const std::vector<InstalledApp>& apps,
                                       const QString& searchText, const AppSortOrder& order) {
    // Pointers into `apps` avoid copying every record before the sort; only the survivors are
    // copied at the end.
    std::vector<const InstalledApp*> kept;
    // Both sides are lowered, so the case-sensitive contains() still matches regardless of case:
    // "ZO" finds "Zoom".
    const QString query = searchText.toLower();
    for (const InstalledApp& app : apps) {
        if (query.isEmpty() ||
            QString::fromStdString(app.appName).toLower().contains(query, Qt::CaseSensitive) ||
            QString::fromStdString(app.bundleIdentifier)
                .toLower()
                .contains(query, Qt::CaseSensitive)) {
            kept.push_back(&app);
        }
    }
    // Each key is built once per app rather than once per comparison, since normalizing is
    // costlier than comparing bytes.
    std::vector<QByteArray> keys(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) keys[i] = nameKey(kept[i]->appName);
    std::vector<size_t> positions(kept.size());
    std::iota(positions.begin(), positions.end(), size_t{0});
    // Positions are sorted instead of the apps, and stable_sort keeps input order for full ties.
    // An empty order always returns false, so the list stays as given.
    std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
        for (const AppSortDescriptor& descriptor : order) {
            int compared = 0;
            if (descriptor.field == AppSortDescriptor::Field::appName) {
                compared = keys[a] < keys[b] ? -1 : keys[b] < keys[a] ? 1 : 0;
            } else {
                compared = kept[a]->size < kept[b]->size   ? -1
                           : kept[b]->size < kept[a]->size ? 1
                                                           : 0;
            }
            // The first descriptor that tells the pair apart decides. With order {size descending,
            // name ascending}, two 10 MB apps fall through to their names, while 10 MB against 5
            // MB gives compared = 1, which is true for descending, so the 10 MB app comes first.
            if (compared != 0) return descriptor.ascending ? compared < 0 : compared > 0;
        }
        return false;
    });
    std::vector<InstalledApp> sorted;
    sorted.reserve(positions.size());
    for (size_t position : positions) sorted.push_back(*kept[position]);
    return sorted;
}

// Any earlier descriptor for the clicked field is dropped, so each field appears at most once.
// Example: [name ascending, size descending] with a click on size ascending gives [size ascending,
// name ascending].
AppSortOrder sortedBy(const AppSortOrder& order, AppSortDescriptor clicked) {
    AppSortOrder result{clicked};
    for (const AppSortDescriptor& descriptor : order) {
        if (descriptor.field != clicked.field) result.push_back(descriptor);
    }
    return result;
}

QString installedAppsTitle(size_t total) {
    return fillText(areaText("Uninstaller", "Installed Apps (%lld)"), {QString::number(total)});
}

QString uninstallTitle(size_t selectedFiles) {
    return fillText(areaText("Uninstaller", "Uninstall (%lld files)"),
                    {QString::number(selectedFiles)});
}

namespace AppListTexts {
QString refresh() { return areaText("Uninstaller", "Refresh"); }
QString searchApps() { return areaText("Uninstaller", "Search apps"); }
QString loading() { return areaText("Uninstaller", "Loading installed apps..."); }
QString installedApps() { return areaText("Uninstaller", "Installed apps"); }
QString noAppsTitle() { return areaText("Uninstaller", "No Apps Found"); }
QString noApps() { return areaText("Uninstaller", "Could not find any installed applications."); }
QString retry() { return areaText("Uninstaller", "Retry"); }
QString selectAppTitle() { return areaText("Uninstaller", "Select an App"); }
QString selectApp() {
    return areaText("Uninstaller",
                    "Select an app from the list to see all its related files across your system.");
}
}  // namespace AppListTexts

}  // namespace sorvane
