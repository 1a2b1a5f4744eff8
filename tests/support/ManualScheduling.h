#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Scheduling.h"

namespace sorvane::test {

// An executor that keeps posted tasks until the test runs them (FIFO).
class ManualExecutor final : public Executor {
public:
    void post(Task task) override {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs the oldest task; false when there was none.
    bool runOne() {
        Task task;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) return false;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        return true;
    }
    // Runs tasks until none is left, also those posted meanwhile; returns how many ran.
    int runAll() {
        int count = 0;
        while (runOne()) ++count;
        return count;
    }
    size_t pending() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

// A timer service whose time moves only in advance(); due timers fire in due-time order (ties in
// scheduling order), each at most once per due time, repeating ones rescheduled by their interval.
class FakeTimerService final : public TimerService {
public:
    std::unique_ptr<TimerHandle> scheduleOnce(std::chrono::milliseconds delay, Task task) override {
        return add(delay, std::chrono::milliseconds(0), std::move(task));
    }
    std::unique_ptr<TimerHandle> scheduleRepeating(std::chrono::milliseconds interval,
                                                   Task task) override {
        return add(interval, interval, std::move(task));
    }

    // Moves time forward, firing every timer that falls due on the way.
    void advance(std::chrono::milliseconds step) {
        const int64_t target = now_ + step.count();
        for (;;) {
            auto next = std::min_element(timers_.begin(), timers_.end(), [](auto& a, auto& b) {
                return a.second.due != b.second.due ? a.second.due < b.second.due
                                                    : a.first < b.first;
            });
            if (next == timers_.end() || next->second.due > target) break;
            now_ = next->second.due;
            Task task = next->second.task;
            if (next->second.interval > 0) {
                next->second.due += next->second.interval;
            } else {
                timers_.erase(next);
            }
            task();
        }
        now_ = target;
    }
    // Timers that are scheduled and not cancelled.
    size_t activeTimers() const { return timers_.size(); }
    int64_t nowMilliseconds() const { return now_; }

private:
    struct Entry {
        int64_t due;
        int64_t interval;
        Task task;
    };
    class Handle final : public TimerHandle {
    public:
        Handle(FakeTimerService* service, uint64_t id) : service_(service), id_(id) {}
        ~Handle() override { cancel(); }
        void cancel() override {
            if (service_) service_->timers_.erase(id_);
            service_ = nullptr;
        }

    private:
        FakeTimerService* service_;
        uint64_t id_;
    };

    std::unique_ptr<TimerHandle> add(std::chrono::milliseconds delay,
                                     std::chrono::milliseconds interval, Task task) {
        uint64_t id = nextId_++;
        timers_[id] = Entry{now_ + delay.count(), interval.count(), std::move(task)};
        return std::make_unique<Handle>(this, id);
    }

    int64_t now_ = 0;
    uint64_t nextId_ = 1;
    std::map<uint64_t, Entry> timers_;
};

}  // namespace sorvane::test
