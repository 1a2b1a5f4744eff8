#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string_view>

#include "core/ScheduleConfig.h"
#include "platform/Date.h"
#include "platform/Scheduling.h"
#include "platform/Settings.h"

namespace sorvane {

// Scheduled scans: keeps their settings (settings::scheduleConfig, one JSON value), works
// out the next run date and, once armed, checks every 60 s whether it has passed; a due run moves
// the dates on and then calls the trigger in a later main-thread turn.
//
// `config` is published: configChanged() follows every assignment, also of an equal value.
// Thread affinity: the main thread only. The settings store, clock, timer service and main queue
// must outlive the scheduler; its timer and queued checks hold it weakly.
class SchedulerService final : public QObject {
    Q_OBJECT

public:
    // How often an armed scheduler checks its next run date.
    static constexpr std::chrono::seconds checkInterval{60};

    // Loads the stored settings, or the defaults when nothing decodes. A stored next run date
    // that is due within 60 s, or overdue, clears both dates: a missed run is not made up at
    // launch. Writes nothing.
    SchedulerService(UserDefaults& defaults, const Clock& clock, TimerService& timers,
                     Executor& mainQueue, QObject* parent = nullptr);

    const ScheduleConfig& config() const { return config_; }
    // Stores and saves the settings at once; neither arms nor re-arms the timer.
    void setConfig(ScheduleConfig config);

    // Arms the 60 s check when scheduling is enabled (the first check comes 60 s later), after
    // working out the next run date; disarms it otherwise.
    void start();
    // Fires a due run: moves the period on first, so a run that is refused is not tried again
    // before a full interval has passed.
    void checkSchedule();
    // Next run = the last run (or now, without one) plus the interval; saved.
    void scheduleNextRun();
    // Writes the settings to the store.
    void save();

    // What a due run calls, in a later main-thread turn; empty until the container sets it.
    void setOnTrigger(std::function<void()> trigger) { onTrigger_ = std::move(trigger); }
    bool hasTrigger() const { return static_cast<bool>(onTrigger_); }
    // Whether the 60 s check is armed.
    bool isArmed() const { return timer_ != nullptr; }

    static std::chrono::seconds intervalLength(ScheduleInterval interval);

signals:
    void configChanged();

private:
    void assignConfig(ScheduleConfig config);

    UserDefaults& defaults_;
    const Clock& clock_;
    TimerService& timers_;
    Executor& mainQueue_;
    ScheduleConfig config_;
    std::unique_ptr<TimerHandle> timer_;
    std::function<void()> onTrigger_;
};

}  // namespace sorvane
