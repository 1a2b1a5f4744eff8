#pragma once

#include <string>
#include <string_view>

#include "state/CompletionFeedback.h"
#include "state/DesktopSoundModule.h"

namespace sorvane {

// The completion feedback of this desktop: sounds are events of the freedesktop sound theme,
// played through libcanberra in a module of this program loaded before the first sound
// (DesktopSoundModule.h); where no sound can play (no module, no sound server, no such event)
// nothing happens. Desktops have no haptic feedback, so the pulse does nothing.
// Thread affinity: the main thread only.
class DesktopFeedback final : public CompletionFeedback {
public:
    // `moduleFile` names the sound module among this program's modules.
    explicit DesktopFeedback(std::string moduleFile = kDesktopSoundModuleFile)
        : moduleFile_(std::move(moduleFile)) {}
    ~DesktopFeedback() override;
    DesktopFeedback(const DesktopFeedback&) = delete;
    DesktopFeedback& operator=(const DesktopFeedback&) = delete;

    void performHapticFeedback() override {}
    // Starts the theme's sound for the event id `name` and returns at once.
    void playSound(std::string_view name) override;

private:
    std::string moduleFile_;
    // Loaded and made on the first sound; none when either could not be.
    const DesktopSoundModule* sound_ = nullptr;
    void* context_ = nullptr;
    bool triedContext_ = false;
};

}  // namespace sorvane
