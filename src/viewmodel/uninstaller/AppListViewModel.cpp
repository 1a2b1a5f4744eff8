/*
 * Drives the uninstaller's application screen. AppState signals feed three paths: listChanged
 * re-filters into the table model, present recomputes the title, content kind and Uninstall
 * button, and syncSelection maps the state's selected app onto a listed row. AppTableModel shows
 * the filtered rows, and its header clicks come back through sortBy. Published fields change only
 * through publisher_.assign with their Field.
 */
#include "viewmodel/uninstaller/AppListViewModel.h"

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {

AppTableModel::AppTableModel(AppListViewModel& viewModel, DesktopFileIcons& icons)
    : viewModel_(viewModel), icons_(icons) {}

int AppTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(apps_.size());
}

int AppTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant AppTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps a stale index from reading past apps_ after a reset.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const InstalledApp& app = apps_[static_cast<size_t>(index.row())];
    if (index.column() == applicationColumn) {
        if (role == Qt::DisplayRole) return displayText(app.appName);
        if (role == Qt::DecorationRole) return icons_.applicationIcon(app.icon, app.path);
    } else if (index.column() == sizeColumn && role == Qt::DisplayRole) {
        // The size column shows only text. Sorting by size uses the raw numbers in filteredApps,
        // not this string.
        return QString::fromStdString(formatByteCount(app.size));
    }
    return {};
}

QVariant AppTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Any section other than the application column gets "Size".
    return section == applicationColumn ? areaText("Uninstaller", "Application")
                                        : areaText("Uninstaller", "Size");
}

// The table does not reorder itself. The click becomes a descriptor whose ascending flag follows
// Qt's order, and any column other than size maps to the name.
void AppTableModel::sort(int column, Qt::SortOrder order) {
    viewModel_.sortBy(
        {column == sizeColumn ? AppSortDescriptor::Field::size : AppSortDescriptor::Field::appName,
         order == Qt::AscendingOrder});
}

// Linear scan over the shown rows, so an app the search hides returns -1 even when it is
// installed.
int AppTableModel::rowOf(const Uuid& id) const {
    for (size_t i = 0; i < apps_.size(); ++i) {
        if (apps_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The reset brackets the swap so that attached views drop every old index before the new rows
// appear.
void AppTableModel::setApps(std::vector<InstalledApp> apps) {
    beginResetModel();
    apps_ = std::move(apps);
    endResetModel();
}

AppListViewModel::AppListViewModel(AppState& state, DesktopServices desktop, std::string home,
                                   std::shared_ptr<FileSizeService> sizes, QObject* parent)
    : QObject(parent),
      state_(state),
      desktop_(desktop),
      home_(std::move(home)),
      files_(state, desktop, std::move(sizes)) {
    AppState& appState = state_;
    // The search and sort apply to the new list before the selection is matched against it.
    connect(&appState, &AppState::installedAppsChanged, this, [this] {
        listChanged();
        // A new list may hold the selected application under a new identity.
        syncSelection();
    });
    connect(&appState, &AppState::isLoadingAppsChanged, this, &AppListViewModel::present);
    connect(&appState, &AppState::selectedFilesChanged, this, &AppListViewModel::present);
    connect(&appState, &AppState::selectedAppChanged, this, &AppListViewModel::syncSelection);
    // The connections react only to later changes, so the current list and selection are taken in
    // once here.
    listChanged();
    syncSelection();
}

void AppListViewModel::appeared() {
    syncSelection();
    files_.appeared();
}

void AppListViewModel::listChanged() {
    apps_.setApps(filteredApps(state().installedApps(), searchText_, sortOrder_));
    present();
}

void AppListViewModel::present() {
    const AppState& appState = state();
    // Loading wins over a non-empty list. Content is empty only when not loading and nothing is
    // installed.
    ListContent content = ListContent::empty;
    if (appState.isLoadingApps()) {
        content = ListContent::loading;
    } else if (!appState.installedApps().empty()) {
        content = ListContent::table;
    }
    const size_t chosen = appState.selectedFiles().size();
    FieldPublisher<AppListViewModel, Field, 5>::Batch batch(publisher_);
    // The title counts every installed app, not just the rows the search leaves.
    publisher_.assign(title_, installedAppsTitle(appState.installedApps().size()), Field::title);
    publisher_.assign(listContent_, content, Field::listContent);
    publisher_.assign(uninstall_, Uninstall{uninstallTitle(chosen), chosen > 0}, Field::uninstall);
}

bool AppListViewModel::isSelectedApp(const InstalledApp& listed) const {
    const AppState& appState = state();
    const std::optional<InstalledApp>& selected = appState.selectedApp();
    if (!selected) return false;
    if (selected->id == listed.id) return true;
    // Every load of the list, and an application handed over before the list arrived, give the
    // same bundle a new identity: the bundle's location tells that it is the same application.
    const std::string& home = home_;
    // Paths are compared after standardize() with the home directory.
    return standardize(selected->path, home) == standardize(listed.path, home);
}

// The state's own id is the fallback. When a listed app matches by id or path, its listed id is
// used instead. Example: an app handed over with id A, then a loaded list holding the same bundle
// as B, gives selection B.
void AppListViewModel::syncSelection() {
    const std::optional<InstalledApp>& app = state().selectedApp();
    std::optional<Uuid> id = app ? std::optional<Uuid>(app->id) : std::nullopt;
    for (const InstalledApp& listed : state().installedApps()) {
        if (app && isSelectedApp(listed)) {
            id = listed.id;
            break;
        }
    }
    // Assigning only on a difference leaves the selection's signal quiet when nothing moved.
    if (id != selection_) publisher_.assign(selection_, id, Field::selection);
}

void AppListViewModel::setSearchText(const QString& text) {
    searchText_ = text;
    listChanged();
}

void AppListViewModel::sortBy(AppSortDescriptor descriptor) {
    // The order is published before the list is rebuilt, so the rows are filtered with the new
    // order.
    publisher_.assign(sortOrder_, sortedBy(sortOrder_, descriptor), Field::sortOrder);
    listChanged();
}

void AppListViewModel::selectRow(std::optional<Uuid> id) {
    // The row's choice is shown at once, even when the id turns out not to be installed.
    if (id != selection_) publisher_.assign(selection_, id, Field::selection);
    if (!id) return;
    AppState& appState = state();
    const std::vector<InstalledApp>& installed = appState.installedApps();
    auto chosen = std::find_if(installed.begin(), installed.end(),
                               [&id](const InstalledApp& app) { return app.id == *id; });
    if (chosen == installed.end()) return;
    // The application already shown is not searched again.
    if (isSelectedApp(*chosen)) return;
    // setSelectedApp and scanAppFiles both receive this copy, not a reference into the installed
    // vector. The selection is set before its files are scanned.
    const InstalledApp app = *chosen;
    appState.setSelectedApp(app);
    appState.scanAppFiles(app);
}

void AppListViewModel::reloadInstalledApps() { state().loadInstalledApps(); }

void AppListViewModel::uninstallSelectedFiles() { files_.removeSelectedFiles(); }

}  // namespace sorvane
