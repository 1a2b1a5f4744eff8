#pragma once

#include <string_view>

#include "state/CompletionFeedback.h"

struct ca_context;

namespace sorvane {

// The completion feedback of this desktop: sounds are events of the freedesktop sound theme,
// played through libcanberra; where no sound can play (no sound server, no such event) nothing
// happens. Desktops have no haptic feedback, so the pulse does nothing.
// Thread affinity: the main thread only.
class DesktopFeedback final : public CompletionFeedback {
public:
    DesktopFeedback() = default;
    ~DesktopFeedback() override;
    DesktopFeedback(const DesktopFeedback&) = delete;
    DesktopFeedback& operator=(const DesktopFeedback&) = delete;

    void performHapticFeedback() override {}
    // Starts the theme's sound for the event id `name` and returns at once.
    void playSound(std::string_view name) override;

private:
    // Made on the first sound; none when the library could not make one.
    ca_context* context_ = nullptr;
    bool triedContext_ = false;
};

}  // namespace sorvane
