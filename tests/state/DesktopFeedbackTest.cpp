#include "state/DesktopFeedback.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Where no sound can play (no sound server, no such event in the theme), playing is silent.
// So is a sound module that cannot be loaded (a broken install).
TEST(DesktopFeedbackTest, PlayingWhereNothingCanPlayIsSilent) {
    for (const char* module : {kDesktopSoundModuleFile, "sorvane-no-such-module.so"}) {
        DesktopFeedback feedback(module);
        feedback.performHapticFeedback();
        feedback.playSound("complete");
        feedback.playSound("no-such-event-in-any-sound-theme");
    }
}

}  // namespace
}  // namespace sorvane
