#pragma once

#include <string>

namespace sorvane {

// The window, as a module of this program (src/ui/shell/module) that the executable loads only
// when a start opens the window: a command-line run then maps none of the window's toolkit. Both
// sides are built together; kVersion guards against a module of another build.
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

// Loads the window module, found as every module of this program is (platform/ProgramFiles.h);
// null, with the reason in `error`, when it cannot be loaded or is of another build.
const WindowModule* loadWindowModule(std::string& error);

}  // namespace sorvane
