#pragma once

#include <QWidget>
#include <memory>

#include "viewmodel/settings/ScheduleSettingsViewModel.h"

class QComboBox;
class QLabel;

namespace sorvane::ui {

class RevealPanel;
class ToggleSwitch;

// The Schedule tab: "Automatic Scanning" with the switch and, while scheduling is on, the
// interval menu, the two switches and the time of the last run. Each time the tab comes into
// view it shows the scheduler's settings again.
//
// Object names, for tests: "settings.schedule.enabled", "settings.schedule.details" (the part
// shown while on), "settings.schedule.interval", "settings.schedule.autoClean",
// "settings.schedule.notify", "settings.schedule.lastRun" (the value).
class ScheduleSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit ScheduleSettingsTab(std::unique_ptr<ScheduleSettingsViewModel> viewModel,
                                 QWidget* parent = nullptr);
    ~ScheduleSettingsTab() override;

    ScheduleSettingsViewModel& viewModel() { return *viewModel_; }

private:
    void showPresentation();

    std::unique_ptr<ScheduleSettingsViewModel> viewModel_;
    ToggleSwitch* enabled_;
    RevealPanel* details_;
    QComboBox* interval_;
    ToggleSwitch* autoClean_;
    ToggleSwitch* notify_;
    QLabel* lastRun_;
};

}  // namespace sorvane::ui
