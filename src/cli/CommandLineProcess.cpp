#include "cli/CommandLineProcess.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/FdOutputBuffer.h"
#include "core/LiveSystem.h"

namespace sorvane {

int runCommandLineProcess(const std::vector<std::string>& arguments) {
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

}  // namespace sorvane
