#include "core/ExternalTool.h"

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

ToolRunResult runShell(const std::string& script, std::chrono::duration<double> timeout = 10s,
                          std::stop_token stop = {}) {
    return runExternalTool(externalToolRunner(), kSh, {"-c", script}, timeout, std::nullopt, std::move(stop));
}

std::vector<std::string> sortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(ExternalToolTest, NonZeroExitIsAnOutputNotAnError) {
    ToolRunResult r = runShell("printf 'no such formula' >&2; exit 1");
    ASSERT_TRUE(r.ok()) << r.error().description();
    EXPECT_EQ(r.output().status, 1);
    EXPECT_EQ(r.output().standardOutput, "");
    EXPECT_EQ(r.output().standardError, "no such formula");
}

TEST(ExternalToolTest, EachStreamHoldsExactlyTheLimit) {
    for (const char* stream : {"", " >&2"}) {
        ToolRunResult exact = runShell("head -c 4194304 /dev/zero" + std::string(stream));
        ASSERT_TRUE(exact.ok()) << stream;
        EXPECT_EQ(exact.output().standardOutput.size() + exact.output().standardError.size(), 4'194'304u);

        ToolRunResult over = runShell("head -c 4194305 /dev/zero" + std::string(stream));
        ASSERT_FALSE(over.ok()) << stream;
        EXPECT_EQ(over.error(), ToolRunError::outputLimitExceeded());
        EXPECT_EQ(over.error().description(),
                  "Homebrew produced more output than Velvoro could safely retain.");
    }
}

TEST(ExternalToolTest, HomebrewOptOutsAreForcedIntoEveryEnvironment) {
    std::optional<ToolRunResult> inheritedRun;
    {
        test::ScopedEnvironment app("SORVANE_RUNNER_TEST", "app");
        test::ScopedEnvironment ask("HOMEBREW_NO_ASK", "0");
        inheritedRun = runExternalTool(externalToolRunner(), "/usr/bin/env", {}, 10s);
    }
    const ToolRunResult& inherited = *inheritedRun;
    ASSERT_TRUE(inherited.ok());
    auto lines = sortedLines(inherited.output().standardOutput);
    for (const char* expected :
         {"SORVANE_RUNNER_TEST=app", "HOMEBREW_NO_ANALYTICS=1", "HOMEBREW_NO_ENV_HINTS=1",
          "HOMEBREW_NO_ASK=1", "HOMEBREW_NO_COLOR=1"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "HOMEBREW_NO_ASK=0"), lines.end());

    ToolRunResult given = runExternalTool(externalToolRunner(), 
        "/usr/bin/env", {}, 10s, ProcessEnvironment{{"HOMEBREW_NO_COLOR", "0"}, {"ONLY", "this"}});
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(
        sortedLines(given.output().standardOutput),
        (std::vector<std::string>{"HOMEBREW_NO_ANALYTICS=1", "HOMEBREW_NO_ASK=1",
                                  "HOMEBREW_NO_COLOR=1", "HOMEBREW_NO_ENV_HINTS=1", "ONLY=this"}));
}

TEST(ExternalToolTest, AMissingToolFailsAtOnceWithTheLaunchError) {
    test::TempDir dir;
    ToolRunResult r = runExternalTool(externalToolRunner(), dir / "brew", {"--cache"}, 3600s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ToolRunError::Kind::launchFailed);
    EXPECT_EQ(r.error().launchErrno(), ENOENT);
    EXPECT_EQ(r.error().description(), "No such file or directory");
}

TEST(ExternalToolTest, AStoppedTokenNeverStartsTheTool) {
    test::TempDir dir;
    std::stop_source source;
    source.request_stop();
    ToolRunResult r = runShell("touch '" + dir / "ran" + "'", 10s, source.get_token());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().isCancellation());
    EXPECT_FALSE(test::exists(dir / "ran"));
}

// A tool that ignores SIGTERM is killed 2 s after its timeout; nothing of it is left.
TEST(ExternalToolTest, AToolIgnoringTerminateEndsAsTimedOutAfterTheKill) {
    test::TempDir dir;
    const auto timeout = 300ms;
    auto started = std::chrono::steady_clock::now();
    ToolRunResult r =
        runShell("trap '' TERM; echo $$ > '" + dir / "pid" + "'; exec sleep 30", timeout);
    auto afterTimeout = std::chrono::steady_clock::now() - started - timeout;
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ToolRunError::timedOut());
    EXPECT_EQ(r.error().description(), "Homebrew did not finish before the operation timed out.");
    EXPECT_GE(afterTimeout, 2s);
    EXPECT_LE(afterTimeout, 3500ms);
    pid_t pid = static_cast<pid_t>(std::atol(test::readFile(dir / "pid").c_str()));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << "process " << pid << " left behind";
}

TEST(ExternalToolTest, ABackgroundChildHoldingStdoutEndsAsTimedOut) {
    test::TempDir dir;
    ToolRunResult r = runShell("sleep 30 & echo $! > '" + dir / "child" + "'; exit 0", 200ms);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), ToolRunError::timedOut());
    ::kill(static_cast<pid_t>(std::atol(test::readFile(dir / "child").c_str())), SIGKILL);
}

}  // namespace
}  // namespace sorvane
