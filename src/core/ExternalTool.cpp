/*
 * Turns a launch request into a ProcessRequest for the ProcessRunner and maps the runner's outcome
 * onto the caller's result type. runExternalTool bounds the run with a timeout and
 * kToolOutputLimit and always appends the Homebrew opt-out variables. It maps launch failure,
 * timeout, cancellation and overflow to a ToolRunError, and an exit or a signal to ToolOutput with
 * both streams and the termination status. runToolToCompletion copies only the stop token and kill
 * delays, so the timeout and output limit stay at the request's defaults.
 */
#include "core/ExternalTool.h"

#include <cmath>

#include "platform/Status.h"

namespace sorvane {
namespace {

constexpr const char* kHomebrewOptOuts[] = {
    "HOMEBREW_NO_ANALYTICS",
    "HOMEBREW_NO_ENV_HINTS",
    "HOMEBREW_NO_ASK",
    "HOMEBREW_NO_COLOR",
};

// Seconds as a poll-friendly duration; a negative or NaN timeout expires at once, an absurdly
// long one is capped at a year instead of overflowing.
std::chrono::milliseconds timeoutInMilliseconds(std::chrono::duration<double> timeout) {
    // Rounds up to whole milliseconds: 1.5 s gives 1500 ms, and 0.0004 s gives 1 ms rather than
    // expiring at once. NaN fails the `ms > 0` test below, because every comparison with NaN is
    // false.
    double ms = std::ceil(timeout.count() * 1000.0);
    if (!(ms > 0)) return std::chrono::milliseconds(0);
    constexpr double kYear = 365.0 * 24 * 3600 * 1000;
    return std::chrono::milliseconds(static_cast<int64_t>(std::min(ms, kYear)));
}

}  // namespace

// A launch failure reports the system text of its errno. The cancelled case breaks out, so the
// final return serves both as its text and as the fallback for a kind value outside the enum.
std::string ToolRunError::description() const {
    switch (kind_) {
        case Kind::timedOut:
            return "Homebrew did not finish before the operation timed out.";
        case Kind::outputLimitExceeded:
            return "Homebrew produced more output than Velvoro could safely retain.";
        case Kind::launchFailed:
            return errnoDescription(errno_);
        case Kind::cancelled:
            break;
    }
    return "The operation was cancelled.";
}

ProcessResult runToolToCompletion(const ToolLaunch& launch, const std::string& executable,
                                  const std::vector<std::string>& arguments) {
    ProcessRequest request;
    request.executable = executable;
    request.arguments = arguments;
    request.stop = launch.stop;
    request.killAfter = launch.timing.killAfter;
    request.finishAfter = launch.timing.finishAfter;
    return launch.processes.run(request);
}

ToolRunResult runExternalTool(ProcessRunner& runner, const std::string& executable,
                              const std::vector<std::string>& arguments,
                              std::chrono::duration<double> timeout,
                              const std::optional<ProcessEnvironment>& environment,
                              std::stop_token stop, ExternalToolTiming timing,
                              ProcessRequest::Overflow overflow) {
    ProcessRequest options;
    options.executable = executable;
    options.arguments = arguments;
    options.timeout = timeoutInMilliseconds(timeout);
    options.outputLimit = kToolOutputLimit;
    options.overflow = overflow;
    options.stop = std::move(stop);
    options.killAfter = timing.killAfter;
    options.finishAfter = timing.finishAfter;
    // With an environment map, nothing is inherited and each pair is copied into the request; the
    // opt-out pairs are appended after them.
    if (environment) {
        options.inheritEnvironment = false;
        for (const auto& [name, value] : *environment)
            options.environment.emplace_back(name, value);
    }
    // Set for every tool, not only Homebrew, overriding whatever the caller or the application
    // had: they keep Homebrew quiet and non-interactive.
    for (const char* name : kHomebrewOptOuts) options.environment.emplace_back(name, "1");

    ProcessResult result = runner.run(options);
    using Outcome = ProcessResult::Outcome;
    // Only these four outcomes become errors, checked in this order.
    switch (result.outcome) {
        case Outcome::failedToStart:
            return ToolRunError::launchFailed(result.launchError);
        case Outcome::timedOut:
            return ToolRunError::timedOut();
        case Outcome::cancelled:
            return ToolRunError::cancelled();
        case Outcome::outputLimitExceeded:
            return ToolRunError::outputLimitExceeded();
        // Both an exit and a signal count as a finished run; the signal is folded into `status`,
        // so callers inspect the status, not the outcome.
        case Outcome::exited:
        case Outcome::signaled:
            break;
    }
    ToolOutput output;
    output.standardOutput = std::move(result.standardOutput);
    output.standardError = std::move(result.standardError);
    output.status = result.terminationStatus();
    return output;
}

}  // namespace sorvane
