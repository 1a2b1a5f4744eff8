#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "viewmodel/settings/GeneralSettingsViewModel.h"

class QComboBox;
class QRadioButton;

namespace sorvane::ui {

class RevealPanel;
class ToggleSwitch;

// The General tab: "Startup", "App Scanning", "Language" (with the relaunch prompt once a
// language was chosen), "System Monitor", "Sound" and "Safety". It owns its view model;
// each time the tab comes into view it shows the stored values again.
//
// Object names, for tests: "settings.general.launchAtLogin", "settings.general.sensitivity.<raw
// value>", "settings.general.language", "settings.general.relaunchPrompt",
// "settings.general.relaunch", "settings.general.menuBarMonitor", "settings.general.soundEffects",
// "settings.general.confirmBeforeDelete".
class GeneralSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit GeneralSettingsTab(std::unique_ptr<GeneralSettingsViewModel> viewModel,
                                QWidget* parent = nullptr);
    ~GeneralSettingsTab() override;

    GeneralSettingsViewModel& viewModel() { return *viewModel_; }

private:
    void showPresentation();

    std::unique_ptr<GeneralSettingsViewModel> viewModel_;
    ToggleSwitch* launchAtLogin_;
    std::array<QRadioButton*, 3> sensitivities_{};
    QComboBox* language_;
    RevealPanel* relaunchPrompt_;
    ToggleSwitch* menuBarMonitor_;
    ToggleSwitch* soundEffects_;
    ToggleSwitch* confirmBeforeDelete_;
};

}  // namespace sorvane::ui
