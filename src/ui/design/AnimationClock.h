#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>

namespace sorvane::ui {

// The one clock behind every animation of the window: a single precise timer that delivers frames
// while at least one subscription lives and stops as soon as none does. Components read the time
// from now() when they start an animation and when they paint, so a picture depends only on the
// clock's time. Tests and the gallery switch it to manual time and step it by hand.
// Main thread only.
class AnimationClock : public QObject {
    Q_OBJECT

public:
    // Ends its registration when destroyed or reset. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }

        void reset();
        explicit operator bool() const { return clock_ != nullptr; }

    private:
        friend class AnimationClock;
        Subscription(AnimationClock* clock, std::uint64_t id) : clock_(clock), id_(id) {}
        AnimationClock* clock_ = nullptr;
        std::uint64_t id_ = 0;
    };

    // The window's clock.
    static AnimationClock& shared();

    AnimationClock();

    // Seconds on this clock (real time since the clock was made, or the manual time).
    double now() const;
    // True while frames are being delivered (some subscription lives).
    bool isRunning() const { return timer_.isActive(); }

    // Calls `frame` on every frame until the subscription ends.
    [[nodiscard]] Subscription onFrames(std::function<void()> frame);
    // Calls `task` once, on the first frame at least `delay` seconds from now; keeps the clock
    // running until then.
    [[nodiscard]] Subscription after(double delay, std::function<void()> task);

    // Manual time starts at 0 and moves only by advance(), which also delivers one frame.
    void setManual(bool manual);
    void advance(double seconds);

private:
    struct Entry {
        std::function<void()> call;
        double due = 0;
        bool once = false;
    };

    void remove(std::uint64_t id);
    void tick();
    void updateTimer();

    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t nextId_ = 1;
    QTimer timer_;
    QElapsedTimer elapsed_;
    bool manual_ = false;
    double manualNow_ = 0;
};

// The window clock's time, as components read it when they start an animation and when they paint.
inline double animationNow() { return AnimationClock::shared().now(); }

}  // namespace sorvane::ui
