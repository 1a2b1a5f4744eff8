#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "viewmodel/settings/CleaningSettingsViewModel.h"
#include "viewmodel/settings/GeneralSettingsViewModel.h"
#include "viewmodel/settings/ScheduleSettingsViewModel.h"
#include "viewmodel/settings/SettingsServices.h"

class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace sorvane {
class WindowServices;
}

namespace sorvane::ui {

// The view models of the Settings window's tabs, for one window.
struct SettingsViewModels {
    std::unique_ptr<GeneralSettingsViewModel> general;
    std::unique_ptr<CleaningSettingsViewModel> cleaning;
    std::unique_ptr<ScheduleSettingsViewModel> schedule;
};

// The tabs' view models over the composition. The login item and the relauncher must outlive
// them.
SettingsViewModels makeSettingsViewModels(WindowServices& services, LoginItemService& loginItem,
                                          ProgramRelauncher& relauncher, SettingsHooks hooks);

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

    // The tabs own their view models. `owned` keeps alive whatever the view models refer to that
    // nobody else owns; it goes after the tabs.
    explicit SettingsWindow(SettingsViewModels viewModels, std::shared_ptr<void> owned = {},
                            QWidget* parent = nullptr);
    ~SettingsWindow() override;

    void showTab(Tab tab);
    Tab currentTab() const;

private:
    std::shared_ptr<void> owned_;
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
