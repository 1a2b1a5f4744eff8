#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "viewmodel/WindowServices.h"
#include "viewmodel/settings/SettingsServices.h"

class QAction;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace sorvane::ui {

// The Settings window: a bar of four tabs ("General", "Cleaning", "Schedule", "About", each a
// symbol above its title) over the selected tab's form, the content a fixed 480 × 430. The
// window's title is the selected tab's. Every control stores its value the moment it changes;
// there is no Apply or Cancel.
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

    void showTab(Tab tab);
    Tab currentTab() const;

private:
    QStackedWidget* pages_;
    QButtonGroup* tabs_;
    std::array<QToolButton*, 4> tabButtons_{};
};

// Opens the application's one Settings window, or brings it to the front when it is open; a
// closed window is destroyed and the next open() builds a new one (its tabs start afresh). It
// reaches launching at login through the desktop's autostart entry and relaunches the running
// executable.
// Thread affinity: the main thread. The composition must outlive the opener.
class SettingsWindowOpener {
public:
    SettingsWindowOpener(WindowServices& services, SettingsHooks hooks);
    ~SettingsWindowOpener();

    void open();
    // The open window; null when none is.
    SettingsWindow* window() const { return window_; }

    // The "Settings…" command with the platform's standard shortcut, opening the window. The
    // action belongs to `parent`.
    QAction* makeAction(QObject* parent);

private:
    WindowServices& services_;
    SettingsHooks hooks_;
    AutostartLoginItem loginItem_;
    ExecutableRelauncher relauncher_;
    QPointer<SettingsWindow> window_;
};

}  // namespace sorvane::ui
