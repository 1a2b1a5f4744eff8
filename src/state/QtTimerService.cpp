/*
 * Wraps one QTimer per scheduled task: the handle creates and starts the timer, and cancelling or
 * destroying the handle stops it and schedules its deletion.
 */
#include "state/QtTimerService.h"

#include <QTimer>

namespace sorvane {
namespace {

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(std::chrono::milliseconds interval, bool repeating, Task task)
        : timer_(new QTimer) {
        timer_->setSingleShot(!repeating);
        timer_->setInterval(interval);
        // The timer is the context object, so the task is no longer called once the timer is
        // deleted.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(task));
        timer_->start();
    }
    ~QtTimerHandle() override { cancel(); }

    void cancel() override {
        if (!timer_) return;
        timer_->stop();
        // Later, not now: the cancel may come from the timer's own task.
        timer_->deleteLater();
        // Nulling the pointer makes a second cancel, including the destructor's, do nothing.
        timer_ = nullptr;
    }

private:
    QTimer* timer_;
};

}  // namespace

std::unique_ptr<TimerHandle> QtTimerService::scheduleOnce(std::chrono::milliseconds delay,
                                                          Task task) {
    return std::make_unique<QtTimerHandle>(delay, false, std::move(task));
}

std::unique_ptr<TimerHandle> QtTimerService::scheduleRepeating(std::chrono::milliseconds interval,
                                                               Task task) {
    return std::make_unique<QtTimerHandle>(interval, true, std::move(task));
}

}  // namespace sorvane
