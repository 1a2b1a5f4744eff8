#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/AppState.h"
#include "viewmodel/UserText.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/uninstaller/FileIconCache.h"
#include "viewmodel/uninstaller/FileListRoles.h"
#include "viewmodel/uninstaller/MeasuredFileSizes.h"
#include "viewmodel/uninstaller/OrphanRemover.h"
#include "viewmodel/uninstaller/RowListModel.h"

namespace sorvane {

class OrphanListViewModel;

// The listed leftovers, one row each, in the list's order, with the file roles of FileListRole.
class OrphanListModel final : public RowListModel<std::string> {
    Q_OBJECT

public:
    OrphanListModel(OrphanListViewModel& viewModel, DesktopFileIcons& icons);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The path of a row, as bytes.
    const std::string& pathAt(int row) const { return rows().at(static_cast<size_t>(row)); }

private:
    OrphanListViewModel& viewModel_;
    FileIconCache icons_;
};

// The leftover screen: the leftovers that the state container's search found, their sizes, the
// user's choice among them, ignoring entries, and removing them after a confirmation. The
// removal (OrphanRemover) runs away from the main thread and is kept by the window while it
// lasts: when the screen goes first, the removed entries still leave the shared list.
//
// Sound forms: a search that ends drops from the choice what it no longer lists, a confirmed
// removal takes only the entries listed when it starts, and the removal's own rule is
// asked again right before each step (uninstall/OrphanRemoval.h).
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services must outlive the view model.
class OrphanListViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Content { searching, empty, list };
    // What the toolbar shows after its "Scan for Orphans" button, which is always there.
    struct Toolbar {
        // "Select All" or "Deselect All"; shown while something is listed.
        bool showsSelectAll = false;
        QString selectAllTitle;
        // "Ignore Selected (N)" and "Remove Selected (N)"; shown while something is chosen and
        // enabled unless a removal runs.
        bool showsSelectionActions = false;
        bool selectionActionsEnabled = true;
        QString ignoreTitle;
        QString removeTitle;

        friend bool operator==(const Toolbar&, const Toolbar&) = default;
    };
    enum class Field { title, content, toolbar };

    OrphanListViewModel(AppState& state, const FileSystem& files, DesktopServices desktop,
                        OutlivingWork& outliving, std::shared_ptr<FileSizeService> sizes,
                        std::shared_ptr<OrphanRemover> remover, QObject* parent = nullptr);

    const QString& title() const { return title_; }
    Content content() const { return content_; }
    const Toolbar& toolbar() const { return toolbar_; }
    OrphanListModel& rows() { return rows_; }

    const std::set<std::string>& selectedOrphans() const { return selected_; }
    bool isRemoving() const { return isRemoving_; }
    const FileSizes& sizeCache() const { return sizes_.sizes(); }
    std::optional<int64_t> sizeOf(const std::string& path) const { return sizes_.sizeOf(path); }

    // The toolbar's and the empty state's search.
    void findOrphans();
    // "Deselect All" when as many entries are chosen as listed, else "Select All".
    void toggleSelectAllOrphans();
    void setSelected(const std::string& path, bool selected);
    void ignoreSelectedOrphans();
    // Asks to remove the chosen entries.
    void requestOrphanRemoval();

    // A row's actions.
    void revealInFinder(const std::string& path);
    void copyPathToPasteboard(const std::string& path);
    void ignoreOrphan(const std::string& path);
    // Asks to remove this one entry; the choice stays as it is.
    void requestRemoval(const std::string& path);

signals:
    void titleChanged();
    void contentChanged();
    void toolbarChanged();
    void changed();

private:
    AppState& state() const { return state_; }
    void listChanged();
    void selectionChanged();
    void present();
    void measureSizes();
    void confirmRemoval(std::set<std::string> chosen);
    void removeOrphans(std::vector<std::string> paths);
    void removalFinished(const OrphanRemovalResult& result);
    void showFailure(TextWithValues message);

    AppState& state_;
    const FileSystem& files_;
    DesktopServices desktop_;
    OutlivingWork& outliving_;
    std::shared_ptr<OrphanRemover> remover_;
    FieldPublisher<OrphanListViewModel, Field, 3> publisher_{
        *this,
        {&OrphanListViewModel::titleChanged, &OrphanListViewModel::contentChanged,
         &OrphanListViewModel::toolbarChanged},
        &OrphanListViewModel::changed};
    OrphanListModel rows_{*this, desktop_.fileIcons};

    QString title_;
    Content content_ = Content::empty;
    Toolbar toolbar_;
    std::set<std::string> selected_;
    bool isRemoving_ = false;
    std::optional<TextWithValues> removalErrorMessage_;
    MeasuredFileSizes sizes_;
};

}  // namespace sorvane
