/*
 * Drives the uninstaller's related-files pane from the shared AppState. AppState's signals lead to
 * regrouping, row rebuilding, re-presenting and size measurement. User actions write the selection
 * back into AppState, or start removals after an alert. RelatedFilesModel lays groups_ out as flat
 * rows of headers and file pointers, and reads sizes, the selection and the collapse state back
 * from the view model. Every selection change goes through AppState, whose selectedFilesChanged
 * brings it back here. A failed removal ends in an error alert or, when Full Disk Access was
 * lacking, a retry through the access check.
 */
#include "viewmodel/uninstaller/AppFilesViewModel.h"

#include <QPointer>
#include <utility>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"
#include "viewmodel/uninstaller/AppFilesPresenter.h"

namespace sorvane {
namespace {

// Returned by reference for a group absent from groups_, so it has to outlive every caller's use.
const std::vector<std::string> kNoFiles;
const std::string kNoPath;

}  // namespace

// A header row has no file, so it gets an empty path instead of a null dereference.
const std::string& RelatedFileRow::path() const { return file ? *file : kNoPath; }

RelatedFilesModel::RelatedFilesModel(AppFilesViewModel& viewModel, DesktopFileIcons& icons)
    : viewModel_(viewModel), icons_(icons) {}

// A header answers for its whole group: title, aggregate check state, summed size, file count and
// expansion. A file row answers with its name, icon, check state, full path and measured size. Any
// other role gets an empty QVariant.
QVariant RelatedFilesModel::data(const QModelIndex& index, int role) const {
    if (!isRow(index)) return {};
    const RelatedFileRow& row = rowAt(index);
    if (row.isHeader()) {
        const std::vector<std::string>& files = viewModel_.filesOf(row.group);
        switch (role) {
            case Qt::DisplayRole:
                return leftoverGroupTitle(row.group);
            case Qt::CheckStateRole:
                // Checked only when every file of the group is chosen; a partial choice shows as
                // Unchecked, as there is no partial state.
                return allSelected(files, viewModel_.selectedFiles()) ? Qt::Checked : Qt::Unchecked;
            case FileListRole::header:
                return true;
            case FileListRole::group:
                return static_cast<int>(row.group);
            case FileListRole::size:
                return QString::fromStdString(
                    formatByteCount(totalSize(files, viewModel_.sizeCache())));
            case FileListRole::count:
                return QString::number(files.size());
            case FileListRole::expanded:
                return !viewModel_.collapsedGroups().contains(row.group);
            default:
                return {};
        }
    }
    switch (role) {
        case Qt::DisplayRole:
            return displayText(lastPathComponent(row.path()));
        case Qt::DecorationRole:
            return icons_.icon(row.path());
        case Qt::CheckStateRole:
            return viewModel_.isSelected(row.path()) ? Qt::Checked : Qt::Unchecked;
        case FileListRole::header:
            return false;
        case FileListRole::group:
            return static_cast<int>(row.group);
        case FileListRole::path:
            return displayText(row.path());
        case FileListRole::size:
            // With no measurement yet, the row returns an empty value rather than "0 bytes".
            if (auto size = viewModel_.sizeOf(row.path())) {
                return QString::fromStdString(formatByteCount(*size));
            }
            return {};
        default:
            return {};
    }
}

// The expanded role on a header opens or closes its group. A check state chooses or leaves the
// whole group on a header, or the one file on a file row. Writes to the selection go through the
// view model, which ignores them while a removal runs; true is returned regardless.
bool RelatedFilesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isRow(index)) return false;
    const RelatedFileRow& row = rowAt(index);
    if (role == FileListRole::expanded && row.isHeader()) {
        viewModel_.setGroupCollapsed(row.group, !value.toBool());
        return true;
    }
    if (role != Qt::CheckStateRole) return false;
    // Anything other than Qt::Checked, PartiallyChecked included, counts as unchecked.
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    if (row.isHeader()) {
        viewModel_.setGroupSelected(row.group, checked);
    } else {
        viewModel_.setFileSelected(row.path(), checked);
    }
    return true;
}

Qt::ItemFlags RelatedFilesModel::flags(const QModelIndex& index) const {
    if (!isRow(index)) return Qt::NoItemFlags;
    // Every row stays checkable, but rows are enabled and selectable only while no removal runs.
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
    if (viewModel_.isEnabled()) flags |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return flags;
}

