// The entry of the `sorvane` executable.

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/FdOutputBuffer.h"
#include "core/LiveSystem.h"

namespace {

// Runs the command-line mode on the process's own streams and ends with its exit status.
int runCommandLineProcess(const std::vector<std::string>& arguments) {
    using namespace sorvane;
    // A reader that goes away must not kill a scan half-way with a signal; the lost output is
    // noticed when standard output is flushed at the end.
    std::signal(SIGPIPE, SIG_IGN);

    FdOutputBuffer outBuffer(STDOUT_FILENO);
    FdOutputBuffer errBuffer(STDERR_FILENO);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    LiveSystem system;
    CliEnvironment env(out, err, system.context());
    const std::vector<std::string> options(arguments.begin() + (arguments.empty() ? 0 : 1),
                                           arguments.end());
    int status = runCLI(options, env);
    out.flush();
    if (int error = outBuffer.error()) {
        if (error == EPIPE) {
            // The reader closed the pipe: end quietly, the way a filter ends on a closed pipe.
            std::signal(SIGPIPE, SIG_DFL);
            std::raise(SIGPIPE);
        }
        err << "Error: Cannot write standard output: " << std::strerror(error) << '\n';
        status = 1;
    }
    err.flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (sorvane::isCommandLineInvocation(arguments)) return runCommandLineProcess(arguments);
    // There is no window in this build: every other invocation gets the command-line mode's own
    // answer as well (the usage without arguments, the unknown-command error otherwise).
    return runCommandLineProcess(arguments);
}
