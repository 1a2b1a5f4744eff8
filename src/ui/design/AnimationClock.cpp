/*
 * Runs one precise 16 ms timer that calls every frame callback and each one-shot task once its due
 * time has passed. The timer stops whenever the entry map is empty. Each registration returns a
 * Subscription holding the clock and an id, and ending it erases the entry. In manual mode time
 * comes from advance(), and each advance delivers one tick directly.
 */
#include "ui/design/AnimationClock.h"

#include <utility>
#include <vector>

namespace sorvane::ui {
namespace {
// About one display frame at 60 Hz.
constexpr int kFrameIntervalMs = 16;
}  // namespace

// The moved-from subscription loses its clock, so its destructor removes nothing and only this one
// ends the entry.
AnimationClock::Subscription::Subscription(Subscription&& other) noexcept
    : clock_(std::exchange(other.clock_, nullptr)), id_(other.id_) {}

AnimationClock::Subscription& AnimationClock::Subscription::operator=(
    Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        clock_ = std::exchange(other.clock_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

void AnimationClock::Subscription::reset() {
    // Clearing clock_ before remove makes reset idempotent: a second call, or the destructor
    // afterwards, does nothing.
    if (clock_) std::exchange(clock_, nullptr)->remove(id_);
}

AnimationClock& AnimationClock::shared() {
    static AnimationClock clock;
    return clock;
}

AnimationClock::AnimationClock() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &AnimationClock::tick);
    elapsed_.start();
}

double AnimationClock::now() const {
    return manual_ ? manualNow_ : static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

AnimationClock::Subscription AnimationClock::onFrames(std::function<void()> frame) {
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{std::move(frame), 0, false});
    updateTimer();
    return Subscription(this, id);
}

AnimationClock::Subscription AnimationClock::after(double delay, std::function<void()> task) {
    const std::uint64_t id = nextId_++;
    // The due time is in this clock's seconds, so in manual mode after(0.5) at manual time 1.0
    // fires on the first advance that reaches 1.5.
    entries_.emplace(id, Entry{std::move(task), now() + delay, true});
    updateTimer();
    return Subscription(this, id);
}

void AnimationClock::setManual(bool manual) {
    manual_ = manual;
    // Switching either way resets manual time to 0, while elapsed_ keeps counting real time.
    manualNow_ = 0;
}

void AnimationClock::advance(double seconds) {
    if (!manual_) return;
    manualNow_ += seconds;
    tick();
}

void AnimationClock::remove(std::uint64_t id) {
    entries_.erase(id);
    updateTimer();
}

void AnimationClock::tick() {
    // A call may add or end subscriptions (its own included), so walk a snapshot of the ids and
    // call a copy of each function.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    const double time = now();
    for (std::uint64_t id : ids) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        if (it->second.once) {
            if (time < it->second.due) continue;
            // The entry is erased before the task runs, so the task may register new entries or
            // reset its own subscription, whose remove then finds nothing.
            std::function<void()> task = std::move(it->second.call);
            entries_.erase(it);
            task();
        } else {
            // Copied so the call can end its own subscription, which destroys the stored function,
            // while the copy still runs.
            std::function<void()> frame = it->second.call;
            frame();
        }
    }
    updateTimer();
}

void AnimationClock::updateTimer() {
    if (entries_.empty()) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

}  // namespace sorvane::ui
