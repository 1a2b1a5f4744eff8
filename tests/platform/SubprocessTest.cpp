#include "platform/ProcessRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcesses.h"
#include "support/ProcessEnvironment.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Outcome = ProcessResult::Outcome;

const std::string kSh = "/bin/sh";

ProcessRequest shell(const std::string& script) {
    ProcessRequest request;
    request.executable = kSh;
    request.arguments = {"-c", script};
    return request;
}

ProcessResult run(const ProcessRequest& request) { return test::realProcessRunner().run(request); }

using test::awaitPidFile;
using test::endsWithin;
using test::KillOnExit;

TEST(PosixProcessRunnerTest, CollectsBothStreamsAndTheExitStatus) {
    struct Case {
        const char* script;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"printf out; printf 'bad thing' >&2; exit 3", 3, "out", "bad thing"},
        {"printf out; exit 1", 1, "out", ""},
        {"exit 0", 0, "", ""},
    };
    for (const Case& c : cases) {
        ProcessResult r = run(shell(c.script));
        EXPECT_EQ(r.outcome, Outcome::exited) << c.script;
        EXPECT_EQ(r.exitStatus, c.status) << c.script;
        EXPECT_EQ(r.terminationStatus(), c.status) << c.script;
        EXPECT_EQ(r.standardOutput, c.out) << c.script;
        EXPECT_EQ(r.standardError, c.err) << c.script;
        EXPECT_FALSE(r.standardOutputTruncated || r.standardErrorTruncated) << c.script;
    }
}

TEST(PosixProcessRunnerTest, PassesArgumentsVerbatimWithoutAShellAndStandardInputIsEmpty) {
    ProcessRequest printf;
    printf.executable = "/usr/bin/printf";
    printf.arguments = {"%s|", "a b", "$HOME", "", ";ls"};
    EXPECT_EQ(run(printf).standardOutput, "a b|$HOME||;ls|");

    ProcessRequest cat;
    cat.executable = "/bin/cat";
    ProcessResult r = run(cat);
    EXPECT_TRUE(r.exitedWith(0));
    EXPECT_EQ(r.standardOutput, "");
}

TEST(PosixProcessRunnerTest, ReportsASignalTheToolDidNotGetFromTheRunner) {
    ProcessResult r = run(shell("kill -9 $$"));
    EXPECT_EQ(r.outcome, Outcome::signaled);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(r.terminationStatus(), 128 + SIGKILL);
}

TEST(PosixProcessRunnerTest, TheToolLeadsAProcessGroupOfItsOwn) {
    ProcessResult r = run(shell("echo $$; cut -d' ' -f5 /proc/$$/stat"));
    ASSERT_TRUE(r.exitedWith(0));
    const auto newline = r.standardOutput.find('\n');
    EXPECT_EQ(std::atol(r.standardOutput.substr(0, newline).c_str()),
              std::atol(r.standardOutput.substr(newline + 1).c_str()));
    EXPECT_NE(std::atol(r.standardOutput.c_str()), static_cast<long>(::getpgrp()));
}

TEST(PosixProcessRunnerTest, AnOutputLimitThatStopsIsInclusive) {
    ProcessRequest exact = shell("head -c 1000 /dev/zero");
    exact.outputLimit = 1000;
    ProcessResult fits = run(exact);
    EXPECT_EQ(fits.outcome, Outcome::exited);
    EXPECT_EQ(fits.standardOutput.size(), 1000u);

    ProcessRequest over = shell("head -c 1001 /dev/zero >&2");
    over.outputLimit = 1000;
    ProcessResult stopped = run(over);
    EXPECT_EQ(stopped.outcome, Outcome::outputLimitExceeded);
    EXPECT_EQ(stopped.standardError.size(), 1000u);
}

// A tool that floods both streams runs to its own end: the excess is read and dropped, so it
// never blocks on a full pipe and memory stays at the limit.
TEST(PosixProcessRunnerTest, KeepDrainingDropsTheExcessAndLetsTheToolFinish) {
    ProcessRequest flood = shell(
        "head -c 10485760 /dev/zero; head -c 10485760 /dev/zero >&2; printf done >&2; "
        "exit 4");
    flood.outputLimit = 65536;
    flood.overflow = ProcessRequest::Overflow::keepDraining;
    flood.timeout = test::kHangLimit;  // only a tool that blocks on a full pipe reaches it
    ProcessResult r = run(flood);
    EXPECT_TRUE(r.exitedWith(4));
    EXPECT_EQ(r.standardOutput, std::string(65536, '\0'));
    EXPECT_EQ(r.standardError.size(), 65536u);
    EXPECT_TRUE(r.standardOutputTruncated);
    EXPECT_TRUE(r.standardErrorTruncated);

    ProcessRequest small = shell("printf small");
    small.outputLimit = 65536;
    small.overflow = ProcessRequest::Overflow::keepDraining;
    EXPECT_FALSE(run(small).standardOutputTruncated);
}

