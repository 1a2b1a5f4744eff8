#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "state/AppState.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/uninstaller/AppFilesViewModel.h"
#include "viewmodel/uninstaller/AppListPresenter.h"
#include "viewmodel/uninstaller/FileIconCache.h"

namespace sorvane {

class AppListViewModel;

// The applications the search lets through, in the chosen order: column 0 "Application" (the
// name, with the application's icon as Qt::DecorationRole), column 1 "Size". Sorting by a column
// goes to the view model's order.
class AppTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { applicationColumn, sizeColumn };

    AppTableModel(AppListViewModel& viewModel, DesktopFileIcons& icons);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    const std::vector<InstalledApp>& apps() const { return apps_; }
    // The row of the application, or -1 when the search hides it or it is not listed.
    int rowOf(const Uuid& id) const;
    void setApps(std::vector<InstalledApp> apps);

private:
    std::vector<InstalledApp> apps_;
    AppListViewModel& viewModel_;
    // Made on first paint of a row: an icon file is not read again while the list lives.
    FileIconCache icons_;
};

// The uninstaller's screen: the installed applications in a searchable, sortable table with the
// related files of the chosen one beside it (AppFilesViewModel), the list's reload and the
// toolbar's Uninstall of the chosen files. Choosing a row chooses the application in the state
// container and searches its files; a choice made elsewhere (the desktop's hand-over of an
// application) becomes the chosen row.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services must outlive the view model.
class AppListViewModel final : public QObject {
    Q_OBJECT

public:
    enum class ListContent { loading, table, empty };
    // The toolbar's Uninstall: it keeps its place, shown and enabled only while files are chosen.
    struct Uninstall {
        QString title;
        bool enabled = false;

        friend bool operator==(const Uninstall&, const Uninstall&) = default;
    };
    enum class Field { title, listContent, selection, uninstall, sortOrder };

    AppListViewModel(AppState& state, DesktopServices desktop, std::string home,
                     std::shared_ptr<FileSizeService> sizes, QObject* parent = nullptr);

    const QString& title() const { return title_; }
    ListContent listContent() const { return listContent_; }
    // The chosen row's application.
    const std::optional<Uuid>& selection() const { return selection_; }
    const Uninstall& uninstall() const { return uninstall_; }
    const AppSortOrder& sortOrder() const { return sortOrder_; }
    const QString& searchText() const { return searchText_; }
    AppTableModel& apps() { return apps_; }
    AppFilesViewModel& files() { return files_; }

    // The table came into view: its row follows the chosen application again.
    void appeared();
    void setSearchText(const QString& text);
    void sortBy(AppSortDescriptor descriptor);
    // The user chose a row (none: the row was deselected, which leaves the pane as it is).
    void selectRow(std::optional<Uuid> id);
    void reloadInstalledApps();
    // The toolbar's Uninstall: the chosen files go at once, without a confirmation (the Trash
    // keeps them; what needs administrator rights asks for the password).
    void uninstallSelectedFiles();

signals:
    void titleChanged();
    void listContentChanged();
    void selectionChanged();
    void uninstallChanged();
    void sortOrderChanged();
    void changed();

private:
    AppState& state() const { return state_; }
    void listChanged();
    void present();
    void syncSelection();
    // Whether the listed application is the state's selected one.
    bool isSelectedApp(const InstalledApp& listed) const;

    AppState& state_;
    DesktopServices desktop_;
    std::string home_;
    FieldPublisher<AppListViewModel, Field, 5> publisher_{
        *this,
        {&AppListViewModel::titleChanged, &AppListViewModel::listContentChanged,
         &AppListViewModel::selectionChanged, &AppListViewModel::uninstallChanged,
         &AppListViewModel::sortOrderChanged},
        &AppListViewModel::changed};
    AppTableModel apps_{*this, desktop_.fileIcons};
    AppFilesViewModel files_;

    QString title_;
    ListContent listContent_ = ListContent::loading;
    std::optional<Uuid> selection_;
    Uninstall uninstall_;
    AppSortOrder sortOrder_ = kInitialAppSortOrder;
    QString searchText_;
};

}  // namespace sorvane
