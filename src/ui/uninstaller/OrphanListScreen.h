#pragma once

#include <memory>
#include <string>

#include "ui/kit/Screen.h"
#include "viewmodel/uninstaller/OrphanListViewModel.h"

class QAction;
class QStackedWidget;

namespace sorvane::ui {

class ActionListView;
class EmptyStateView;
class ToolbarButtonAction;

// The leftover screen: the leftovers of applications that are gone, each with its check box, icon,
// name, path, size and, under the pointer or with keyboard focus, a button that reveals it; a
// row's menu reveals it, copies its path, ignores it for good or asks to remove it. While the
// search runs a bar moves; with nothing found, "No Orphaned Files" offers a search. The toolbar
// holds Select All (or Deselect All), Scan for Orphans, and for a choice its Ignore and its red
// Remove.
//
// Object names, for tests: "uninstaller.orphans" and its parts ".searching", ".empty", ".list",
// ".reveal", ".selectAll", ".scan", ".ignore", ".remove".
class OrphanListScreen final : public Screen {
    Q_OBJECT

public:
    // The host must outlive the screen.
    OrphanListScreen(ScreenHost& host, std::unique_ptr<OrphanListViewModel> viewModel,
                     QWidget* parent = nullptr);
    ~OrphanListScreen() override;

    OrphanListViewModel& viewModel() { return *viewModel_; }
    ActionListView* list() const { return list_; }

private:
    QWidget* makeList();
    void showContent();
    void showToolbar();
    void showMenu(const QPoint& position);
    std::string actionPath() const;

    std::unique_ptr<OrphanListViewModel> viewModel_;
    QStackedWidget* content_ = nullptr;
    QWidget* searching_ = nullptr;
    EmptyStateView* empty_ = nullptr;
    ActionListView* list_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* scan_ = nullptr;
    QAction* ignore_ = nullptr;
    ToolbarButtonAction* remove_ = nullptr;
};

}  // namespace sorvane::ui