AppFilesViewModel::AppFilesViewModel(AppState& state, DesktopServices desktop,
                                     std::shared_ptr<FileSizeService> sizes, QObject* parent)
    : QObject(parent), state_(state), desktop_(desktop), sizes_(std::move(sizes)) {
    AppState& appState = state_;
    connect(&appState, &AppState::selectedAppChanged, this, &AppFilesViewModel::selectedAppChanged);
    connect(&appState, &AppState::discoveredFilesChanged, this, &AppFilesViewModel::filesChanged);
    connect(&appState, &AppState::selectedFilesChanged, this, &AppFilesViewModel::selectionChanged);
    // These three changes touch only published fields, not rows, so present() alone is enough for
    // them.
    for (auto field :
         {&AppState::isScanningAppFilesChanged, &AppState::appFileScanLocationCountChanged,
          &AppState::isRemovingAppFilesChanged}) {
        connect(&appState, field, this, &AppFilesViewModel::present);
    }
    connect(&appState, &AppState::removalErrorChanged, this, &AppFilesViewModel::showRemovalError);
    // Any change of the flag calls the retry, which returns at once unless the flag is set.
    connect(&appState, &AppState::removalNeedsFullDiskAccessChanged, this,
            &AppFilesViewModel::retryFailedRemovalsWithFullDiskAccess);
    // Order matters: the rows point into groups_, so groups come first, and present() reads
    // whatever sizes have been measured so far.
    groups_ = groupedFiles(appState.discoveredFiles());
    rebuildRows();
    present();
    measureSizes();
}

// A group that has no entry gets the shared empty list, so callers always receive a valid
// reference.
const std::vector<std::string>& AppFilesViewModel::filesOf(LeftoverGroup group) const {
    for (const FileGroup& entry : groups_) {
        if (entry.group == group) return entry.files;
    }
    return kNoFiles;
}

QIcon AppFilesViewModel::appIcon() const {
    const std::optional<InstalledApp>& app = state().selectedApp();
    return app ? appIcons_.applicationIcon(app->icon, app->path) : QIcon();
}

const std::set<std::string>& AppFilesViewModel::selectedFiles() const {
    return state().selectedFiles();
}

bool AppFilesViewModel::isSelected(const std::string& path) const {
    return state().selectedFiles().contains(path);
}

// A removal may have ended while the pane was hidden. The Full Disk Access case wins;
// showRemovalError also returns early when access is needed.
void AppFilesViewModel::appeared() {
    if (state().removalNeedsFullDiskAccess()) {
        retryFailedRemovalsWithFullDiskAccess();
    } else {
        showRemovalError();
    }
}

void AppFilesViewModel::selectedAppChanged() {
    // Without an application the pane goes, and its view state with it; from one application to
    // the next it stays and keeps it.
    if (!state().selectedApp()) {
        collapsed_.clear();
        // Rebuilding with nothing collapsed shows every group open again for the next application.
        rebuildRows();
    }
    present();
}

void AppFilesViewModel::filesChanged() {
    // The rows point into the groups: the old ones stay until the new rows are in.
    const std::vector<FileGroup> old =
        std::exchange(groups_, groupedFiles(state().discoveredFiles()));
    // Only once the rows point at the new groups may `old` be destroyed, at the end of this scope.
    rebuildRows();
    present();
    measureSizes();
}

void AppFilesViewModel::selectionChanged() {
    // Only check marks change; the row layout stays. present() then refreshes the selected bytes
    // and the bottom bar.
    rows_.allRowsChanged({Qt::CheckStateRole});
    present();
}

// Each group adds a header row, then, unless it is collapsed, one row per file pointing at the
// string inside groups_. For example, two groups of 3 files with the second collapsed give 1+3+1 =
// 5 rows.
void AppFilesViewModel::rebuildRows() {
    std::vector<RelatedFileRow> rows;
    for (const FileGroup& group : groups_) {
        rows.push_back({group.group, nullptr});
        if (collapsed_.contains(group.group)) continue;
        for (const std::string& file : group.files) rows.push_back({group.group, &file});
    }
    rows_.replaceRows(std::move(rows));
}

