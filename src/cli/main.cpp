// The entry of the `sorvane` executable: one of the command words as the first argument runs the
// command-line mode, before anything of the window exists; everything else opens the window, whose
// module (and with it the window's toolkit) is loaded only then.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandLineProcess.h"
#include "cli/WindowModule.h"
#include "platform/ProgramModule.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (sorvane::isCommandLineInvocation(arguments)) {
        return sorvane::runCommandLineProcess(arguments);
    }
    const sorvane::ProgramModule<sorvane::WindowModule> window(sorvane::kWindowModuleFile,
                                                               sorvane::kWindowModuleEntry);
    if (const sorvane::WindowModule* table = window.table()) return table->run(argc, argv);
    std::fprintf(stderr, "sorvane: cannot open the window: %s\n", window.failure().c_str());
    return 1;
}
