#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "viewmodel/uninstaller/AppListViewModel.h"

class QAction;
class QSplitter;
class QStackedWidget;
class QTableView;

namespace sorvane::ui {

class AppFilesPane;
class EmptyStateView;
class SearchField;
class ToolbarButtonAction;

// The uninstaller's screen: on the left a search field over the installed applications in a
// sortable table (or their loading, or "No Apps Found" with Retry), on the right the chosen
// application's related files (or "Select an App"), with a divider the user can drag. Its
// toolbar holds Refresh and the red Uninstall of the chosen files, which keeps its place but
// shows only while files are chosen.
//
// Object names, for tests: "uninstaller.apps" and its parts ".search", ".loading", ".table",
// ".empty", ".placeholder", ".refresh", ".uninstall"; the pane is "uninstaller.files".
class AppListScreen final : public Screen {
    Q_OBJECT

public:
    // The host must outlive the screen.
    AppListScreen(ScreenHost& host, std::unique_ptr<AppListViewModel> viewModel,
                  QWidget* parent = nullptr);
    ~AppListScreen() override;

    AppListViewModel& viewModel() { return *viewModel_; }

protected:
    void appeared() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeList();
    QWidget* makeDetail();
    void showListContent();
    void showSelection();
    void showUninstall();
    void tableSelectionChanged();

    std::unique_ptr<AppListViewModel> viewModel_;
    SearchField* search_ = nullptr;
    QStackedWidget* list_ = nullptr;
    QWidget* loading_ = nullptr;
    QTableView* table_ = nullptr;
    EmptyStateView* empty_ = nullptr;
    QStackedWidget* detail_ = nullptr;
    EmptyStateView* placeholder_ = nullptr;
    AppFilesPane* files_ = nullptr;
    QAction* refresh_ = nullptr;
    ToolbarButtonAction* uninstall_ = nullptr;
    QSplitter* split_ = nullptr;
    bool showingSelection_ = false;
    bool dividerMoved_ = false;
};

}  // namespace sorvane::ui
