#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "platform/ProcessRunner.h"

namespace sorvane {

// What a successful run of an external tool yields: both streams undecoded, each at most
// kToolOutputLimit bytes, and the termination status (the exit code, or 128 plus the
// signal number when a signal the runner did not send ended the tool).
struct ToolOutput {
    std::string standardOutput;
    std::string standardError;
    int32_t status = 0;
};

// Why a run yielded no output. Callers log `description()` unchanged; a cancellation is usually
// passed over in silence. A timeout and an exceeded output cap read as the Homebrew cask
// updater's messages, whichever tool ran: the updater shows them to the user and the scanners
// log the same words.
class ToolRunError {
public:
    enum class Kind { launchFailed, cancelled, timedOut, outputLimitExceeded };

    static ToolRunError launchFailed(int errorNumber) {
        return ToolRunError(Kind::launchFailed, errorNumber);
    }
    static ToolRunError cancelled() { return ToolRunError(Kind::cancelled); }
    static ToolRunError timedOut() { return ToolRunError(Kind::timedOut); }
    static ToolRunError outputLimitExceeded() { return ToolRunError(Kind::outputLimitExceeded); }

    Kind kind() const { return kind_; }
    bool isCancellation() const { return kind_ == Kind::cancelled; }
    // The errno of a failed launch, else 0.
    int launchErrno() const { return errno_; }
    // The launch failure's system text ("No such file or directory"), the timeout or output cap
    // message, or the cancellation text.
    std::string description() const;

    friend bool operator==(const ToolRunError&, const ToolRunError&) = default;

private:
    explicit ToolRunError(Kind kind, int errorNumber = 0) : kind_(kind), errno_(errorNumber) {}
    Kind kind_;
    int errno_;
};

// Either the output or the error of one run.
class ToolRunResult {
public:
    ToolRunResult(ToolOutput output) : value_(std::move(output)) {}
    ToolRunResult(ToolRunError error) : value_(error) {}

    bool ok() const { return std::holds_alternative<ToolOutput>(value_); }
    // Preconditions: ok() for output(), !ok() for error().
    const ToolOutput& output() const { return std::get<ToolOutput>(value_); }
    const ToolRunError& error() const { return std::get<ToolRunError>(value_); }

private:
    std::variant<ToolOutput, ToolRunError> value_;
};

// A tool's environment: name to value.
using ProcessEnvironment = std::map<std::string, std::string>;

// The limits of a limited tool run. Per stream; one byte more fails the run with
// outputLimitExceeded.
inline constexpr size_t kToolOutputLimit = 4'194'304;

// After a timeout, a cancellation or an overflow: SIGTERM to the tool's process group at once,
// SIGKILL after `killAfter`, and the run is finished after `finishAfter` even if a descendant keeps
// a pipe open. Tests shorten these so that no test waits seconds of real time.
struct ExternalToolTiming {
    std::chrono::milliseconds killAfter{2000};
    std::chrono::milliseconds finishAfter{2500};
};

// Starts one external tool through `runner` by absolute path with an argument list (never a
// shell), and never lets it run unbounded. Writes no log lines.
// Runs the tool with `timeout` counted from its launch. Without `environment` the tool sees this
// process's environment, with one only that map; in both cases HOMEBREW_NO_ANALYTICS,
// HOMEBREW_NO_ENV_HINTS, HOMEBREW_NO_ASK and HOMEBREW_NO_COLOR are set to "1". A stop request
// before the call means the tool never starts; during the run it stops the tool. When several
// causes meet, the error is the first of: launch failure, timedOut, cancelled,
// outputLimitExceeded. A non-zero exit status is not an error.
// With `overflow` keepDraining a stream beyond kToolOutputLimit does not end the run: the tool is
// read to its end, its first kToolOutputLimit bytes are kept and the rest is dropped. For tools
// that must never be killed half-way because they talk too much.
// Thread safety: blocks its caller until the run is complete; any number of runs may proceed on
// different threads without delaying each other.
ToolRunResult runExternalTool(ProcessRunner& runner, const std::string& executable,
                              const std::vector<std::string>& arguments,
                              std::chrono::duration<double> timeout,
                              const std::optional<ProcessEnvironment>& environment = std::nullopt,
                              std::stop_token stop = {}, ExternalToolTiming timing = {},
                              ProcessRequest::Overflow overflow = ProcessRequest::Overflow::stop);

// How a caller runs the tools that have no time limit (the snapshot, volume, developer and
// privacy tools): through which runner, under which cancellation, with which kill delays. The
// runner must outlive every run.
struct ToolLaunch {
    ProcessRunner& processes;
    std::stop_token stop;
    ExternalToolTiming timing;
};

// Runs a tool by absolute path to its end: no time limit, no output cap, both streams collected,
// the inherited environment. A stop request before the call means the tool never starts; during
// the run it ends the tool (terminate, then kill) and the result says `cancelled`.
ProcessResult runToolToCompletion(const ToolLaunch& launch, const std::string& executable,
                                  const std::vector<std::string>& arguments);

}  // namespace sorvane
