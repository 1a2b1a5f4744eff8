#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace sorvane {

// The older call form of the process runner, kept for code that has not been handed a
// ProcessRunner yet: it runs the tool through PosixProcessRunner with the same policies.
struct SubprocessOptions {
    // Counted from launch; none means no limit.
    std::optional<std::chrono::milliseconds> timeout;
    // Per stream; more bytes end the run as outputLimitExceeded. None means unlimited.
    std::optional<size_t> outputLimit;
    // Variables set (or replaced) on top of the inherited environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // False: the tool sees only `environment`, nothing of this process's own variables.
    bool inheritEnvironment = true;
    // Requesting a stop before the call means the tool is never started.
    std::stop_token stop;
    // On timeout, cancellation or output overflow: SIGTERM to the tool's process group, SIGKILL
    // after `killAfter`, and the run is finished (pipes abandoned) after `forceFinishAfter` even if
    // a descendant still holds a pipe open.
    std::chrono::milliseconds killAfter{2000};
    std::chrono::milliseconds forceFinishAfter{2500};
};

struct SubprocessResult {
    enum class Outcome {
        exited,         // the tool ended by itself (any exit status)
        signaled,       // the tool was ended by a signal it did not get from us
        failedToStart,  // spawn failed; launchError holds the errno
        timedOut,
        cancelled,
        outputLimitExceeded,
    };
    Outcome outcome = Outcome::failedToStart;
    int exitStatus = -1;  // exit code when the tool exited, else -1
    int signal = 0;       // the signal that ended the tool, else 0
    int launchError = 0;  // errno for `failedToStart`
    std::string standardOutput;
    std::string standardError;
};

// Runs a tool to its end (or until stopped). Thread safety: any number of runs may proceed
// concurrently.
SubprocessResult runSubprocess(const std::string& executable,
                               const std::vector<std::string>& arguments,
                               const SubprocessOptions& options = {});

}  // namespace sorvane
