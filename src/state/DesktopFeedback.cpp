#include "state/DesktopFeedback.h"

#include <canberra.h>

#include <string>

namespace sorvane {

DesktopFeedback::~DesktopFeedback() {
    if (context_) ca_context_destroy(context_);
}

void DesktopFeedback::playSound(std::string_view name) {
    if (!triedContext_) {
        triedContext_ = true;
        if (ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
    }
    if (!context_) return;
    const std::string eventId(name);
    // Failures (no device, no such sound in the theme) mean silence, which is the fallback.
    ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(), nullptr);
}

}  // namespace sorvane
