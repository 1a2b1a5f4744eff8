#pragma once

namespace sorvane {

// The libcanberra part of the desktop feedback (sound/CanberraSoundModule.cpp), built as a
// loadable module of this program's own: libcanberra brings its sound-file decoders and module
// loader, which every start of the window would otherwise load although a sound plays only when
// a task completes. DesktopFeedback loads it before the first sound, found as every module of this
// program is (platform/ProgramFiles.h). Both sides are built together; kVersion guards against a
// module of another build. Thread affinity: a context is used on one thread.
struct DesktopSoundModule {
    static constexpr int kVersion = 1;

    int version;
    // A new playing context; null when the library cannot make one.
    void* (*openContext)();
    // Starts the sound theme's sound for the event id `eventId` and returns at once; failures (no
    // device, no such sound in the theme) are silent.
    void (*play)(void* context, const char* eventId);
    void (*closeContext)(void* context);
};

inline constexpr const char* kDesktopSoundModuleFile = "sorvane-sound.so";
inline constexpr const char* kDesktopSoundModuleEntry = "sorvane_sound_module";

}  // namespace sorvane
