// The entry of the `sorvane` executable: one of the command words as the first argument runs the
// command-line mode, before anything of the window exists; everything else opens the window, whose
// module (and with it the window's toolkit) is loaded only then.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandLineProcess.h"
#include "cli/WindowModule.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (sorvane::isCommandLineInvocation(arguments)) {
        return sorvane::runCommandLineProcess(arguments);
    }
    std::string error;
    if (const sorvane::WindowModule* window = sorvane::loadWindowModule(error)) {
        return window->run(argc, argv);
    }
    std::fprintf(stderr, "sorvane: cannot open the window: %s\n", error.c_str());
    return 1;
}