TEST(PosixProcessRunnerTest, MissingOrInvalidExecutableFailsToStart) {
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
        {"", {}, EINVAL},
    };
    for (const auto& c : cases) {
        ProcessRequest request;
        request.executable = c.executable;
        request.arguments = c.arguments;
        request.timeout = 10s;
        ProcessResult r = run(request);
        EXPECT_EQ(r.outcome, Outcome::failedToStart) << c.executable;
        EXPECT_EQ(r.launchError, c.error) << c.executable;
        EXPECT_EQ(r.terminationStatus(), -1) << c.executable;
    }
}

// A detached program gets its arguments and environment, runs in a session of its own with its
// output sent away when asked, and is reaped once it ends: no zombie is left. It reports through
// a named pipe, which the test reads to its end: no waiting on the clock.
TEST(PosixProcessRunnerTest, ADetachedLaunchRunsOnItsOwnAndIsReaped) {
    test::TempDir dir;
    const std::string report = dir / "report";
    ASSERT_EQ(::mkfifo(report.c_str(), 0600), 0);
    DetachedLaunch launch;
    launch.executable = kSh;
    launch.arguments = {
        "-c",
        "given=\"$1\"; in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1); "
        "err=$(readlink /proc/$$/fd/2); read -r stat < /proc/$$/stat; "
        "set -- $stat; printf '%s %s %s %s %s %s %s' \"$given\" \"$VARIABLE\" "
        "\"$1\" \"$6\" \"$in\" \"$out\" \"$err\" > \"$0\"",
        report, "one argument"};
    launch.environment = {{"VARIABLE", "value"}, {"PATH", "/usr/bin:/bin"}};
    launch.inheritEnvironment = false;
    launch.discardOutput = true;
    ASSERT_EQ(test::realProcessRunner().launchDetached(launch), 0);

    std::string text;
    {
        std::ifstream in(report);
        std::getline(in, text, '\0');
    }
    std::istringstream fields(text);
    std::string first, second, variable, input, output, error;
    pid_t pid = 0;
    pid_t session = 0;
    fields >> first >> second >> variable >> pid >> session >> input >> output >> error;
    EXPECT_EQ(first + " " + second, "one argument");
    EXPECT_EQ(variable, "value");
    ASSERT_GT(pid, 0) << text;
    EXPECT_EQ(session, pid);
    EXPECT_EQ(input + " " + output + " " + error, "/dev/null /dev/null /dev/null");

    // Gone from the process table, not left there as a zombie.
    const std::string entry = "/proc/" + std::to_string(pid);
    const auto until = std::chrono::steady_clock::now() + test::kHangLimit;
    while (::access(entry.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    EXPECT_NE(::access(entry.c_str(), F_OK), 0) << "the program was not reaped";
}

TEST(PosixProcessRunnerTest, ADetachedLaunchThatCannotStartSaysWhy) {
    test::TempDir dir;
    test::writeFile(dir / "not-executable", "#!/bin/sh\nexit 0\n");
    const std::pair<DetachedLaunch, int> cases[] = {
        {DetachedLaunch{dir / "missing", {}, {}, true}, ENOENT},
        {DetachedLaunch{dir / "not-executable", {}, {}, true}, EACCES},
        {DetachedLaunch{"/bin/echo", {std::string("a\0b", 3)}, {}, true}, EINVAL},
        {DetachedLaunch{"", {}, {}, true}, EINVAL},
    };
    for (const auto& [launch, error] : cases) {
        EXPECT_EQ(test::realProcessRunner().launchDetached(launch), error) << launch.executable;
    }
}

TEST(PosixProcessRunnerTest, EnvironmentIsInheritedOrReplacedWithOverridesOnTop) {
    ::setenv("SORVANE_SUBPROCESS_TEST", "inherited", 1);
    ProcessRequest request;
    request.executable = "/usr/bin/env";
    request.environment = {{"SORVANE_SUBPROCESS_TEST", "override"}, {"EXTRA", "1"}, {"A=B", "x"}};
    ProcessResult inherited = run(request);
    EXPECT_NE(inherited.standardOutput.find("SORVANE_SUBPROCESS_TEST=override\n"),
              std::string::npos);
    EXPECT_EQ(inherited.standardOutput.find("=inherited"), std::string::npos);
    EXPECT_NE(inherited.standardOutput.find("PATH="), std::string::npos);

    request.inheritEnvironment = false;
    ProcessResult only = run(request);
    EXPECT_EQ(only.standardOutput, "SORVANE_SUBPROCESS_TEST=override\nEXTRA=1\n");
    ::unsetenv("SORVANE_SUBPROCESS_TEST");
}

TEST(PosixProcessRunnerTest, AStopBeforeTheCallNeverStartsTheTool) {
    test::TempDir dir;
    std::stop_source source;
    source.request_stop();
    ProcessRequest request = shell("touch '" + dir / "started" + "'");
    request.stop = source.get_token();
    EXPECT_EQ(run(request).outcome, Outcome::cancelled);
    EXPECT_FALSE(test::exists(dir / "started"));
}

// Cancelling reaches the whole group: the tool and the child it left running are both gone when
// the run returns. Neither would ever end by itself, so the run's return shows it did not wait.
TEST(PosixProcessRunnerTest, AStopDuringTheRunEndsTheToolsGroup) {
    test::TempDir dir;
    std::stop_source source;
    ProcessRequest request = shell("sleep infinity & echo $! > '" + dir / "child" +
                                   "'; echo $$ > '" + dir / "pid" + "'; wait");
    request.stop = source.get_token();
    request.killAfter = 200ms;
    request.finishAfter = test::kHangLimit;
    auto pending = std::async(std::launch::async, [&] { return run(request); });
    const pid_t pid = awaitPidFile(dir / "pid");
    KillOnExit child{awaitPidFile(dir / "child")};
    source.request_stop();
    ProcessResult r = pending.get();
    EXPECT_EQ(r.outcome, Outcome::cancelled);
    EXPECT_EQ(r.signal, SIGTERM);
    EXPECT_TRUE(endsWithin(pid, 0ms));
    EXPECT_TRUE(endsWithin(child.pid, test::kHangLimit));  // it got the same SIGTERM
}

// A tool that ignores SIGTERM is killed after killAfter; its pid is gone (reaped) afterwards.
TEST(PosixProcessRunnerTest, TimeoutKillsAToolThatIgnoresTerminate) {
    test::TempDir dir;
    const std::string pidFile = dir / "pid";
    ProcessRequest request =
        shell("trap '' TERM; echo $$ > '" + pidFile + "'; exec sleep infinity");
    request.killAfter = 200ms;
    request.finishAfter = test::kHangLimit;
    const ProcessResult r = test::runUntilTheTimeoutFindsTheToolReady(
        300ms,
        [&](std::chrono::milliseconds timeout) {
            request.timeout = timeout;
            return run(request);
        },
        [&](const ProcessResult&) { return test::pidFileWritten(pidFile); });
    EXPECT_EQ(r.outcome, Outcome::timedOut);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(r.exitStatus, -1);
    EXPECT_TRUE(endsWithin(awaitPidFile(pidFile), 0ms));
}

// The tool exits but its child keeps both streams open for good. With a grace period the run
// ends after the tool, as the tool's own exit, with what it printed; without one, the timeout
// ends the run and the child, being in the tool's group, is asked to stop.
TEST(PosixProcessRunnerTest, ADescendantHoldingThePipesNeverHoldsTheCaller) {
    test::TempDir dir;
    const std::string script =
        "sleep infinity & echo $! > '" + dir / "child" + "'; printf before; exit 0";
    ProcessRequest graced = shell(script);
    graced.pipeGraceAfterExit = 200ms;
    ProcessResult r = run(graced);
    KillOnExit leftover{awaitPidFile(dir / "child")};
    EXPECT_TRUE(r.exitedWith(0));
    EXPECT_EQ(r.standardOutput, "before");
    EXPECT_FALSE(endsWithin(leftover.pid, 0ms));  // left alone: only its pipes were let go

    ProcessRequest timed = shell(script);
    timed.killAfter = 200ms;
    timed.finishAfter = test::kHangLimit;
    // Only a run whose tool had started its child and ended before the time-out shows this.
    r = test::runUntilTheTimeoutFindsTheToolReady(
        300ms,
        [&](std::chrono::milliseconds timeout) {
            timed.timeout = timeout;
            return run(timed);
        },
        [](const ProcessResult& result) { return result.exitStatus == 0; });
    EXPECT_EQ(r.outcome, Outcome::timedOut);
    EXPECT_EQ(r.exitStatus, 0);
    KillOnExit stopped{awaitPidFile(dir / "child")};
    EXPECT_TRUE(endsWithin(stopped.pid, test::kHangLimit));
}

// A descendant that left the group cannot be signalled; the run is abandoned at finishAfter.
TEST(PosixProcessRunnerTest, FinishAfterAbandonsPipesHeldOutsideTheGroup) {
    test::TempDir dir;
    // The stop comes only once the escaped child has left the group, however slow the machine:
    // a stop before that would end the child with the group and prove nothing.
    ProcessRequest request = shell("setsid sh -c 'echo $$ > \"$0\"; exec sleep infinity' '" +
                                   dir / "escaped" + "' & exec sleep infinity");
    std::stop_source source;
    request.stop = source.get_token();
    request.killAfter = 100ms;
    request.finishAfter = 500ms;
    auto pending = std::async(std::launch::async, [&] { return run(request); });
    KillOnExit escaped{awaitPidFile(dir / "escaped")};
    source.request_stop();
    const ProcessResult r = pending.get();
    EXPECT_EQ(r.outcome, Outcome::cancelled);
    EXPECT_FALSE(endsWithin(escaped.pid, 0ms));  // it still holds the pipes; the run let go
}

TEST(PosixProcessRunnerTest, ConcurrentRunsDoNotHoldEachOthersPipes) {
    std::stop_source longStop;
    ProcessRequest longRequest = shell("exec sleep infinity");
    longRequest.stop = longStop.get_token();
    auto longRun = std::async(std::launch::async, [&] { return run(longRequest); });
    for (int i = 0; i < 20; ++i) {
        ProcessRequest echo;
        echo.executable = "/bin/echo";
        echo.arguments = {std::to_string(i)};
        ProcessResult r = run(echo);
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
