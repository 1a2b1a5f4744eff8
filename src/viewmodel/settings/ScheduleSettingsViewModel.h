#pragma once

#include <QObject>
#include <QString>

#include "state/SchedulerService.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/settings/SettingsPresenter.h"

namespace sorvane {

// What the Schedule tab shows: the scheduler's settings and, while scheduling is on, its other
// controls with the time of the last run ("Never" without one).
struct ScheduleSettingsPresentation {
    bool isEnabled = false;
    ScheduleInterval interval = ScheduleInterval::daily;
    bool autoClean = false;
    bool notifyOnCompletion = true;
    QString lastRun;

    friend bool operator==(const ScheduleSettingsPresentation&,
                           const ScheduleSettingsPresentation&) = default;
};

// The Schedule tab of the Settings window. Each control changes one field of the scheduler's
// settings and hands the whole settings back to it, which stores them at once; nothing here
// starts, stops or re-arms the scheduler or moves its run dates, so each change takes effect as
// the scheduler next reads it (scheduling switched on in a run that started with it off waits
// for the next start; a new interval applies when the next run date is worked out).
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the scheduler and the clock must outlive the view model.
class ScheduleSettingsViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { presentation };

    ScheduleSettingsViewModel(SchedulerService& scheduler, const Clock& clock,
                              QObject* parent = nullptr);

    const ScheduleSettingsPresentation& presentation() const { return presentation_; }

    void setEnabled(bool enabled);
    void setInterval(ScheduleInterval interval);
    void setAutoClean(bool autoClean);
    void setNotifyOnCompletion(bool notify);

    // Works the last-run text out again against the clock (the tab was shown).
    void refresh();

signals:
    void presentationChanged();
    void changed();

private:
    template <class Change>
    void edit(Change change);

    SchedulerService& scheduler_;
    const Clock& clock_;
    FieldPublisher<ScheduleSettingsViewModel, Field, 1> publisher_{
        *this,
        {&ScheduleSettingsViewModel::presentationChanged},
        &ScheduleSettingsViewModel::changed};
    ScheduleSettingsPresentation presentation_;
};

}  // namespace sorvane
