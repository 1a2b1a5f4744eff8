#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>

#include "viewmodel/OneShotTimers.h"
#include "viewmodel/ViewModel.h"

namespace sorvane {

// The frames of the animated picture of the Full Disk Access list, in their order.
enum class DemoFrame { idle = 0, highlight = 1, toggleOn = 2, granted = 3, hold = 4 };

// The applications the picture lists, top to bottom; only the application's own row changes.
enum class DemoApp { finder, sorvane, terminal };
struct DemoRow {
    DemoApp app;
    QString name;
    // The row's switch is on.
    bool granted = false;
    bool isSorvane = false;
    bool highlighted = false;
    // The green check beside the switch.
    bool showsCheck = false;
    friend bool operator==(const DemoRow&, const DemoRow&) = default;
};
std::array<DemoRow, 3> demoRows(DemoFrame frame);

namespace DemoText {
QString title();
QString caption();
}  // namespace DemoText

// The picture's loop: while shown it steps through its frames on the timer service and starts
// again every 4.7 s; under reduce motion it rests on its last frame and schedules nothing.
//
// Every start takes a fresh generation and every step compares it, and stop() cancels what is
// pending: a stop followed by a start never leaves an earlier loop running beside the new one.
//
// Published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread; the timer
// service must outlive the model.
class FullDiskAccessDemo final : public QObject {
    Q_OBJECT

public:
    enum class Field { frame };
    struct Step {
        std::chrono::milliseconds at;
        DemoFrame frame;
    };
    // One cycle's frames, by their time from the cycle's start.
    static constexpr std::array<Step, 5> kCycle{
        {{std::chrono::milliseconds(0), DemoFrame::idle},
         {std::chrono::milliseconds(600), DemoFrame::highlight},
         {std::chrono::milliseconds(1500), DemoFrame::toggleOn},
         {std::chrono::milliseconds(2300), DemoFrame::granted},
         {std::chrono::milliseconds(2700), DemoFrame::hold}}};
    // When the next cycle begins.
    static constexpr std::chrono::milliseconds kCycleLength{4700};

    explicit FullDiskAccessDemo(TimerService& timers, QObject* parent = nullptr);

    DemoFrame frame() const { return frame_; }
    bool isActive() const { return isActive_; }
    // The rows of the current frame.
    std::array<DemoRow, 3> rows() const { return demoRows(frame_); }

    // The picture came into view.
    void start(bool reduceMotion);
    // The picture went away: nothing pending has any effect.
    void stop();

signals:
    void frameChanged();
    void changed();

private:
    void runLoop(uint64_t generation);
    void showFrame(uint64_t generation, DemoFrame frame);
    void restart(uint64_t generation);
    bool isCurrent(uint64_t generation) const { return isActive_ && generation == generation_; }

    FieldPublisher<FullDiskAccessDemo, Field, 1> publisher_{
        *this, {&FullDiskAccessDemo::frameChanged}, &FullDiskAccessDemo::changed};
    OneShotTimers steps_;
    DemoFrame frame_ = DemoFrame::idle;
    bool isActive_ = true;
    uint64_t generation_ = 0;
};

}  // namespace sorvane
