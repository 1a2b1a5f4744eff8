/*
 * Shows the scheduler's settings and sends each control's change back as a whole edited copy of
 * them. The tab never rebuilds itself after an edit. It waits for the scheduler's configChanged,
 * which reaches refresh(), the one place the presentation is built.
 */
#include "viewmodel/settings/ScheduleSettingsViewModel.h"

#include "viewmodel/UserText.h"

namespace sorvane {

ScheduleSettingsViewModel::ScheduleSettingsViewModel(SchedulerService& scheduler,
                                                     const Clock& clock, QObject* parent)
    : QObject(parent), scheduler_(scheduler), clock_(clock) {
    refresh();
    connect(&scheduler_, &SchedulerService::configChanged, this,
            &ScheduleSettingsViewModel::refresh);
}

void ScheduleSettingsViewModel::refresh() {
    const ScheduleConfig& config = scheduler_.config();
    ScheduleSettingsPresentation next;
    next.isEnabled = config.isEnabled;
    next.interval = config.interval;
    next.autoClean = config.autoClean;
    next.notifyOnCompletion = config.notifyOnCompletion;
    // The last-run text is relative to the clock's current time, which is why refresh() runs again
    // when the tab is shown.
    next.lastRun = config.lastRunDate
                       ? QString::fromStdString(config.lastRunDescription(clock_.now()))
                       : areaText("Settings", "Never");
    publisher_.assign(presentation_, std::move(next), Field::presentation);
}

template <class Change>
void ScheduleSettingsViewModel::edit(Change change) {
    // Copying the current settings keeps every field the change does not touch.
    ScheduleConfig config = scheduler_.config();
    change(config);
    // The scheduler announces the new settings, and the tab shows them then.
    scheduler_.setConfig(std::move(config));
}

void ScheduleSettingsViewModel::setEnabled(bool enabled) {
    edit([enabled](ScheduleConfig& config) { config.isEnabled = enabled; });
}

void ScheduleSettingsViewModel::setInterval(ScheduleInterval interval) {
    edit([interval](ScheduleConfig& config) { config.interval = interval; });
}

void ScheduleSettingsViewModel::setAutoClean(bool autoClean) {
    edit([autoClean](ScheduleConfig& config) { config.autoClean = autoClean; });
}

void ScheduleSettingsViewModel::setNotifyOnCompletion(bool notify) {
    edit([notify](ScheduleConfig& config) { config.notifyOnCompletion = notify; });
}

}  // namespace sorvane
