#pragma once

namespace sorvane {

// The window, as a module of this program (src/ui/shell/module) that the executable loads only
// when a start opens the window (platform/ProgramModule.h): a command-line run then maps none of
// the window's toolkit. Both sides are built together; kVersion guards against a module of
// another build.
struct WindowModule {
    static constexpr int kVersion = 1;

    int version;
    // Runs the application with its window until it quits and returns the exit status
    // (ui/shell/WindowApplication.h).
    int (*run)(int argc, char** argv);
};

// The file name of the module and the name of its entry, which returns its WindowModule.
inline constexpr const char* kWindowModuleFile = "sorvane-window.so";
inline constexpr const char* kWindowModuleEntry = "sorvane_window_module";

}  // namespace sorvane
