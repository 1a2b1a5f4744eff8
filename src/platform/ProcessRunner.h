#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace sorvane {

// One run of an external tool: started by absolute path with an argument vector (never a shell),
// standard input /dev/null, in a process group of its own so that signals reach whatever it
// starts. Every limit is the caller's choice; the runner imposes none.
struct ProcessRequest {
    std::string executable;
    std::vector<std::string> arguments;

    // Variables set (or replaced) on top of the inherited environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // False: the tool sees only `environment`, nothing of the application's own variables.
    bool inheritEnvironment = true;

    // Counted from launch; none means no limit.
    std::optional<std::chrono::milliseconds> timeout;

    // Bytes kept per stream; none means unlimited.
    std::optional<size_t> outputLimit;
    // What a stream beyond `outputLimit` does: `stop` ends the run as outputLimitExceeded;
    // `keepDraining` keeps reading and drops the excess (the result says it was truncated), so a
    // flooding tool neither fills memory nor blocks on a full pipe.
    enum class Overflow { stop, keepDraining };
    Overflow overflow = Overflow::stop;

    // On timeout, cancellation or an overflow that stops the run: SIGTERM to the tool's process
    // group at once, SIGKILL after `killAfter`, and the run is finished (pipes abandoned) after
    // `finishAfter` even if a descendant still holds a pipe open.
    std::chrono::milliseconds killAfter{2000};
    std::chrono::milliseconds finishAfter{2500};
    // After the tool itself has exited, how long a descendant that keeps its pipes open is
    // waited for before the pipes are closed (what they hold by then is read) and the run ends.
    // None waits for the end of both streams.
    std::optional<std::chrono::milliseconds> pipeGraceAfterExit;

    // A stop requested before the call means the tool never starts; during the run it ends the
    // run as `cancelled` (with the signals above).
    std::stop_token stop;
};

struct ProcessResult {
    enum class Outcome {
        exited,         // the tool ended by itself (any exit status)
        signaled,       // the tool was ended by a signal the runner did not send
        failedToStart,  // spawn failed; launchError holds the errno
        timedOut,
        cancelled,
        outputLimitExceeded,
    };
    Outcome outcome = Outcome::failedToStart;
    // How the tool itself ended, when that was seen (also after a timeout or a cancellation): its
    // exit code, else -1; or the signal that ended it (whoever sent it), else 0.
    int exitStatus = -1;
    int signal = 0;
    int launchError = 0;  // errno for `failedToStart`
    std::string standardOutput;
    std::string standardError;
    // Set when `keepDraining` dropped bytes of that stream.
    bool standardOutputTruncated = false;
    bool standardErrorTruncated = false;

    bool exitedWith(int status) const { return outcome == Outcome::exited && exitStatus == status; }
    // The exit code, or 128 + the signal number for a tool ended by a signal it did not get from
    // the runner; -1 for every other outcome.
    int terminationStatus() const;
};

// A program started to live on its own (the application's new instance after a relaunch, an
// application of the desktop): by absolute path with an argument vector (never a shell), standard
// input /dev/null, in a session of its own. It is never waited for: the runner reaps it when it
// ends, so it leaves no zombie behind, and it outlives this process.
struct DetachedLaunch {
    std::string executable;
    std::vector<std::string> arguments;
    // Variables set (or replaced) on top of the inherited environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // False: the program sees only `environment`, nothing of this process's own variables.
    bool inheritEnvironment = true;
    // Standard output and error: shared with this process, or /dev/null (the messages of another
    // application are not this program's).
    bool discardOutput = false;
};

// Starts external programs. Every program of the system is started through one of these, so tests
// replace the real runner with a scripted one and a cancelled operation can always stop its tool.
// Thread safety: run() blocks its caller until the run is complete; any number of runs and
// launches may proceed on different threads without delaying each other.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual ProcessResult run(const ProcessRequest& request) = 0;
    // Returns once the program has started (0) or failed to (the errno: a missing executable,
    // one that may not be run).
    virtual int launchDetached(const DetachedLaunch& launch) = 0;
};

// The variables of a "NAME=value" list ended by a null pointer (a process's environment block),
// in order; entries without "=" are skipped.
std::vector<std::pair<std::string, std::string>> environmentVariables(const char* const* entries);

// The real runner: posix_spawn with O_CLOEXEC pipes, one poll loop over both pipes, a pidfd and a
// stop event; every child is reaped, also after a forced finish. A detached launch is spawned the
// same way and reaped by a thread of its own that waits for its end.
class PosixProcessRunner final : public ProcessRunner {
public:
    // `inheritedEnvironment`: what a program that inherits the environment sees (the variables
    // the application started with).
    explicit PosixProcessRunner(
        std::vector<std::pair<std::string, std::string>> inheritedEnvironment)
        : inheritedEnvironment_(std::move(inheritedEnvironment)) {}

    ProcessResult run(const ProcessRequest& request) override;
    int launchDetached(const DetachedLaunch& launch) override;

private:
    std::vector<std::pair<std::string, std::string>> inheritedEnvironment_;
};

}  // namespace sorvane
