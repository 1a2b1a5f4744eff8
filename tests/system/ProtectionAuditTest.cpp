/*
 * Tests the audit that runs four system tools and reads two XProtect bundles, turning each into a
 * finding with a status, a detail and maybe a version. makeFinding maps one command result to a
 * status and detail; inspectXProtect reads versions from the bundles' Info.plists. runAudit
 * gathers five findings in the fixed check order and dates the snapshot after the last one is in.
 * The ProtectionRunTest fixture runs the gatekeeper command against a fake script with the real
 * runner to cover exit codes, stream decoding and trimming, kills after a timeout, output caps,
 * leftover children and cancellation.
 */
#include "system/ProtectionAudit.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <future>
#include <thread>

#include "support/ChildProcesses.h"
#include "support/FixtureBundle.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Check = ProtectionCheck;
using Status = ProtectionStatus;

// Expected detail for any run that did not finish cleanly: a non-zero exit, a cancellation or a
// launch error.
const char* const kCouldNotRead = "Velvoro could not read this setting.";
const char* const kTimedOut = "The check timed out.";
const char* const kUnrecognized = "The system returned an unrecognized status.";

// Builds a finished run; timedOut, cancelled and launchError stay at their defaults.
ProtectionCommandResult exited(int32_t code, std::string out, std::string err = {}) {
    ProtectionCommandResult result;
    result.exitCode = code;
    result.standardOutput = std::move(out);
    result.standardError = std::move(err);
    return result;
}

TEST(ProtectionFindingTest, PhrasesDecideOnlyAfterACleanRun) {
    // Exit 0 with a matching phrase, yet a timed-out run must still report the timeout.
    ProtectionCommandResult timedOutWithStatus = exited(0, "Assessments enabled");
    timedOutWithStatus.timedOut = true;
    // A run killed after its timeout, with a non-zero code, reports the timeout rather than a
    // failed read.
    ProtectionCommandResult timedOutKilled = exited(9, "");
    timedOutKilled.timedOut = true;
    // No exit code at all, only the timeout flag.
    ProtectionCommandResult neverEnded;
    neverEnded.timedOut = true;
    ProtectionCommandResult cancelled = exited(0, "assessments enabled");
    cancelled.cancelled = true;
    ProtectionCommandResult notStarted;
    notStarted.launchError = "No such file or directory";
    // A launch error makes the run unreadable even though an exit code and a phrase are present.
    ProtectionCommandResult startedWithLaunchError = exited(0, "assessments enabled");
    startedWithLaunchError.launchError = "odd";

    const struct {
        Check check;
        ProtectionCommandResult result;
        Status status;
        std::string detail;
    } cases[] = {
        {Check::gatekeeper, exited(0, "assessments enabled"), Status::enabled,
         "App downloads are checked before opening."},
        {Check::gatekeeper, exited(0, "assessments disabled"), Status::disabled,
         "Downloaded apps are not being assessed by Gatekeeper."},
        {Check::fileVault, exited(0, "FileVault is On."), Status::enabled,
         "The startup disk is encrypted with FileVault."},
        {Check::fileVault, exited(0, "", "FILEVAULT IS OFF."), Status::disabled,
         "The startup disk is not encrypted with FileVault."},
        {Check::fileVault, exited(0, "Encryption in progress"), Status::unknown, kUnrecognized},
        {Check::firewall, exited(0, "Firewall is enabled. (State = 1)"), Status::enabled,
         "Incoming network connections are filtered."},
        {Check::firewall, exited(0, "state = 1"), Status::enabled,
         "Incoming network connections are filtered."},
        {Check::firewall, exited(0, "Firewall is disabled. (State = 0)"), Status::disabled,
         "The macOS application firewall is turned off."},
        {Check::firewall, exited(0, "state = 0"), Status::disabled,
         "The macOS application firewall is turned off."},
        {Check::firewall, exited(0, "Firewall is blocking all (State = 2)"), Status::unknown,
         kUnrecognized},
        {Check::systemIntegrityProtection,
         exited(0, "System Integrity Protection status: enabled."), Status::enabled,
         "Protected system locations and processes are restricted."},
        {Check::systemIntegrityProtection,
         exited(0, "System Integrity Protection status: disabled."), Status::disabled,
         "System Integrity Protection is turned off."},
        {Check::systemIntegrityProtection, exited(0, "System Integrity Protection status: unknown"),
         Status::unknown, kUnrecognized},
        // A phrase of another check does not count.
        {Check::gatekeeper, exited(0, "filevault is on"), Status::unknown, kUnrecognized},
        {Check::xProtect, exited(0, "assessments enabled"), Status::unknown, kUnrecognized},
        {Check::gatekeeper, exited(1, "assessments enabled"), Status::unknown, kCouldNotRead},
        {Check::gatekeeper, timedOutWithStatus, Status::unknown, kTimedOut},
        {Check::gatekeeper, timedOutKilled, Status::unknown, kTimedOut},
        {Check::gatekeeper, neverEnded, Status::unknown, kTimedOut},
        {Check::gatekeeper, cancelled, Status::unknown, kCouldNotRead},
        {Check::gatekeeper, notStarted, Status::unknown, kCouldNotRead},
        {Check::gatekeeper, startedWithLaunchError, Status::unknown, kCouldNotRead},
    };
    for (const auto& c : cases) {
        // Phrases match regardless of case and in standard error too (the FileVault off case is
        // upper case in standard error); a timeout is reported before the exit code is looked at,
        // and no finding here carries a version.
        ProtectionFinding finding = ProtectionAudit::makeFinding(c.check, c.result);
        EXPECT_EQ(finding, (ProtectionFinding{c.check, c.status, c.detail, std::nullopt}))
            << rawValue(c.check) << ": " << c.result.standardOutput;
    }
}

