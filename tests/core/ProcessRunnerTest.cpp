/*
 * Runs real commands through ProcessRunner and checks what each kind of ending yields in a
 * ProcessRunResult. A nonzero exit is an output that holds the status and both streams. Excess
 * output, a failed launch, a stop and a timeout are errors, each with its own kind and
 * description. runShell passes a script to /bin/sh -c with a 10 s default timeout, while the
 * environment test calls env directly.
 */
#include "core/ProcessRunner.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "core/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

const std::string kSh = "/bin/sh";

// Passes std::nullopt as the environment, so the child gets what a call without one gets: the
// inherited variables plus the forced ones.
ProcessRunResult runShell(const std::string& script, std::chrono::duration<double> timeout = 10s,
                          std::stop_token stop = {}) {
    return ProcessRunner::run(kSh, {"-c", script}, timeout, std::nullopt, std::move(stop));
}

// The child chooses the order of its variables, so lines are sorted before comparing; getline
// yields no empty entry after the final newline.
std::vector<std::string> sortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// ok() holds although the shell exits 1, because a tool's failure status is data for the caller,
// not a runner error.
TEST(ProcessRunnerTest, NonZeroExitIsAnOutputNotAnError) {
    ProcessRunResult r = runShell("printf 'no such formula' >&2; exit 1");
    ASSERT_TRUE(r.ok()) << r.error().description();
    EXPECT_EQ(r.output().status, 1);
    EXPECT_EQ(r.output().stdout, "");
    EXPECT_EQ(r.output().stderr, "no such formula");
}

TEST(ProcessRunnerTest, EachStreamHoldsExactlyTheLimit) {
    // The empty suffix writes to standard output and " >&2" to standard error, so the 4194304-byte
    // limit is checked on each stream; one byte more fails the whole run with outputLimitExceeded.
    for (const char* stream : {"", " >&2"}) {
        ProcessRunResult exact = runShell("head -c 4194304 /dev/zero" + std::string(stream));
        ASSERT_TRUE(exact.ok()) << stream;
        EXPECT_EQ(exact.output().stdout.size() + exact.output().stderr.size(), 4'194'304u);

        ProcessRunResult over = runShell("head -c 4194305 /dev/zero" + std::string(stream));
        ASSERT_FALSE(over.ok()) << stream;
        EXPECT_EQ(over.error(), ProcessRunError::outputLimitExceeded());
        EXPECT_EQ(over.error().description(),
                  "Homebrew produced more output than Velvoro could safely retain.");
    }
}

TEST(ProcessRunnerTest, HomebrewOptOutsAreForcedIntoEveryEnvironment) {
    // Optional so that the result outlives the block whose ScopedEnvironment guards restore both
    // variables when it closes.
    std::optional<ProcessRunResult> inheritedRun;
    {
        test::ScopedEnvironment app("SORVANE_RUNNER_TEST", "app");
        test::ScopedEnvironment ask("HOMEBREW_NO_ASK", "0");
        inheritedRun = ProcessRunner::run("/usr/bin/env", {}, 10s);
    }
    const ProcessRunResult& inherited = *inheritedRun;
    ASSERT_TRUE(inherited.ok());
    auto lines = sortedLines(inherited.output().stdout);
    for (const char* expected :
         {"SORVANE_RUNNER_TEST=app", "HOMEBREW_NO_ANALYTICS=1", "HOMEBREW_NO_ENV_HINTS=1",
          "HOMEBREW_NO_ASK=1", "HOMEBREW_NO_COLOR=1"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
    // The inherited value 0 is replaced by the forced one, not listed beside it.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "HOMEBREW_NO_ASK=0"), lines.end());

    // A given environment replaces the inherited one: only ONLY and the four forced variables
    // reach the child, and the forced 1 overrides the supplied 0.
    ProcessRunResult given = ProcessRunner::run(
        "/usr/bin/env", {}, 10s, ProcessEnvironment{{"HOMEBREW_NO_COLOR", "0"}, {"ONLY", "this"}});
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(
        sortedLines(given.output().stdout),
        (std::vector<std::string>{"HOMEBREW_NO_ANALYTICS=1", "HOMEBREW_NO_ASK=1",
                                  "HOMEBREW_NO_COLOR=1", "HOMEBREW_NO_ENV_HINTS=1", "ONLY=this"}));
}

TEST(ProcessRunnerTest, AMissingToolFailsAtOnceWithTheLaunchError) {
    test::TempDir dir;
    // The one-hour timeout shows that the failure comes from the launch itself, with its errno,
    // and is reported without waiting.
    ProcessRunResult r = ProcessRunner::run(dir / "brew", {"--cache"}, 3600s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ProcessRunError::Kind::launchFailed);
    EXPECT_EQ(r.error().launchErrno(), ENOENT);
    EXPECT_EQ(r.error().description(), "No such file or directory");
}

TEST(ProcessRunnerTest, AStoppedTokenNeverStartsTheTool) {
    test::TempDir dir;
    std::stop_source source;
    source.request_stop();
    // If the shell had run, touch would have created "ran"; its absence shows the shell never
    // started.
    ProcessRunResult r = runShell("touch '" + dir / "ran" + "'", 10s, source.get_token());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().isCancellation());
    EXPECT_FALSE(test::exists(dir / "ran"));
}

// A tool that ignores SIGTERM is killed 2 s after its timeout; nothing of it is left.
TEST(ProcessRunnerTest, AToolIgnoringTerminateEndsAsTimedOutAfterTheKill) {
    test::TempDir dir;
    const auto timeout = 300ms;
    auto started = std::chrono::steady_clock::now();
    ProcessRunResult r =
        runShell("trap '' TERM; echo $$ > '" + dir / "pid" + "'; exec sleep 30", timeout);
    // Time spent past the timeout: at least the 2 s grace period and at most 1.5 s beyond it.
    auto afterTimeout = std::chrono::steady_clock::now() - started - timeout;
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ProcessRunError::timedOut());
    EXPECT_EQ(r.error().description(), "Homebrew did not finish before the operation timed out.");
    EXPECT_GE(afterTimeout, 2s);
    EXPECT_LE(afterTimeout, 3500ms);
    pid_t pid = static_cast<pid_t>(std::atol(test::readFile(dir / "pid").c_str()));
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only checks the pid; ESRCH shows that no process with that pid
    // remains.
    EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << "process " << pid << " left behind";
}

TEST(ProcessRunnerTest, ABackgroundChildHoldingStdoutEndsAsTimedOut) {
    test::TempDir dir;
    // The shell exits at once, but the backgrounded sleep keeps its copy of standard output open,
    // so the run still ends as timedOut; afterwards the sleep is killed by its recorded pid.
    ProcessRunResult r = runShell("sleep 30 & echo $! > '" + dir / "child" + "'; exit 0", 200ms);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ProcessRunError::timedOut());
    ::kill(static_cast<pid_t>(std::atol(test::readFile(dir / "child").c_str())), SIGKILL);
}

}  // namespace
}  // namespace sorvane