// Recomputes every published field from AppState and the sizes measured so far; all seven
// assignments happen inside one publisher batch.
void AppFilesViewModel::present() {
    const AppState& appState = state();
    const std::optional<InstalledApp>& app = appState.selectedApp();
    const std::vector<std::string>& files = appState.discoveredFiles();
    Header header;
    if (app) {
        header.appName = displayText(app->appName);
        header.bundleIdentifier = displayText(app->bundleIdentifier);
        header.bundlePath = app->path;
        header.iconPath = app->icon;
    }
    // Totals show only while files are listed, even when a selection exists.
    header.showsTotals = !files.empty();
    header.selectedBytes = selectedTotalSize(appState.selectedFiles(), sizes_.sizes());
    header.fileCount = relatedFileCountText(files.size());

    // Scanning wins over files, so a rescan shows the scanning state even while earlier files
    // remain. The pane is empty only when no scan runs and no files were found.
    Content content = Content::empty;
    if (appState.isScanningAppFiles()) {
        content = Content::scanning;
    } else if (!files.empty()) {
        content = Content::files;
    }
    const size_t chosen = appState.selectedFiles().size();

    FieldPublisher<AppFilesViewModel, Field, 7>::Batch batch(publisher_);
    publisher_.assign(hasApp_, app.has_value(), Field::hasApp);
    publisher_.assign(header_, std::move(header), Field::header);
    publisher_.assign(content_, content, Field::content);
    publisher_.assign(scanningText_, checkingLocationsText(appState.appFileScanDisplayCount()),
                      Field::scanningText);
    publisher_.assign(emptyDescription_, noRelatedFilesDescription(app ? app->appName : ""),
                      Field::emptyDescription);
    // Reads header_ after its assignment above, so the button's byte count matches the header's.
    publisher_.assign(bottomBar_,
                      BottomBar{chosen > 0, removeFilesTitle(chosen, header_.selectedBytes)},
                      Field::bottomBar);
    // The selection and removal entry points below check enabled_ and do nothing while a removal
    // runs.
    publisher_.assign(enabled_, !appState.isRemovingAppFiles(), Field::enabled);
}

void AppFilesViewModel::measureSizes() {
    // When sizes arrive, the callback refreshes every row's size role and the header totals. It
    // runs again whenever the discovered files change.
    sizes_.measure(this, state().discoveredFiles(), [this] {
        rows_.allRowsChanged({FileListRole::size});
        present();
    });
}

void AppFilesViewModel::setFileSelected(const std::string& path, bool selected) {
    if (!enabled_) return;
    // Copies the selection, edits the copy and writes it back whole. AppState's
    // selectedFilesChanged then refreshes rows and fields through selectionChanged. Inserting a
    // chosen path or erasing an absent one leaves the set as it was.
    std::set<std::string> files = state().selectedFiles();
    if (selected) {
        files.insert(path);
    } else {
        files.erase(path);
    }
    state().setSelectedFiles(std::move(files));
}

void AppFilesViewModel::setGroupSelected(LeftoverGroup group, bool selected) {
    if (!enabled_) return;
    std::set<std::string> files = state().selectedFiles();
    // Only this group's files change; an unknown group has no files, so the selection stays the
    // same.
    for (const std::string& file : filesOf(group)) {
        if (selected) {
            files.insert(file);
        } else {
            files.erase(file);
        }
    }
    state().setSelectedFiles(std::move(files));
}

// Collapsing is view state only, so unlike selection it is allowed while a removal runs.
void AppFilesViewModel::setGroupCollapsed(LeftoverGroup group, bool collapsed) {
    if (collapsed) {
        collapsed_.insert(group);
    } else {
        collapsed_.erase(group);
    }
    rebuildRows();
}

void AppFilesViewModel::selectAll() {
    if (!enabled_) return;
    // Chooses every discovered file, collapsed groups included; a duplicate path in the list
    // becomes a single entry in the set.
    const std::vector<std::string>& files = state().discoveredFiles();
    state().setSelectedFiles(std::set<std::string>(files.begin(), files.end()));
}

void AppFilesViewModel::deselectAll() {
    if (!enabled_) return;
    state().setSelectedFiles({});
}

