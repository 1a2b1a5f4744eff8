/*
 * Tests runExternalTool and runToolToCompletion. These turn a call into a ProcessRequest for a
 * process runner, and turn its ProcessResult into output or a ToolRunError. The scripted runner
 * records each request, so the first tests read back the timeout, output limit, kill and finish
 * delays, stop token and environment. The later tests use the real POSIX runner to check the
 * output limit on real output, a launch failure, and that timeouts end tools which ignore SIGTERM
 * or are held open by a background child. ExternalToolTiming gives the kill delay first and the
 * finish delay second.
 */
#include "core/ExternalTool.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "support/ChildProcesses.h"
#include "support/ProcessEnvironment.h"
#include "support/ScriptedProcessRunner.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Outcome = ProcessResult::Outcome;
using test::ScriptedProcessRunner;

const std::string kSh = "/bin/sh";

// The value of every entry named `name`, in order.
std::vector<std::string> variable(const ProcessRequest& request, const std::string& name) {
    // The environment is a list of pairs, not a map, so a name can occur more than once and every
    // occurrence is kept.
    std::vector<std::string> values;
    for (const auto& [key, value] : request.environment)
        if (key == name) values.push_back(value);
    return values;
}

TEST(ExternalToolTest, TheRequestCarriesTheLimitsTheStopAndTheKillDelays) {
    ScriptedProcessRunner runner;
    runner.answer("/bin/tool", ScriptedProcessRunner::exited(0));
    std::stop_source source;
    const ExternalToolTiming timing{150ms, 250ms};
    // The arguments "a b" and "" pass through as given, neither split nor dropped.
    ASSERT_TRUE(runExternalTool(runner, "/bin/tool", {"a b", ""}, 2.5s, std::nullopt,
                                source.get_token(), timing)
                    .ok());
    const ProcessRequest request = runner.requests().at(0);
    EXPECT_EQ(request.arguments, (std::vector<std::string>{"a b", ""}));
    // The timeout in double seconds, 2.5s, becomes 2500ms.
    EXPECT_EQ(request.timeout, 2500ms);
    EXPECT_EQ(request.outputLimit, kToolOutputLimit);
    EXPECT_EQ(request.overflow, ProcessRequest::Overflow::stop);
    EXPECT_EQ(request.killAfter, 150ms);
    EXPECT_EQ(request.finishAfter, 250ms);
    // request.stop carries the caller's token, so a stop requested on the source afterwards is
    // seen through the recorded request.
    source.request_stop();
    EXPECT_TRUE(request.stop.stop_requested());

    // Odd timeouts: a negative or NaN one expires at once, an absurd one is capped at a year.
    for (auto [timeout, expected] :
         {std::pair{std::chrono::duration<double>(-1), 0ms},
          {std::chrono::duration<double>(std::nan("")), 0ms},
          {std::chrono::duration<double>(1e300), std::chrono::milliseconds(31'536'000'000)}}) {
        runExternalTool(runner, "/bin/tool", {}, timeout);
        EXPECT_EQ(runner.requests().back().timeout, expected) << timeout.count();
    }
}

TEST(ExternalToolTest, HomebrewOptOutsAreForcedIntoEveryEnvironment) {
    ScriptedProcessRunner runner;
    runner.answer("/usr/bin/env", ScriptedProcessRunner::exited(0));
    // With no environment given, the tool inherits the caller's, and each opt-out appears exactly
    // once with the value 1.
    runExternalTool(runner, "/usr/bin/env", {}, 10s);
    const ProcessRequest inherited = runner.requests().at(0);
    EXPECT_TRUE(inherited.inheritEnvironment);
    for (const char* name : {"HOMEBREW_NO_ANALYTICS", "HOMEBREW_NO_ENV_HINTS", "HOMEBREW_NO_ASK",
                             "HOMEBREW_NO_COLOR"}) {
        EXPECT_EQ(variable(inherited, name), std::vector<std::string>{"1"}) << name;
    }

    // A given environment replaces inheritance. Its two entries plus the four forced opt-outs give
    // the six entries checked below.
    runExternalTool(runner, "/usr/bin/env", {}, 10s,
                    ProcessEnvironment{{"HOMEBREW_NO_COLOR", "0"}, {"ONLY", "this"}});
    const ProcessRequest given = runner.requests().at(1);
    EXPECT_FALSE(given.inheritEnvironment);
    EXPECT_EQ(variable(given, "ONLY"), std::vector<std::string>{"this"});
    // Set after the given map, so the runner's later entry wins: the tool sees "1".
    EXPECT_EQ(variable(given, "HOMEBREW_NO_COLOR"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(given.environment.size(), 6u);
}

TEST(ExternalToolTest, OutcomesBecomeOutputsOrErrors) {
    // A signal death is built from an exit result by overwriting the outcome, status and signal.
    ProcessResult signaled = ScriptedProcessRunner::exited(0, "partial");
    signaled.outcome = Outcome::signaled;
    signaled.exitStatus = -1;
    signaled.signal = SIGSEGV;
    // Non-zero exits and signals count as output, not errors. A signal maps to status 128 +
    // signal, so 128 + 11 = 139 where SIGSEGV is 11. The scripted launch failure carries ENOENT,
    // whose text becomes the description.
    const struct {
        const char* name;
        ProcessResult result;
        std::optional<ToolRunError> error;
        int32_t status;
        std::string description;
    } cases[] = {
        {"non-zero exit", ScriptedProcessRunner::exited(1, "", "no such formula"), std::nullopt, 1,
         ""},
        {"signal", signaled, std::nullopt, 128 + SIGSEGV, ""},
        {"launch failure", ScriptedProcessRunner::withOutcome(Outcome::failedToStart),
         ToolRunError::launchFailed(ENOENT), 0, "No such file or directory"},
        {"timeout", ScriptedProcessRunner::withOutcome(Outcome::timedOut), ToolRunError::timedOut(),
         0, "Homebrew did not finish before the operation timed out."},
        {"cancelled", ScriptedProcessRunner::withOutcome(Outcome::cancelled),
         ToolRunError::cancelled(), 0, "The operation was cancelled."},
        {"overflow", ScriptedProcessRunner::withOutcome(Outcome::outputLimitExceeded),
         ToolRunError::outputLimitExceeded(), 0,
         "Homebrew produced more output than Velvoro could safely retain."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProcessRunner runner;
        runner.answer("/bin/tool", c.result);
        ToolRunResult r = runExternalTool(runner, "/bin/tool", {}, 10s);
        ASSERT_EQ(r.ok(), !c.error.has_value());
        if (c.error) {
            EXPECT_EQ(r.error(), *c.error);
            EXPECT_EQ(r.error().description(), c.description);
            // isCancellation holds only for the cancelled kind.
            EXPECT_EQ(r.error().isCancellation(), c.error->kind() == ToolRunError::Kind::cancelled);
        } else {
            EXPECT_EQ(r.output().status, c.status);
            EXPECT_EQ(r.output().standardOutput, c.result.standardOutput);
            EXPECT_EQ(r.output().standardError, c.result.standardError);
        }
    }
}

TEST(ExternalToolTest, ToolsWithoutALimitRunToTheirEndUnderTheCallersStop) {
    ScriptedProcessRunner runner;
    runner.answer("/usr/bin/tmutil", ScriptedProcessRunner::exited(0, "out", "err"));
    std::stop_source source;
    // runToolToCompletion takes the runner, stop and delays bundled in a ToolLaunch. It sets no
    // timeout and no output limit, and adds no environment entries, so unlike runExternalTool it
    // forces no opt-outs.
    ProcessResult result = runToolToCompletion(
        ToolLaunch{runner, source.get_token(), {100ms, 200ms}}, "/usr/bin/tmutil", {"x"});
    EXPECT_TRUE(result.exitedWith(0));
    EXPECT_EQ(result.standardOutput, "out");
    const ProcessRequest request = runner.requests().at(0);
    EXPECT_FALSE(request.timeout);
    EXPECT_FALSE(request.outputLimit);
    EXPECT_TRUE(request.inheritEnvironment);
    EXPECT_TRUE(request.environment.empty());
    EXPECT_EQ(request.killAfter, 100ms);
    source.request_stop();
    EXPECT_TRUE(request.stop.stop_requested());
}

// The runs below start real tools: they are about what a run does to a real process.

TEST(ExternalToolTest, EachStreamHoldsExactlyTheLimit) {
    PosixProcessRunner runner = test::realProcessRunner();
    // The same 4,194,304 bytes go once to stdout and once to stderr (the ">&2" suffix). The exact
    // amount is kept whole and one byte more fails, so the limit applies to each stream alone; the
    // summed sizes show the other stream stayed empty.
    for (const char* stream : {"", " >&2"}) {
        ToolRunResult exact = runExternalTool(
            runner, kSh, {"-c", "head -c 4194304 /dev/zero" + std::string(stream)}, 10s);
        ASSERT_TRUE(exact.ok()) << stream;
        EXPECT_EQ(exact.output().standardOutput.size() + exact.output().standardError.size(),
                  4'194'304u);

        ToolRunResult over = runExternalTool(
            runner, kSh, {"-c", "head -c 4194305 /dev/zero" + std::string(stream)}, 10s);
        ASSERT_FALSE(over.ok()) << stream;
        EXPECT_EQ(over.error(), ToolRunError::outputLimitExceeded());
    }
}

TEST(ExternalToolTest, AMissingToolFailsAtOnceWithTheLaunchError) {
    test::TempDir dir;
    PosixProcessRunner runner = test::realProcessRunner();
    // The path inside an empty temporary folder does not exist. The hour-long timeout shows the
    // failure comes from the launch, not from waiting.
    ToolRunResult r = runExternalTool(runner, dir / "brew", {"--cache"}, 3600s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ToolRunError::Kind::launchFailed);
    EXPECT_EQ(r.error().launchErrno(), ENOENT);
}

// A tool that ignores SIGTERM is killed after the kill delay; nothing of it is left.
TEST(ExternalToolTest, AToolIgnoringTerminateEndsAsTimedOutAfterTheKill) {
    test::TempDir dir;
    const std::string pidFile = dir / "pid";
    PosixProcessRunner runner = test::realProcessRunner();
    // The readiness check is that the pid file was written, so the timeout that ends the accepted
    // run falls after the shell has set its trap.
    const ToolRunResult r = test::runUntilTheTimeoutFindsTheToolReady(
        200ms,
        [&](std::chrono::milliseconds timeout) {
            return runExternalTool(
                runner, kSh,
                {"-c", "trap '' TERM; echo $$ > '" + pidFile + "'; exec sleep infinity"}, timeout,
                std::nullopt, {}, ExternalToolTiming{100ms, test::kHangLimit});
        },
        [&](const ToolRunResult&) { return test::pidFileWritten(pidFile); });
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ToolRunError::timedOut());
    const pid_t pid = test::awaitPidFile(pidFile);
    ASSERT_GT(pid, 0);
    // kill with signal 0 only tests whether the process exists; ESRCH means it is gone.
    EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << "process " << pid << " left behind";
}

// Without a grace period after the tool's exit, a child that keeps its output open for good holds
// the run until the time-out.
TEST(ExternalToolTest, ABackgroundChildHoldingStdoutEndsAsTimedOut) {
    test::TempDir dir;
    const std::string childFile = dir / "child";
    PosixProcessRunner runner = test::realProcessRunner();
    const ToolRunResult r = test::runUntilTheTimeoutFindsTheToolReady(
        200ms,
        [&](std::chrono::milliseconds timeout) {
            return runExternalTool(
                runner, kSh, {"-c", "sleep infinity & echo $! > '" + childFile + "'; exit 0"},
                timeout, std::nullopt, {}, ExternalToolTiming{100ms, test::kHangLimit});
        },
        [&](const ToolRunResult&) { return test::pidFileWritten(childFile); });
    // The background sleep is killed when the test leaves, so it does not outlive the test.
    test::KillOnExit child{test::awaitPidFile(childFile)};
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ToolRunError::timedOut());
}

}  // namespace
}  // namespace sorvane
