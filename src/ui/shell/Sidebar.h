#pragma once

#include <QWidget>
#include <unordered_map>

#include "state/AppSection.h"
#include "viewmodel/account/AccountViewModel.h"
#include "viewmodel/shell/MainWindowViewModel.h"

class QScrollArea;

namespace sorvane::ui {

class AccessStatusCard;
class AppearanceMenuButton;
class SidebarGroupHeader;
class SidebarRow;

// The sidebar column of the main window: the product's name, the three titled sections with
// their rows and the two collapsible groups (the list scrolls), and the footer pinned below it
// with the access card, the account row and the appearance menu. It paints its own background
// (the window colour in light appearance, the under-page colour in dark) with a hairline at its
// trailing edge, and shows and forwards everything through the window's view model.
//
// Object names: every row by its accessibility identifier ("sidebar.cleaning.System Junk",
// "sidebar.protection", …), the groups "sidebar.group.cleanup" and
// "sidebar.group.developerCleanup", "sidebar.list", "sidebar.footer".
class Sidebar final : public QWidget {
    Q_OBJECT

public:
    // The view models must outlive the sidebar.
    Sidebar(MainWindowViewModel& viewModel, AccountViewModel& account, QWidget* parent = nullptr);

    // The row of a destination, or null when the sidebar lists none.
    SidebarRow* row(const AppSection& section) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSelection();
    void showFocus();
    void showGroups();
    void showBadges();
    void moved(int key);

    MainWindowViewModel& viewModel_;
    QScrollArea* list_;
    std::unordered_map<AppSection, SidebarRow*> rows_;
    SidebarGroupHeader* cleanupHeader_ = nullptr;
    QWidget* cleanupRows_ = nullptr;
    SidebarGroupHeader* developerHeader_ = nullptr;
    QWidget* developerRows_ = nullptr;
    AccessStatusCard* accessCard_;
    AppearanceMenuButton* appearance_;
};

}  // namespace sorvane::ui
