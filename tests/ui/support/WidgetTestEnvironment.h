#pragma once

#include <gtest/gtest.h>

#include "ui/design/AnimationClock.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui::test {

// Every widget test binary runs one QApplication on the offscreen platform, with the design
// style, the light palette and the DejaVu Sans font, so that pictures and sizes do not depend on
// the machine. It is made when the tests start (not when they are only listed).

// Base fixture: the animation clock on manual time at 0 and reduce motion off; a test turns it on
// where it needs it. Both are restored afterwards.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnimationClock::shared().setManual(true);
        ReduceMotion::setOverride(false);
    }
    void TearDown() override {
        ReduceMotion::setOverride(false);
        AnimationClock::shared().setManual(true);
    }

    static AnimationClock& clock() { return AnimationClock::shared(); }
};

}  // namespace sorvane::ui::test