TEST(ProtectionFindingTest, XProtectVersionsFromTheTwoBundles) {
    test::TempDir dir;
    // Writes an Info.plist with the given keys into the named bundle and returns the bundle's
    // path.
    auto bundle = [&](const std::string& name, PlistDict info) {
        test::writeInfoPlist(dir / name, PlistValue(std::move(info)));
        return dir / name;
    };
    const std::string engine = bundle("engine.app", {{"CFBundleShortVersionString", "151"}});
    // The version shown is 5296 from CFBundleVersion, not the number 5 stored under
    // CFBundleShortVersionString.
    const std::string definitions = bundle(
        "definitions.bundle", {{"CFBundleShortVersionString", 5}, {"CFBundleVersion", "5296"}});
    // A bundle with no version keys, which yields no definitions version.
    const std::string unversioned = bundle("none.bundle", {{"CFBundleName", "X"}});
    // Never written, so nothing can be read from it.
    const std::string missing = dir / "missing.bundle";

    const struct {
        std::string app;
        std::string bundle;
        Status status;
        std::optional<std::string> version;
    } cases[] = {
        {engine, definitions, Status::enabled, "engine 151, definitions 5296"},
        {missing, definitions, Status::enabled, "definitions 5296"},
        {engine, unversioned, Status::enabled, "engine 151"},
        {missing, unversioned, Status::unknown, std::nullopt},
    };
    // XProtect counts as enabled when either version is found, and unknown only when neither is.
    for (const auto& c : cases) {
        InspectorTools tools;
        tools.xprotectApp = c.app;
        tools.xprotectBundle = c.bundle;
        ProtectionFinding finding = ProtectionAudit::inspectXProtect(tools);
        EXPECT_EQ(finding.check, Check::xProtect);
        EXPECT_EQ(finding.status, c.status) << c.app << " " << c.bundle;
        EXPECT_EQ(finding.version, c.version) << c.app << " " << c.bundle;
        EXPECT_EQ(finding.detail,
                  c.version ? "Apple's built-in malware protection is installed. Update recency "
                              "is managed by macOS."
                            : "Velvoro could not confirm the local XProtect installation.");
    }
}

