#pragma once

#include <string>
#include <string_view>

#include "platform/LogSink.h"
#include "platform/ProgramModule.h"
#include "state/CompletionFeedback.h"
#include "state/DesktopSoundModule.h"

namespace sorvane {

// The completion feedback of this desktop: sounds are events of the freedesktop sound theme,
// played through libcanberra in a module of this program loaded before the first sound
// (DesktopSoundModule.h); where no sound can play (no module, no sound server, no such event)
// nothing happens (a missing module is logged once). Desktops have no haptic feedback, so the pulse
// does nothing.
// Thread affinity: the main thread only.
class DesktopFeedback final : public CompletionFeedback {
public:
    // `moduleFile` names the sound module among this program's modules; `log` must outlive the
    // feedback.
    explicit DesktopFeedback(LogSink& log, std::string moduleFile = kDesktopSoundModuleFile)
        : sound_(std::move(moduleFile), kDesktopSoundModuleEntry, &log) {}
    ~DesktopFeedback() override;
    DesktopFeedback(const DesktopFeedback&) = delete;
    DesktopFeedback& operator=(const DesktopFeedback&) = delete;

    void performHapticFeedback() override {}
    // Starts the theme's sound for the event id `name` and returns at once.
    void playSound(std::string_view name) override;

private:
    // Loaded, and the context made, on the first sound; none when either could not be.
    ProgramModule<DesktopSoundModule> sound_;
    void* context_ = nullptr;
    bool triedContext_ = false;
};

}  // namespace sorvane
