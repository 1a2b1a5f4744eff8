#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "core/ApplicationUpdaterError.h"

namespace sorvane {

// What a successful run of an external tool yields: both streams undecoded, each at most
// ProcessRunner::kOutputLimit bytes, and the termination status (the exit code, or 128 plus the
// signal number when a signal the runner did not send ended the tool).
struct BrewProcessOutput {
    std::string stdout;
    std::string stderr;
    int32_t status = 0;
};

// Why a run yielded no output. Callers log `description()` unchanged; a cancellation is usually
// passed over in silence.
class ProcessRunError {
public:
    enum class Kind { launchFailed, cancelled, timedOut, outputLimitExceeded };

    static ProcessRunError launchFailed(int errorNumber) {
        return ProcessRunError(Kind::launchFailed, errorNumber);
    }
    static ProcessRunError cancelled() { return ProcessRunError(Kind::cancelled); }
    static ProcessRunError timedOut() { return ProcessRunError(Kind::timedOut); }
    static ProcessRunError outputLimitExceeded() {
        return ProcessRunError(Kind::outputLimitExceeded);
    }

    Kind kind() const { return kind_; }
    bool isCancellation() const { return kind_ == Kind::cancelled; }
    // The errno of a failed launch, else 0.
    int launchErrno() const { return errno_; }
    // The updater's error for timedOut and outputLimitExceeded.
    std::optional<ApplicationUpdaterError> updaterError() const;
    // The launch failure's system text ("No such file or directory"), the updater's message, or
    // the cancellation text.
    std::string description() const;

    friend bool operator==(const ProcessRunError&, const ProcessRunError&) = default;

private:
    explicit ProcessRunError(Kind kind, int errorNumber = 0) : kind_(kind), errno_(errorNumber) {}
    Kind kind_;
    int errno_;
};

// Either the output or the error of one run.
class ProcessRunResult {
public:
    ProcessRunResult(BrewProcessOutput output) : value_(std::move(output)) {}
    ProcessRunResult(ProcessRunError error) : value_(error) {}

    bool ok() const { return std::holds_alternative<BrewProcessOutput>(value_); }
    // Preconditions: ok() for output(), !ok() for error().
    const BrewProcessOutput& output() const { return std::get<BrewProcessOutput>(value_); }
    const ProcessRunError& error() const { return std::get<ProcessRunError>(value_); }

private:
    std::variant<BrewProcessOutput, ProcessRunError> value_;
};

// A tool's environment: name to value.
using ProcessEnvironment = std::map<std::string, std::string>;

// Starts one external tool by absolute path with an argument list (never a shell), and never
// lets it run unbounded. Writes no log lines.
// Thread safety: run() blocks its caller until the run is complete; any number of runs may
// proceed on different threads without delaying each other.
class ProcessRunner {
public:
    // Per stream; one byte more fails the run with outputLimitExceeded.
    static constexpr size_t kOutputLimit = 4'194'304;
    // After a timeout, a cancellation or an overflow: SIGTERM at once, SIGKILL after kKillAfter,
    // and the run is finished after kForceFinishAfter even if a descendant keeps a pipe open.
    static constexpr std::chrono::milliseconds kKillAfter{2000};
    static constexpr std::chrono::milliseconds kForceFinishAfter{2500};

    // Runs the tool with `timeout` counted from its launch. Without `environment` the tool sees
    // this process's environment, with one only that map; in both cases HOMEBREW_NO_ANALYTICS,
    // HOMEBREW_NO_ENV_HINTS, HOMEBREW_NO_ASK and HOMEBREW_NO_COLOR are set to "1". A stop request
    // before the call means the tool never starts; during the run it stops the tool. When several
    // causes meet, the error is the first of: launch failure, timedOut, cancelled,
    // outputLimitExceeded. A non-zero exit status is not an error.
    static ProcessRunResult run(const std::string& executable,
                                const std::vector<std::string>& arguments,
                                std::chrono::duration<double> timeout,
                                const std::optional<ProcessEnvironment>& environment = std::nullopt,
                                std::stop_token stop = {});
};

}  // namespace sorvane