// The findings keep the order of the checks whatever order they finish in: here the first check
// finishes last, and the snapshot is dated once all five are in.
TEST(ProtectionAuditTest, FindingsKeepTheirOrderAndTheSnapshotIsDatedAtTheEnd) {
    test::TestSystem system;
    InspectorTools& tools = system.paths.inspectors;
    tools.xprotectApp = system.root() + "/XProtect.app";
    // The bundle is absent, so the version names only the engine.
    tools.xprotectBundle = system.root() + "/missing.bundle";
    test::writeInfoPlist(tools.xprotectApp,
                         PlistValue(PlistDict{{"CFBundleShortVersionString", "1"}}));
    // spctl waits until the other three have finished, which only works if the checks run at the
    // same time; it then finishes last.
    std::promise<void> othersDone;
    std::shared_future<void> othersDoneSignal = othersDone.get_future().share();
    std::atomic<int> finished{0};
    const Date start = system.clock.now();
    system.processes.on(tools.spctl, [&](const ProcessRequest&) {
        othersDoneSignal.wait();
        // The clock moves 5s just before the last check ends, so a snapshot dated at the end reads
        // start + 5s.
        system.clock.advance(5s);
        return test::ScriptedProcessRunner::exited(0, "assessments enabled");
    });
    // The other three exit with status 1, so each gives the could-not-read detail.
    for (const std::string& tool : {tools.fdesetup, tools.socketfilterfw, tools.csrutil}) {
        system.processes.on(tool, [&](const ProcessRequest&) {
            // The three run on different threads, so the count is atomic and only the third to
            // finish sets the promise.
            if (++finished == 3) othersDone.set_value();
            return test::ScriptedProcessRunner::exited(1);
        });
    }
    const ProtectionAudit audit(system.context());
    ProtectionSnapshot snapshot = audit.runAudit();
    std::vector<Check> checks;
    for (const auto& finding : snapshot.findings) checks.push_back(finding.check);
    // Findings follow allProtectionChecks, not the order they finished in.
    EXPECT_EQ(checks,
              std::vector<Check>(allProtectionChecks().begin(), allProtectionChecks().end()));
    EXPECT_EQ(snapshot.findings[0].status, Status::enabled);
    EXPECT_EQ(snapshot.findings[1].detail, kCouldNotRead);
    // The fifth finding is XProtect, with the version read from the one present bundle.
    EXPECT_EQ(snapshot.findings[4].version, "engine 1");
    EXPECT_EQ(snapshot.checkedAt, start + 5s);
}

TEST(ProtectionAuditTest, TheFourToolsAndTheirLimits) {
    test::TestSystem system;
    // Default paths with the scripted runner, which records the commands without running anything.
    ProtectionAudit(system.context()).runAudit();
    std::vector<std::string> lines = system.processes.commandLines();
    // Sorted because the checks start concurrently in no fixed order.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "/usr/bin/csrutil status",
                         "/usr/bin/fdesetup status",
                         "/usr/libexec/ApplicationFirewall/socketfilterfw --getglobalstate",
                         "/usr/sbin/spctl --status",
                     }));
    // Every command gets the same limits: a 4s timeout, a 64 KiB cap per stream that keeps
    // draining past the cap, and 250ms between terminate and kill.
    for (const ProcessRequest& request : system.processes.requests()) {
        EXPECT_EQ(request.timeout, 4000ms);
        EXPECT_EQ(request.outputLimit, 65536u);
        EXPECT_EQ(request.overflow, ProcessRequest::Overflow::keepDraining);
        EXPECT_EQ(request.killAfter, 250ms);
    }
}

// On this system none of the tools or bundles exist: four findings that could not be read and
// an unconfirmed XProtect, with the real runner.
TEST(ProtectionAuditTest, WithoutTheToolsEveryFindingIsUnknown) {
    test::TestSystem system;
    // The real runner at default paths inside the test system, where none of the tools exist.
    ProtectionSnapshot snapshot = ProtectionAudit(system.contextWithRealProcesses()).runAudit();
    ASSERT_EQ(snapshot.findings.size(), 5u);
    // The first four findings come from the commands; the fifth is XProtect.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(snapshot.findings[i].status, Status::unknown);
        EXPECT_EQ(snapshot.findings[i].detail, kCouldNotRead);
    }
    EXPECT_EQ(snapshot.findings[4],
              (ProtectionFinding{Check::xProtect, Status::unknown,
                                 "Velvoro could not confirm the local XProtect installation.",
                                 std::nullopt}));
}

// One command's run against fake tools at the injected paths, with the real runner.
class ProtectionRunTest : public ::testing::Test {
protected:
    // The gatekeeper command's tool path now points into the test's root, where writeTool puts the
    // script.
    ProtectionRunTest() { system.paths.inspectors.spctl = system.root() + "/spctl"; }
    void writeTool(const std::string& script) {
        test::writeExecutable(system.paths.inspectors.spctl, "#!/bin/sh\n" + script);
    }
    ProtectionCommandResult run(std::chrono::milliseconds timeout = test::kHangLimit,
                                std::stop_token stop = {}) {
        // A static run of one command, outside a full audit.
        return ProtectionAudit::run(system.contextWithRealProcesses(),
                                    ProtectionCommand::gatekeeper, timeout, std::move(stop));
    }
    std::string pidFile() const { return system.root() + "/pid"; }

    test::TestSystem system;
};

