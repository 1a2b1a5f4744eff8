// The entry of the `sorvane` executable: one of the command words as the first argument runs the
// command-line mode, before anything of the window exists; everything else opens the window.

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandLineProcess.h"
#ifdef SORVANE_WINDOW
#include "ui/shell/WindowApplication.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (sorvane::isCommandLineInvocation(arguments)) {
        return sorvane::runCommandLineProcess(arguments);
    }
#ifdef SORVANE_WINDOW
    return sorvane::ui::runWindowApplication(argc, argv);
#else
    // A build without the window (the sanitizer pass) answers every other invocation in the
    // command-line mode as well.
    return sorvane::runCommandLineProcess(arguments);
#endif
}
