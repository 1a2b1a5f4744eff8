#pragma once

namespace sorvane::ui {

// Runs the application with its window until it quits and returns the exit status: the
// application object, the in-app language and the stored appearance put into force before the
// first window, the window composition over the real engines (nothing slow runs before the first
// frame: engines, installed applications, disk figures, icons and the keyring come later), then
// the window. Without a display to open the window on, it says so in one line on standard error
// that names the command-line mode, and returns 1.
int runWindowApplication(int argc, char** argv);

}  // namespace sorvane::ui
