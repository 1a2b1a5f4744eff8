#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "viewmodel/WindowServices.h"
#include "viewmodel/settings/SettingsServices.h"

class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace sorvane::ui {

// The Settings window: a bar of four tabs ("General", "Cleaning", "Schedule", "About", each a
// symbol above its title) over the selected tab's form, the content a fixed 480 × 430. The
// window's title is the selected tab's. Every control stores its value the moment it changes;
// there is no Apply or Cancel. Escape and Ctrl+W close it. To assistive technology it is a window
// whose tabs are page tabs.
//
// Object names, for tests: "settings.window", "settings.tab.general" / ".cleaning" /
// ".schedule" / ".about" (the tab buttons) and the tabs' own names.
class SettingsWindow final : public QWidget {
    Q_OBJECT

public:
    enum class Tab { general, cleaning, schedule, about };

    // The composition, the login item and the relauncher must outlive the window.
    SettingsWindow(WindowServices& services, LoginItemService& loginItem,
                   ProgramRelauncher& relauncher, SettingsHooks hooks, QWidget* parent = nullptr);
    // The same with a login item and a relauncher of its own.
    SettingsWindow(WindowServices& services, std::unique_ptr<LoginItemService> loginItem,
                   std::unique_ptr<ProgramRelauncher> relauncher, SettingsHooks hooks,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    void showTab(Tab tab);
    Tab currentTab() const;

private:
    std::unique_ptr<LoginItemService> ownLoginItem_;
    std::unique_ptr<ProgramRelauncher> ownRelauncher_;
    QStackedWidget* pages_;
    QButtonGroup* tabs_;
    std::array<QToolButton*, 4> tabButtons_{};
};

// Shows the Settings window of `owner`: the one it has, brought to the front, or a new one (a
// closed window is gone, and the next one starts its tabs afresh). The window is a top-level
// window of its own, so closing another window leaves it open; it is deleted with `owner` at the
// latest. A window made here reaches launching at login through the desktop's autostart entry and
// relaunches the running executable. The composition must outlive the window.
SettingsWindow* showSettingsWindow(WindowServices& services, QObject& owner, SettingsHooks hooks);

}  // namespace sorvane::ui
