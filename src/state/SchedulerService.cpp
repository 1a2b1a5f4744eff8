/*
 * Keeps the schedule settings as one JSON value in the settings store and runs the periodic check:
 * start works out the next run date and arms a repeating timer whose ticks post checkSchedule to
 * the main queue, and a due check records the run, moves the next date on and posts the trigger.
 * Every change goes through setConfig, which emits configChanged and saves.
 */
#include "state/SchedulerService.h"

#include <QPointer>

namespace sorvane {
namespace {

ScheduleConfig loadConfig(const UserDefaults& defaults, Date now) {
    const std::optional<PlistData> stored = settings::scheduleConfig.stored(defaults);
    if (!stored) return ScheduleConfig{};
    const std::string_view json(reinterpret_cast<const char*>(stored->data()), stored->size());
    std::optional<ScheduleConfig> config = ScheduleConfig::decodeJson(json);
    if (!config) return ScheduleConfig{};
    // Example: at 10:00:00 a stored next run of 10:00:30 falls inside the 60 s window, so both
    // dates are cleared and the next start counts from now.
    if (config->nextRunDate && *config->nextRunDate < now + SchedulerService::checkInterval) {
        config->nextRunDate.reset();
        config->lastRunDate.reset();
    }
    return *config;
}

}  // namespace

SchedulerService::SchedulerService(UserDefaults& defaults, const Clock& clock, TimerService& timers,
                                   Executor& mainQueue, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      clock_(clock),
      timers_(timers),
      mainQueue_(mainQueue),
      config_(loadConfig(defaults, clock.now())) {}

std::chrono::seconds SchedulerService::intervalLength(ScheduleInterval interval) {
    using std::chrono::hours;
    switch (interval) {
        case ScheduleInterval::hours1:
            return hours(1);
        case ScheduleInterval::hours3:
            return hours(3);
        case ScheduleInterval::hours6:
            return hours(6);
        case ScheduleInterval::hours12:
            return hours(12);
        case ScheduleInterval::daily:
            return hours(24);
        case ScheduleInterval::weekly:
            return hours(24 * 7);
        case ScheduleInterval::biweekly:
            return hours(24 * 14);
        // A month is a fixed 30 days.
        case ScheduleInterval::monthly:
            return hours(24 * 30);
    }
    // Reached only for a value outside the enumeration, which counts as daily.
    return hours(24);
}

void SchedulerService::setConfig(ScheduleConfig config) {
    assignConfig(std::move(config));
    save();
}

void SchedulerService::assignConfig(ScheduleConfig config) {
    config_ = std::move(config);
    emit configChanged();
}

void SchedulerService::start() {
    // Released first, so a disabled schedule ends up unarmed and a repeated start keeps only the
    // new handle.
    timer_.reset();
    if (!config_.isEnabled) return;
    scheduleNextRun();
    // The tick only posts; both it and the posted task check the weak pointer, so a destroyed
    // scheduler is never touched.
    timer_ = timers_.scheduleRepeating(checkInterval, [self = QPointer<SchedulerService>(this)] {
        if (!self) return;
        self->mainQueue_.post([self] {
            if (self) self->checkSchedule();
        });
    });
}

void SchedulerService::checkSchedule() {
    if (!config_.isEnabled || !config_.nextRunDate) return;
    const Date now = clock_.now();
    if (now < *config_.nextRunDate) return;
    ScheduleConfig changed = config_;
    // The run is recorded at the check's time, not the due time: a daily run due at 09:00 and
    // noticed at 09:00:40 is next due at 09:00:40 the following day.
    changed.lastRunDate = now;
    setConfig(std::move(changed));
    scheduleNextRun();
    // The trigger runs in a later turn and is skipped while none is set.
    mainQueue_.post([self = QPointer<SchedulerService>(this)] {
        if (self && self->onTrigger_) self->onTrigger_();
    });
}

void SchedulerService::scheduleNextRun() {
    const Date base = config_.lastRunDate.value_or(clock_.now());
    ScheduleConfig changed = config_;
    const std::chrono::seconds length = intervalLength(config_.interval);
    // A stored last run near the end of time must not overflow.
    changed.nextRunDate = base > Date::max() - length ? Date::max() : base + length;
    setConfig(std::move(changed));
}

void SchedulerService::save() {
    const std::string json = config_.encodeJson();
    settings::scheduleConfig.write(defaults_, PlistData(json.begin(), json.end()));
}

}  // namespace sorvane
