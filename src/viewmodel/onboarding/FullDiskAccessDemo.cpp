/*
 * Builds the picture's rows for each frame and drives its animation. runLoop schedules one cycle's
 * frames and a restart on one-shot timers, and each callback carries the generation it was
 * scheduled under. showFrame and restart act only while that generation is current and the demo
 * active, so stop() or a new start() silences older callbacks.
 */
#include "viewmodel/onboarding/FullDiskAccessDemo.h"

#include "viewmodel/UserText.h"

namespace sorvane {

std::array<DemoRow, 3> demoRows(DemoFrame frame) {
    // The application's switch is on from toggleOn through hold, its highlight only at highlight,
    // and its check from granted onward.
    const bool on =
        frame == DemoFrame::toggleOn || frame == DemoFrame::granted || frame == DemoFrame::hold;
    return {{
        {DemoApp::finder, areaText("Onboarding", "Finder"), true, false, false, false},
        {DemoApp::sorvane, areaText("Onboarding", "Velvoro"), on, true,
         frame == DemoFrame::highlight, frame == DemoFrame::granted || frame == DemoFrame::hold},
        {DemoApp::terminal, areaText("Onboarding", "Terminal"), true, false, false, false},
    }};
}

namespace DemoText {
QString title() { return areaText("Onboarding", "Full Disk Access"); }
QString caption() { return areaText("Onboarding", "Privacy & Security → Full Disk Access"); }
}  // namespace DemoText

FullDiskAccessDemo::FullDiskAccessDemo(TimerService& timers, QObject* parent)
    : QObject(parent), steps_(timers) {}

void FullDiskAccessDemo::start(bool reduceMotion) {
    if (reduceMotion) {
        // Reduce motion cancels any running loop and rests on hold, leaving isActive_ false.
        stop();
        publisher_.assign(frame_, DemoFrame::hold, Field::frame);
        return;
    }
    steps_.cancelAll();
    isActive_ = true;
    // The pre-increment gives this loop a generation that no earlier callback carries.
    runLoop(++generation_);
}

void FullDiskAccessDemo::stop() {
    isActive_ = false;
    ++generation_;
    steps_.cancelAll();
}

void FullDiskAccessDemo::runLoop(uint64_t generation) {
    if (!isCurrent(generation)) return;
    for (const Step& step : kCycle) {
        steps_.schedule(step.at,
                        [this, generation, frame = step.frame] { showFrame(generation, frame); });
    }
    steps_.schedule(kCycleLength, [this, generation] { restart(generation); });
}

void FullDiskAccessDemo::showFrame(uint64_t generation, DemoFrame frame) {
    if (isCurrent(generation)) publisher_.assign(frame_, frame, Field::frame);
}

void FullDiskAccessDemo::restart(uint64_t generation) {
    if (!isCurrent(generation)) return;
    // Resets to idle before scheduling the next cycle, whose step at 0 ms shows idle again.
    publisher_.assign(frame_, DemoFrame::idle, Field::frame);
    runLoop(generation);
}

}  // namespace sorvane
