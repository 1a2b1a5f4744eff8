#include "state/DesktopFeedback.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Where no sound can play (no sound server, no such event in the theme), playing is silent.
TEST(DesktopFeedbackTest, PlayingWhereNothingCanPlayIsSilent) {
    DesktopFeedback feedback;
    feedback.performHapticFeedback();
    feedback.playSound("complete");
    feedback.playSound("no-such-event-in-any-sound-theme");
}

}  // namespace
}  // namespace sorvane
