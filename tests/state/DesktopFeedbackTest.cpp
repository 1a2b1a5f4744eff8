#include "state/DesktopFeedback.h"

#include <gtest/gtest.h>

#include "support/CapturingLog.h"

namespace sorvane {
namespace {

// Where no sound can play (no sound server, no such event in the theme), playing is silent.
// So is a sound module that cannot be loaded (a broken install), which is logged once.
TEST(DesktopFeedbackTest, PlayingWhereNothingCanPlayIsSilent) {
    for (const char* module : {kDesktopSoundModuleFile, "sorvane-no-such-module.so"}) {
        SCOPED_TRACE(module);
        test::CapturingLog log;
        DesktopFeedback feedback(log, module);
        feedback.performHapticFeedback();
        feedback.playSound("complete");
        feedback.playSound("no-such-event-in-any-sound-theme");
        const std::vector<std::string> lines = log.messages();
        if (std::string_view(module) == kDesktopSoundModuleFile) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(module), std::string::npos) << lines[0];
        }
    }
}

}  // namespace
}  // namespace sorvane
