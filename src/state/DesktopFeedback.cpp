#include "state/DesktopFeedback.h"

#include <string>

#include "platform/ProgramFiles.h"

namespace sorvane {

DesktopFeedback::~DesktopFeedback() {
    if (context_) sound_->closeContext(context_);
}

void DesktopFeedback::playSound(std::string_view name) {
    if (!triedContext_) {
        triedContext_ = true;
        sound_ = loadProgramModuleTable<DesktopSoundModule>(moduleFile_, kDesktopSoundModuleEntry);
        if (sound_) context_ = sound_->openContext();
    }
    if (!context_) return;
    const std::string eventId(name);
    // Failures (no device, no such sound in the theme) mean silence, which is the fallback.
    sound_->play(context_, eventId.c_str());
}

}  // namespace sorvane
