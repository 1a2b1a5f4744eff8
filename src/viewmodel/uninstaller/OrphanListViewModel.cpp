/*
 * Ties the leftover list to the shared state. AppState's list changes replace the rows, prune the
 * choice and remeasure sizes. Every choice change refreshes the check marks and republishes title,
 * content and toolbar. A removal goes through a confirmation dialog that holds the chosen set,
 * then a remover job kept by outliving_. Its completion edits AppState's list even if the screen
 * is gone, and reports back to the screen only while it exists.
 */
#include "viewmodel/uninstaller/OrphanListViewModel.h"

#include <fcntl.h>
#include <QFile>
#include <QPointer>
#include <cerrno>
#include <unordered_set>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"
#include "viewmodel/uninstaller/OrphanListPresenter.h"

namespace sorvane {

OrphanListModel::OrphanListModel(OrphanListViewModel& viewModel, DesktopFileIcons& icons)
    : viewModel_(viewModel), icons_(icons) {}

QVariant OrphanListModel::data(const QModelIndex& index, int role) const {
    if (!isRow(index)) return {};
    const std::string& path = rowAt(index);
    switch (role) {
        case Qt::DisplayRole:
            return displayText(lastPathComponent(path));
        case Qt::DecorationRole:
            return icons_.icon(path);
        case Qt::CheckStateRole:
            // The check mark comes from selected_, not from the row, so selectionChanged() must
            // refresh CheckStateRole after every change to the set.
            return viewModel_.selectedOrphans().contains(path) ? Qt::Checked : Qt::Unchecked;
        case FileListRole::path:
            return displayText(path);
        case FileListRole::size:
            // Empty until a measure covering this path has been stored.
            if (auto size = viewModel_.sizeOf(path)) {
                return QString::fromStdString(formatByteCount(*size));
            }
            return {};
        default:
            return {};
    }
}

bool OrphanListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isRow(index) || role != Qt::CheckStateRole) return false;
    // Returns true even when the view model refuses the check because the path is no longer
    // listed. The refresh that follows restores the row's mark.
    viewModel_.setSelected(rowAt(index), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags OrphanListModel::flags(const QModelIndex& index) const {
    if (!isRow(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

OrphanListViewModel::OrphanListViewModel(AppState& state, const FileSystem& files,
                                         DesktopServices desktop, OutlivingWork& outliving,
                                         std::shared_ptr<FileSizeService> sizes,
                                         std::shared_ptr<OrphanRemover> remover, QObject* parent)
    : QObject(parent),
      state_(state),
      files_(files),
      desktop_(desktop),
      outliving_(outliving),
      remover_(std::move(remover)),
      sizes_(std::move(sizes)) {
    AppState& appState = state_;
    // Connected before the first fill, so a list published after construction is not missed. A
    // change of the searching flag only republishes and leaves rows, choice and sizes alone.
    connect(&appState, &AppState::orphanedFilesChanged, this, &OrphanListViewModel::listChanged);
    connect(&appState, &AppState::isSearchingOrphansChanged, this, &OrphanListViewModel::present);
    rows_.replaceRows(appState.orphanedFiles());
    present();
    measureSizes();
}

void OrphanListViewModel::listChanged() {
    const std::vector<std::string>& listed = state().orphanedFiles();
    rows_.replaceRows(listed);
    // Once a search has published, only listed entries stay chosen: what it no longer lists (an
    // application installed again, say) can never be removed through an old choice. The empty
    // list of a search that has just begun drops nothing.
    if (!state().isSearchingOrphans()) {
        const std::unordered_set<std::string> current(listed.begin(), listed.end());
        std::erase_if(selected_,
                      [&current](const std::string& path) { return !current.contains(path); });
    }
    // Always refreshes, since the prune above may have dropped chosen entries without a choice
    // change of its own.
    selectionChanged();
    // Replaces any measure still running for the previous list.
    measureSizes();
}

void OrphanListViewModel::selectionChanged() {
    rows_.allRowsChanged({Qt::CheckStateRole});
    present();
}

void OrphanListViewModel::present() {
    const AppState& appState = state();
    const size_t listed = appState.orphanedFiles().size();
    Content content = Content::list;
    if (appState.isSearchingOrphans()) {
        content = Content::searching;
    } else if (listed == 0) {
        content = Content::empty;
    }
    // Compares counts only. With nothing listed and nothing chosen it is true, but showsSelectAll
    // hides the button then.
    const bool allSelected = selected_.size() == listed;
    Toolbar toolbar{
        .showsSelectAll = listed > 0,
        .selectAllTitle = selectAllTitle(allSelected),
        .showsSelectionActions = !selected_.empty(),
        .selectionActionsEnabled = !isRemoving_,
        .ignoreTitle = ignoreSelectedTitle(selected_.size()),
        .removeTitle = removeSelectedTitle(selected_.size()),
    };
    FieldPublisher<OrphanListViewModel, Field, 3>::Batch batch(publisher_);
    publisher_.assign(title_, orphanedFilesTitle(listed), Field::title);
    publisher_.assign(content_, content, Field::content);
    publisher_.assign(toolbar_, std::move(toolbar), Field::toolbar);
}

void OrphanListViewModel::measureSizes() {
    // The completion refreshes only the size role of every row, since paths and check marks are
    // unchanged.
    sizes_.measure(this, state().orphanedFiles(),
                   [this] { rows_.allRowsChanged({FileListRole::size}); });
}

void OrphanListViewModel::findOrphans() { state().findOrphans(); }

void OrphanListViewModel::toggleSelectAllOrphans() {
    const std::vector<std::string>& listed = state().orphanedFiles();
    // Equal counts clear the choice, otherwise every listed path is chosen. With 3 listed and 1
    // chosen, a press chooses all 3, and a second press chooses none.
    if (selected_.size() == listed.size()) {
        selected_.clear();
    } else {
        selected_ = std::set<std::string>(listed.begin(), listed.end());
    }
    selectionChanged();
}

void OrphanListViewModel::setSelected(const std::string& path, bool selected) {
    if (selected) {
        const std::vector<std::string>& listed = state().orphanedFiles();
        // Only listed paths can be chosen, so a stale row cannot add a path. Unchecking is always
        // allowed, even for paths no longer listed.
        if (std::find(listed.begin(), listed.end(), path) == listed.end()) return;
        selected_.insert(path);
    } else {
        selected_.erase(path);
    }
    selectionChanged();
}

void OrphanListViewModel::ignoreSelectedOrphans() {
    // Copied first because selected_ is edited below.
    const std::vector<std::string> paths(selected_.begin(), selected_.end());
    state().ignoreOrphans(paths);
    for (const std::string& path : paths) selected_.erase(path);
    selectionChanged();
}

void OrphanListViewModel::ignoreOrphan(const std::string& path) {
    state().ignoreOrphans({path});
    selected_.erase(path);
    selectionChanged();
}

void OrphanListViewModel::requestOrphanRemoval() {
    // An empty choice opens no dialog.
    if (selected_.empty()) return;
    confirmRemoval(selected_);
}

void OrphanListViewModel::requestRemoval(const std::string& path) { confirmRemoval({path}); }

// Taken by value: the dialog's completion owns its own copy of the chosen set.
void OrphanListViewModel::confirmRemoval(std::set<std::string> chosen) {
    AlertRequest request{
        .title = areaText("Uninstaller", "Remove selected leftovers?"),
        .message =
            areaText("Uninstaller",
                     "Files will be moved to the Trash. Items requiring administrator "
                     "authorization may be permanently deleted. App matching is a best-effort "
                     "estimate; review files you recognize before removing them."),
        .buttons = {{removeItemsButton(chosen.size()), AlertButton::Role::destructive},
                    {areaText("Uninstaller", "Cancel"), AlertButton::Role::cancel}},
    };
    // The dialog removes what was chosen when it opened, not what is chosen when it closes.
    desktop_.alerts.open(request, [self = QPointer(this), pending = std::move(chosen)](int button) {
        // Button 0 is the destructive button, the first in the request. A null QPointer means the
        // view model is gone, and then nothing is removed.
        if (!self || button != 0) return;
        // Only what is still listed now: a search that ended meanwhile may have dropped an
        // entry that is no leftover any more.
        std::vector<std::string> paths;
        // Walks the current list, so the removal follows list order and skips chosen paths that
        // are no longer listed.
        for (const std::string& path : self->state().orphanedFiles()) {
            if (pending.contains(path)) paths.push_back(path);
        }
        self->removeOrphans(std::move(paths));
    });
}

void OrphanListViewModel::removeOrphans(std::vector<std::string> paths) {
    // One run at a time; a removal confirmed meanwhile is dropped.
    if (isRemoving_) return;
    isRemoving_ = true;
    // Republishes at once so the toolbar's selection actions are disabled while the run lasts.
    present();
    AppState& appState = state();
    // The list edit does not wait for the screen: the state container is the job's receiver, and
    // the screen hears the outcome only while it exists.
    std::shared_ptr<RunningJob> job = remover_->remove(
        &appState, std::move(paths),
        [&appState, self = QPointer(this)](const OrphanRemovalResult& result) {
            const std::unordered_set<std::string> gone(result.removed.begin(),
                                                       result.removed.end());
            // Edits the list as it is when the run ends, not as it was when it began. Example:
            // listed a, b, c, d with a and c removed leaves b, d, and entries published during the
            // run stay.
            std::vector<std::string> kept = appState.orphanedFiles();
            std::erase_if(kept, [&gone](const std::string& path) { return gone.contains(path); });
            appState.setOrphanedFiles(std::move(kept));
            if (self) self->removalFinished(result);
        });
    // Handed to outliving_ so the job, and the list edit in its completion, can outlast this view
    // model.
    outliving_.keep(std::move(job));
}

void OrphanListViewModel::removalFinished(const OrphanRemovalResult& result) {
    // Only removed paths leave the choice. Failed entries stay chosen and listed, so they can be
    // retried.
    for (const std::string& path : result.removed) selected_.erase(path);
    isRemoving_ = false;
    selectionChanged();
    if (result.failures.empty()) return;
    std::vector<TextWithValues> lines;
    for (const OrphanRemovalFailure& failure : result.failures) {
        lines.push_back(failureLine(failure));
    }
    showFailure(failureSummary(lines));
}

void OrphanListViewModel::showFailure(TextWithValues message) {
    // One alert at a time: it shows the text it opened with until it is dismissed.
    if (removalErrorMessage_) return;
    removalErrorMessage_ = std::move(message);
    desktop_.alerts.open({.title = areaText("Uninstaller", "Some files could not be removed"),
                          .message = removalErrorMessage_->text,
                          .buttons = {{areaText("Uninstaller", "OK"), AlertButton::Role::cancel}},
                          .messageValues = removalErrorMessage_->values},
                         [self = QPointer(this)](int) {
                             // Any button dismisses, and clearing the message lets the next
                             // failure open a new alert.
                             if (self) self->removalErrorMessage_.reset();
                         });
}

void OrphanListViewModel::revealInFinder(const std::string& path) {
    const FileSystem& files = files_;
    auto exists = [&files](const std::string& item) {
        FileStatus status;
        // Follow::no checks the link itself, so a dangling symlink still counts as present.
        return files.status(AT_FDCWD, item.c_str(), Follow::no, status) == 0;
    };
    // The file manager shows the entry, or else its folder; with both gone there is nothing to
    // show.
    if (exists(path) || exists(deletingLastPathComponent(path))) {
        // The full path is passed even when only its folder exists.
        desktop_.workspace.revealInFileManager(path);
    }
}

void OrphanListViewModel::copyPathToPasteboard(const std::string& path) {
    // The path's bytes are decoded as a file name with QFile::decodeName before copying.
    desktop_.clipboard.copyText(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace sorvane
