// The libcanberra part of the desktop feedback, loaded before the first sound
// (DesktopSoundModule.h).

#include <canberra.h>

#include "state/DesktopSoundModule.h"

namespace sorvane {
namespace {

void* openContext() {
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) return nullptr;
    return context;
}

void play(void* context, const char* eventId) {
    ca_context_play(static_cast<ca_context*>(context), 0, CA_PROP_EVENT_ID, eventId, nullptr);
}

void closeContext(void* context) { ca_context_destroy(static_cast<ca_context*>(context)); }

}  // namespace
}  // namespace sorvane

// The only symbol the module exports.
extern "C" __attribute__((visibility("default"))) const void* sorvane_sound_module() {
    static constexpr sorvane::DesktopSoundModule module{sorvane::DesktopSoundModule::kVersion,
                                                        &sorvane::openContext, &sorvane::play,
                                                        &sorvane::closeContext};
    return &module;
}
