#include "state/DesktopFeedback.h"

#include <string>

namespace sorvane {

DesktopFeedback::~DesktopFeedback() {
    if (context_) sound_.table()->closeContext(context_);
}

void DesktopFeedback::playSound(std::string_view name) {
    if (!triedContext_) {
        triedContext_ = true;
        if (const DesktopSoundModule* sound = sound_.table()) context_ = sound->openContext();
    }
    if (!context_) return;
    const std::string eventId(name);
    // Failures (no device, no such sound in the theme) mean silence, which is the fallback.
    sound_.table()->play(context_, eventId.c_str());
}

}  // namespace sorvane