TEST_F(ProtectionRunTest, ExitStatusAndTrimmedDecodedStreams) {
    // Standard output loses its leading spaces; the \377 byte in standard error is decoded to the
    // replacement character, and the trailing space and newline are trimmed.
    writeTool("printf '  assessments enabled\\n'; printf 'bad \\377 byte \\n' >&2; exit 0\n");
    ProtectionCommandResult ok = run();
    EXPECT_EQ(ok, exited(0, "assessments enabled", "bad \xEF\xBF\xBD byte"));
    // The trimmed output still matches the gatekeeper phrase.
    EXPECT_EQ(ProtectionAudit::makeFinding(Check::gatekeeper, ok).status, Status::enabled);

    writeTool("exit 1\n");
    EXPECT_EQ(run(), exited(1, ""));

    // With the script gone the run never starts: no exit code, and the error text is recorded.
    std::remove(system.paths.inspectors.spctl.c_str());
    ProtectionCommandResult missing = run();
    EXPECT_EQ(missing.exitCode, std::nullopt);
    EXPECT_EQ(missing.launchError, "No such file or directory");
}

TEST_F(ProtectionRunTest, AToolThatIgnoresTerminateIsKilledAfterTheTimeout) {
    // The script ignores SIGTERM, so only the kill after killAfter can end it.
    writeTool("trap '' TERM\necho $$ > '" + pidFile() + "'\nexec sleep infinity\n");
    const ProtectionCommandResult result = test::runUntilTheTimeoutFindsTheToolReady(
        300ms, [&](std::chrono::milliseconds timeout) { return run(timeout); },
        [&](const ProtectionCommandResult&) { return test::pidFileWritten(pidFile()); });
    EXPECT_TRUE(result.timedOut);
    // A run ended by a signal reports that signal's number as its exit code.
    EXPECT_EQ(result.exitCode, SIGKILL);
    EXPECT_TRUE(test::endsWithin(test::awaitPidFile(pidFile()), 0ms));
    EXPECT_EQ(ProtectionAudit::makeFinding(Check::gatekeeper, result).detail, kTimedOut);
}

TEST_F(ProtectionRunTest, AFloodIsCutAtTheLimitWithoutStoppingTheTool) {
    // Writes 10 MiB of x's to standard output and 10 MiB of NUL bytes to standard error.
    writeTool("head -c 10485760 /dev/zero | tr '\\0' x\nhead -c 10485760 /dev/zero >&2\nexit 0\n");
    ProtectionCommandResult result = run();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.timedOut);
    // Each stream is cut at 65536 bytes, yet the tool runs to a normal exit rather than being
    // stopped by the flood.
    EXPECT_EQ(result.standardOutput, std::string(65536, 'x'));
    // NUL bytes survive in the kept standard error.
    EXPECT_EQ(result.standardError, std::string(65536, '\0'));
}

// The child never ends by itself: the run's return shows it was not waited for.
TEST_F(ProtectionRunTest, AChildHoldingTheOutputDoesNotHoldTheRun) {
    // The background sleep keeps the tool's output open after the tool exits.
    writeTool("sleep infinity &\necho $! > '" + pidFile() + "'\necho Assessments Enabled\n");
    ProtectionCommandResult result = run();
    test::KillOnExit leftover{test::awaitPidFile(pidFile())};
    // The run returns the tool's own exit and output, with its case kept, while the child still
    // runs.
    EXPECT_EQ(result, exited(0, "Assessments Enabled"));
    EXPECT_FALSE(test::endsWithin(leftover.pid, 0ms));
}

TEST_F(ProtectionRunTest, CancellationStopsTheToolOrNeverStartsIt) {
    writeTool("echo $$ > '" + pidFile() + "'\nexec sleep infinity\n");
    std::stop_source stop;
    auto pending =
        std::async(std::launch::async, [&] { return run(test::kHangLimit, stop.get_token()); });
    // Waits for the tool to be running so the stop interrupts a live run.
    const pid_t pid = test::awaitPidFile(pidFile());
    stop.request_stop();
    ProtectionCommandResult result = pending.get();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.timedOut);
    // The stop ended the tool with SIGTERM, and the run is marked cancelled, not timed out.
    EXPECT_EQ(result.exitCode, SIGTERM);
    EXPECT_TRUE(test::endsWithin(pid, 0ms));

    // The token is already stopped, so the next run must not start the tool at all.
    const std::string marker = system.root() + "/ran";
    writeTool("touch '" + marker + "'\n");
    ProtectionCommandResult never = run(test::kHangLimit, stop.get_token());
    EXPECT_TRUE(never.cancelled);
    // No exit code, because no process was started.
    EXPECT_EQ(never.exitCode, std::nullopt);
    EXPECT_FALSE(test::exists(marker));
    EXPECT_EQ(ProtectionAudit::makeFinding(Check::gatekeeper, never).detail, kCouldNotRead);
}

}  // namespace
}  // namespace sorvane