void AppFilesViewModel::requestBulkRemoval() {
    if (!enabled_) return;
    std::set<std::string> pending = state().selectedFiles();
    // The destructive Remove is button 0 and Cancel is button 1, which is why the callback removes
    // only on 0.
    AlertRequest request{
        .title = areaText("Uninstaller", "Remove selected app files?"),
        .message =
            areaText("Uninstaller",
                     "Velvoro will move the selected app and related files to the Trash. "
                     "Items requiring administrator authorization may be permanently deleted. "
                     "Review the selection before continuing."),
        .buttons = {{confirmRemovalButton(pending.size()), AlertButton::Role::destructive},
                    {areaText("Uninstaller", "Cancel"), AlertButton::Role::cancel}},
    };
    // The confirmation removes exactly what was chosen when it opened.
    desktop_.alerts.open(request,
                         [self = QPointer(this), pending = std::move(pending)](int button) {
                             // QPointer makes the answer a no-op if the view model was destroyed
                             // while the alert was open.
                             if (self && button == 0) self->remove(pending);
                         });
}

void AppFilesViewModel::requestFileRemoval(const std::string& path) {
    if (!enabled_) return;
    TextWithValues title = removeFileTitle(path);
    AlertRequest request{
        .title = std::move(title.text),
        .message = areaText(
            "Uninstaller", "This will permanently delete this file. This action cannot be undone."),
        .buttons = {{areaText("Uninstaller", "Cancel"), AlertButton::Role::cancel},
                    {areaText("Uninstaller", "Remove"), AlertButton::Role::destructive}},
        .titleValues = std::move(title.values),
    };
    // Here Cancel comes first, so Remove is index 1.
    desktop_.alerts.open(request, [self = QPointer(this), path](int button) {
        if (!self || button != 1) return;
        // Only this file: every other one is left out first.
        self->state().setSelectedFiles({path});
        // No explicit set is passed; the selection that was just set to this one path is what gets
        // removed.
        self->remove(std::nullopt);
    });
}

void AppFilesViewModel::removeSelectedFiles() { remove(std::nullopt); }

// Remembers the application's name before removing, so a later Full Disk Access retry can still
// name it once no application is selected.
void AppFilesViewModel::remove(std::optional<std::set<std::string>> files) {
    if (const std::optional<InstalledApp>& app = state().selectedApp()) {
        removalAppName_ = app->appName;
    }
    state().removeSelectedFiles(std::move(files));
}

void AppFilesViewModel::revealInFinder(const std::string& path) {
    desktop_.workspace.revealInFileManager(path);
}

void AppFilesViewModel::showRemovalError() {
    const AppState& appState = state();
    // No alert without an error, and none when the failure needs Full Disk Access, which the retry
    // handles. showingRemovalError_ keeps a second alert from opening while one is shown.
    if (!appState.removalError() || appState.removalNeedsFullDiskAccess()) return;
    if (showingRemovalError_) return;
    showingRemovalError_ = true;
    AlertRequest request{
        .title = areaText("Uninstaller", "Removal Failed"),
        // The state container's text, which may quote the administrator pass's messages.
        .message = displayText(*appState.removalError()),
        .buttons = {{areaText("Uninstaller", "OK"), AlertButton::Role::cancel}},
    };
    // Closing the alert clears the error and the access flag in one AppState batch, and allows the
    // next alert.
    desktop_.alerts.open(request, [self = QPointer(this)](int) {
        if (!self) return;
        self->showingRemovalError_ = false;
        AppState::UpdateBatch batch(self->state());
        self->state().setRemovalError(std::nullopt);
        self->state().setRemovalNeedsFullDiskAccess(false);
    });
}

// Turns each path that failed last into a cleanable item, clears the failure state, then starts
// cleaning again behind the access check.
void AppFilesViewModel::retryFailedRemovalsWithFullDiskAccess() {
    AppState& appState = state();
    if (!appState.removalNeedsFullDiskAccess()) return;
    std::vector<CleanableItem> items;
    for (const std::string& path : appState.lastFailedRemovalURLs()) {
        items.push_back(appState.makeCleanableItem(path));
    }
    {
        // Clearing comes first: should the flag's change signal call back into this method, it
        // returns at its first check, since the flag is now false.
        AppState::UpdateBatch batch(appState);
        appState.setRemovalError(std::nullopt);
        appState.setRemovalNeedsFullDiskAccess(false);
        appState.setLastFailedRemovalURLs({});
    }
    const std::optional<InstalledApp>& app = appState.selectedApp();
    // Falls back to the name saved by remove() when no application is selected any more.
    const std::string appName = app ? app->appName : removalAppName_;
    // The item count goes into the access prompt beside the application's name.
    const auto count = static_cast<int64_t>(items.size());
    appState.startCleanWithAccessCheck(
        std::move(items), PermissionCoordinator::PromptContext::uninstall(appName, count));
}

}  // namespace sorvane
