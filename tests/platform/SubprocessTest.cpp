#include "platform/Subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Outcome = SubprocessResult::Outcome;

const std::string kSh = "/bin/sh";

SubprocessResult runShell(const std::string& script, SubprocessOptions options = {}) {
    return runSubprocess(kSh, {"-c", script}, options);
}

// True while `pid` names a process or an unreaped zombie of ours.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

pid_t readPid(const std::string& path) {
    return static_cast<pid_t>(std::atol(test::readFile(path).c_str()));
}

TEST(SubprocessTest, CollectsBothStreamsAndTheExitStatus) {
    SubprocessResult r = runShell("printf out; printf 'bad thing' >&2; exit 3");
    EXPECT_EQ(r.outcome, Outcome::exited);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(r.standardOutput, "out");
    EXPECT_EQ(r.standardError, "bad thing");
}

TEST(SubprocessTest, PassesArgumentsVerbatimWithoutAShell) {
    SubprocessResult r = runSubprocess("/usr/bin/printf", {"%s|", "a b", "$HOME", "", ";ls"});
    EXPECT_EQ(r.outcome, Outcome::exited);
    EXPECT_EQ(r.standardOutput, "a b|$HOME||;ls|");
}

TEST(SubprocessTest, StandardInputIsEmpty) {
    SubprocessResult r = runSubprocess("/bin/cat", {});
    EXPECT_EQ(r.outcome, Outcome::exited);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.standardOutput, "");
}

TEST(SubprocessTest, ReportsASignalTheToolDidNotGetFromUs) {
    SubprocessResult r = runShell("kill -9 $$");
    EXPECT_EQ(r.outcome, Outcome::signaled);
    EXPECT_EQ(r.signal, SIGKILL);
}

TEST(SubprocessTest, OutputLimitIsInclusive) {
    SubprocessOptions options;
    options.outputLimit = 1000;
    SubprocessResult exact = runShell("head -c 1000 /dev/zero", options);
    EXPECT_EQ(exact.outcome, Outcome::exited);
    EXPECT_EQ(exact.standardOutput.size(), 1000u);

    SubprocessResult over = runShell("head -c 1001 /dev/zero >&2", options);
    EXPECT_EQ(over.outcome, Outcome::outputLimitExceeded);
    EXPECT_EQ(over.standardError.size(), 1000u);
}

TEST(SubprocessTest, MissingOrInvalidExecutableFailsToStart) {
    test::TempDir dir;
    test::writeFile(dir / "not-executable", "#!/bin/sh\nexit 0\n");
    struct Case {
        std::string executable;
        std::vector<std::string> arguments;
        int error;
    } cases[] = {
        {dir / "missing", {}, ENOENT},
        {dir / "not-executable", {}, EACCES},
        {"/bin/echo", {std::string("a\0b", 3)}, EINVAL},
    };
    for (const auto& c : cases) {
        SubprocessOptions options;
        options.timeout = 10s;
        SubprocessResult r = runSubprocess(c.executable, c.arguments, options);
        EXPECT_EQ(r.outcome, Outcome::failedToStart) << c.executable;
        EXPECT_EQ(r.launchError, c.error) << c.executable;
    }
}

TEST(SubprocessTest, EnvironmentIsInheritedOrReplacedWithOverridesOnTop) {
    ::setenv("SORVANE_SUBPROCESS_TEST", "inherited", 1);
    SubprocessOptions options;
    options.environment = {{"SORVANE_SUBPROCESS_TEST", "override"}, {"EXTRA", "1"}};
    SubprocessResult inherited = runSubprocess("/usr/bin/env", {}, options);
    EXPECT_NE(inherited.standardOutput.find("SORVANE_SUBPROCESS_TEST=override\n"),
              std::string::npos);
    EXPECT_EQ(inherited.standardOutput.find("=inherited"), std::string::npos);
    EXPECT_NE(inherited.standardOutput.find("PATH="), std::string::npos);

    options.inheritEnvironment = false;
    SubprocessResult only = runSubprocess("/usr/bin/env", {}, options);
    EXPECT_EQ(only.standardOutput, "SORVANE_SUBPROCESS_TEST=override\nEXTRA=1\n");
    ::unsetenv("SORVANE_SUBPROCESS_TEST");
}

TEST(SubprocessTest, AStopBeforeTheCallNeverStartsTheTool) {
    test::TempDir dir;
    std::stop_source source;
    source.request_stop();
    SubprocessOptions options;
    options.stop = source.get_token();
    SubprocessResult r = runShell("touch '" + dir / "started" + "'", options);
    EXPECT_EQ(r.outcome, Outcome::cancelled);
    EXPECT_FALSE(test::exists(dir / "started"));
}

TEST(SubprocessTest, AStopDuringTheRunEndsTheToolAndReapsIt) {
    test::TempDir dir;
    std::stop_source source;
    SubprocessOptions options;
    options.stop = source.get_token();
    auto pending = std::async(std::launch::async, [&] {
        return runShell("echo $$ > '" + dir / "pid" + "'; exec sleep 30", options);
    });
    while (test::readFile(dir / "pid").empty()) std::this_thread::yield();
    source.request_stop();
    SubprocessResult r = pending.get();
    EXPECT_EQ(r.outcome, Outcome::cancelled);
    pid_t pid = readPid(dir / "pid");
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(processExists(pid));
}

// A tool that ignores SIGTERM is killed after killAfter; its pid is gone (reaped) afterwards.
TEST(SubprocessTest, TimeoutKillsAToolThatIgnoresTerminate) {
    test::TempDir dir;
    SubprocessOptions options;
    options.timeout = 300ms;
    options.killAfter = 200ms;
    options.forceFinishAfter = 5s;
    // The pid is written before the timeout can fire, so a slow start cannot fake a kill.
    SubprocessResult r =
        runShell("trap '' TERM; echo $$ > '" + dir / "pid" + "'; exec sleep 30", options);
    EXPECT_EQ(r.outcome, Outcome::timedOut);
    pid_t pid = readPid(dir / "pid");
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(processExists(pid));
}

// The tool exits at once but its child keeps stdout open: the run ends at the timeout instead of
// waiting for the child.
TEST(SubprocessTest, ADescendantHoldingThePipeEndsAsTimedOut) {
    test::TempDir dir;
    SubprocessOptions options;
    options.timeout = 200ms;
    SubprocessResult r = runShell("sleep 30 & echo $! > '" + dir / "child" + "'; exit 0", options);
    EXPECT_EQ(r.outcome, Outcome::timedOut);
    ::kill(readPid(dir / "child"), SIGKILL);
}

TEST(SubprocessTest, ConcurrentRunsDoNotHoldEachOthersPipes) {
    std::stop_source longStop;
    SubprocessOptions longOptions;
    longOptions.stop = longStop.get_token();
    auto longRun =
        std::async(std::launch::async, [&] { return runShell("exec sleep 30", longOptions); });
    for (int i = 0; i < 20; ++i) {
        SubprocessResult r = runSubprocess("/bin/echo", {std::to_string(i)});
        ASSERT_EQ(r.outcome, Outcome::exited);
        ASSERT_EQ(r.standardOutput, std::to_string(i) + "\n");
    }
    // The short runs finished while the long one was still going.
    EXPECT_EQ(longRun.wait_for(0s), std::future_status::timeout);
    longStop.request_stop();
    EXPECT_EQ(longRun.get().outcome, Outcome::cancelled);
}

}  // namespace
}  // namespace sorvane
