#pragma once

#include <QPointer>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "state/AppSection.h"
#include "viewmodel/account/AccountViewModel.h"
#include "viewmodel/shell/MainWindowViewModel.h"

class QScrollArea;
class QVBoxLayout;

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
// The list is one Tab stop: the row or group label that last had the focus, else the selected
// row (its group's label while the group is closed). Up and Down move inside it; Space, Return,
// Right and Left open and close a group from its label.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row or group label of the list, and the group whose rows hold it (null outside a group).
    struct Stop {
        QWidget* item;
        QWidget* group;
    };
    // One builder per part, top to bottom; each sets the members it makes.
    QWidget* buildTitle();
    QWidget* buildList();
    void addRow(QVBoxLayout* layout, const SidebarRowSpec& spec);
    void addGroup(QVBoxLayout* layout, const SidebarGroupSpec& group);
    QWidget* buildFooter(AccountViewModel& account);
    void addStop(QWidget* item);
    bool isShown(const Stop& stop) const;
    void updateTabStop();
    void showSelection(bool animated);
    void showFocus();
    void keepFocusInView();
    void showGroups(bool animated);
    void showBadges();
    void moved(int key);

    MainWindowViewModel& viewModel_;
    QScrollArea* list_;
    std::unordered_map<AppSection, SidebarRow*> rows_;
    SidebarGroupHeader* cleanupHeader_ = nullptr;
    QWidget* cleanupRows_ = nullptr;
    SidebarGroupHeader* developerHeader_ = nullptr;
    QWidget* developerRows_ = nullptr;
    AccessStatusCard* accessCard_ = nullptr;
    AppearanceMenuButton* appearance_ = nullptr;
    // In the order they stand.
    std::vector<Stop> stops_;
    QWidget* currentGroup_ = nullptr;
    QPointer<QWidget> lastFocused_;
};

}  // namespace sorvane::ui
