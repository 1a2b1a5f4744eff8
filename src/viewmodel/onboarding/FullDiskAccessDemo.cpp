#include "viewmodel/onboarding/FullDiskAccessDemo.h"

#include <QCoreApplication>

namespace sorvane {
namespace {

struct DemoTr {
    Q_DECLARE_TR_FUNCTIONS(FDADemoView)
};

}  // namespace

std::array<DemoRow, 3> demoRows(DemoFrame frame) {
    const bool on =
        frame == DemoFrame::toggleOn || frame == DemoFrame::granted || frame == DemoFrame::hold;
    return {{
        {DemoApp::finder, DemoTr::tr("Finder"), true, false, false, false},
        {DemoApp::sorvane, DemoTr::tr("Velvoro"), on, true, frame == DemoFrame::highlight,
         frame == DemoFrame::granted || frame == DemoFrame::hold},
        {DemoApp::terminal, DemoTr::tr("Terminal"), true, false, false, false},
    }};
}

namespace DemoText {
QString title() { return DemoTr::tr("Full Disk Access"); }
QString caption() { return DemoTr::tr("Privacy & Security → Full Disk Access"); }
}  // namespace DemoText

FullDiskAccessDemo::FullDiskAccessDemo(TimerService& timers, QObject* parent)
    : QObject(parent), steps_(timers) {}

void FullDiskAccessDemo::start(bool reduceMotion) {
    if (reduceMotion) {
        stop();
        publisher_.assign(frame_, DemoFrame::hold, Field::frame);
        return;
    }
    steps_.cancelAll();
    isActive_ = true;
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
    publisher_.assign(frame_, DemoFrame::idle, Field::frame);
    runLoop(generation);
}

}  // namespace sorvane
