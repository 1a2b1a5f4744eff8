/*
 * Tests the inspector that lists Time Machine snapshots with tmutil, reads startup items from two
 * launch folders and deletes snapshots. The fixture points both launch folders and the tmutil path
 * into the test's own root, and builds each inspector with a Timing that tests may change first.
 * Most tests answer tmutil through a scripted runner and check both the result and the requests it
 * recorded. The tool tests run fake shell scripts with the real runner to cover kills,
 * cancellation, leftover children and very long output. A test writes the fake tool first, because
 * a missing or non-executable file makes the inspector report tmutil as unavailable without
 * starting anything.
 */
#include "system/PerformanceInspector.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <future>
#include <thread>

#include "core/ScopedEnvironment.h"
#include "support/ChildProcesses.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Outcome = ProcessResult::Outcome;
using test::ScriptedProcessRunner;

// A Time Machine identifier with a timestamp the inspector can verify, so deleting it passes only
// that timestamp part to tmutil; its date field is left empty.
const PerformanceSnapshot kDeletable{"com.apple.TimeMachine.2024-01-15-123456.local",
                                     PerformanceSnapshot::Kind::timeMachine, std::nullopt};

class PerformanceInspectorTest : public ::testing::Test {
protected:
    // Redirecting both launch folders keeps inspect() away from the host's real startup items.
    PerformanceInspectorTest() {
        // Every fixed folder and tool inside the test's own folder.
        system.paths.startup.systemAgents = system.root() + "/LaunchAgents";
        system.paths.startup.systemDaemons = system.root() + "/LaunchDaemons";
        system.paths.inspectors.tmutil = tmutil();
    }
    std::string tmutil() const { return system.root() + "/bin/tmutil"; }
    // A fake tmutil; the scripted runner never runs it, the real one does.
    void writeTool(const std::string& script = "exit 0\n") {
        // The file must be executable: the test below shows a plain file at this path counts as a
        // missing tool.
        test::writeExecutable(tmutil(), "#!/bin/sh\n" + script);
    }
    // Uses the fixture's timing as it stands at the call, so a test or derived fixture that
    // changes timing first gets its values used.
    PerformanceInspector inspector(const SystemContext& context) {
        return PerformanceInspector(context, timing);
    }

    // Declared first, so the zone is fixed before system is built and restored only after it is
    // torn down; dates parsed from identifiers then do not depend on the host's zone.
    test::ScopedEnvironment tz{"TZ", "America/New_York"};
    test::TestSystem system;
    // Left at its defaults here; the scripted tests check that those defaults reach the requests:
    // a 10s listing timeout, 1s killAfter and a 30s deletion timeout.
    PerformanceInspector::Timing timing;
};

TEST_F(PerformanceInspectorTest, ListingOutcomesBecomeSnapshotsOrOneIssue) {
    writeTool();
    const struct {
        const char* name;
        ProcessResult answer;
        size_t snapshots;
        std::optional<std::string> detail;
    } cases[] = {
        {"listed", ScriptedProcessRunner::exited(0, "Snapshots for disk /:\nlocal-a\nlocal-b\n"), 2,
         std::nullopt},
        {"status 1 with an error text", ScriptedProcessRunner::exited(1, "ignored", "  no disk \n"),
         0, "tmutil listlocalsnapshots exited with status 1: no disk"},
        {"status 1 without an error text", ScriptedProcessRunner::exited(1, "", " \n"), 0,
         "tmutil listlocalsnapshots exited with status 1"},
        {"timed out", ScriptedProcessRunner::withOutcome(Outcome::timedOut), 0,
         "tmutil did not finish within the allowed time."},
        {"not started", ScriptedProcessRunner::withOutcome(Outcome::failedToStart), 0,
         "No such file or directory"},
    };
    // A fresh runner for each case, so request counts and command lines start empty.
    for (const auto& c : cases) {
        test::ScriptedProcessRunner runner;
        runner.answer(tmutil(), c.answer);
        // withProcesses swaps in the scripted runner and keeps the fixture's paths, so the tool
        // still counts as present.
        auto listing = inspector(system.context().withProcesses(runner)).listSnapshots();
        // A listing comes back for every outcome here; a failed tmutil run shows up as one issue,
        // not as an empty result.
        ASSERT_TRUE(listing) << c.name;
        EXPECT_EQ(listing->snapshots.size(), c.snapshots) << c.name;
        // Standard output is ignored on failure; standard error is trimmed ("  no disk \n" becomes
        // "no disk"), and when only whitespace is left the detail stops after the status.
        if (c.detail) {
            EXPECT_EQ(listing->issues, (std::vector<PerformanceInspectionIssue>{
                                           {"Could not list Time Machine snapshots", *c.detail}}))
                << c.name;
        } else {
            EXPECT_TRUE(listing->issues.empty()) << c.name;
        }
        // Exactly one run per listing, whatever the outcome.
        ASSERT_EQ(runner.requests().size(), 1u) << c.name;
        const ProcessRequest request = runner.requests()[0];
        EXPECT_EQ(runner.commandLines()[0], tmutil() + " listlocalsnapshots /") << c.name;
        EXPECT_EQ(request.timeout, 10s);
        EXPECT_EQ(request.killAfter, 1s);
        // No output cap; the long-listing test below depends on the whole output being read.
        EXPECT_EQ(request.outputLimit, std::nullopt);
    }
}

// On a system without the tool (this one), the inspection says so and nothing is started.
TEST_F(PerformanceInspectorTest, WithoutTheToolTheInspectionHasOneIssue) {
    // A second system with default paths, where no tmutil exists at the inspector's path.
    test::TestSystem plain;
    // Built with the one-argument constructor, so default timing applies.
    auto inspection = PerformanceInspector(plain.context()).inspect();
    ASSERT_TRUE(inspection);
    EXPECT_TRUE(inspection->startupItems.empty());
    EXPECT_TRUE(inspection->snapshots.empty());
    EXPECT_EQ(inspection->issues,
              (std::vector<PerformanceInspectionIssue>{{"Time Machine snapshots are unavailable",
                                                        "tmutil is not available on this Mac."}}));
    // The missing tool is found before any process is requested.
    EXPECT_TRUE(plain.processes.requests().empty());

    // A file that is not executable counts as missing.
    test::writeFile(tmutil(), "#!/bin/sh\n");
    // The fixture's tool path now holds a non-executable file, and the listing still has its one
    // issue and starts nothing.
    auto listing = inspector(system.context()).listSnapshots();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->issues.size(), 1u);
    EXPECT_TRUE(system.processes.requests().empty());
}

TEST_F(PerformanceInspectorTest, InspectionJoinsStartupItemsSnapshotsAndIssuesInOrder) {
    writeTool();
    // The answer has no header line; both lines still become snapshots.
    system.processes.answer(
        tmutil(), ScriptedProcessRunner::exited(0,
                                                "com.apple.TimeMachine.2024-01-15-123456.local\n"
                                                "com.apple.TimeMachine.2024-07-01-090000.local\n"));
    // RunAtLoad set to true gives the trigger "At login", and the label comes from the file name
    // without ".plist".
    test::writeFile(system.paths.startup.systemAgents + "/a.plist",
                    serializePropertyListXml(PlistValue(PlistDict{{"RunAtLoad", true}})).value());
    // Text that is not a property list adds an issue for that file, and the other items are still
    // read.
    test::writeFile(system.paths.startup.systemDaemons + "/bad.plist", "text");

    auto inspection = inspector(system.context()).inspect();
    ASSERT_TRUE(inspection);
    ASSERT_EQ(inspection->startupItems.size(), 1u);
    EXPECT_EQ(inspection->startupItems[0].label, "a");
    EXPECT_EQ(inspection->startupItems[0].triggers, (std::vector<std::string>{"At login"}));
    ASSERT_EQ(inspection->snapshots.size(), 2u);
    // Snapshots are ordered newest first, so the later of the two comes first.
    EXPECT_EQ(inspection->snapshots[0].identifier, "com.apple.TimeMachine.2024-07-01-090000.local");
    ASSERT_EQ(inspection->issues.size(), 1u);
    // The successful listing adds no issue, so only the bad plist's issue is left.
    EXPECT_EQ(inspection->issues[0].title, "Could not inspect bad.plist");

    // With no startup folder and no snapshots: three empty lists.
    test::TestSystem bare;
    // Copying the paths keeps tmutil at the fixture's executable, while both launch folders then
    // point to a folder that does not exist.
    bare.paths = system.paths;
    bare.paths.startup.systemAgents = bare.root() + "/none";
    bare.paths.startup.systemDaemons = bare.root() + "/none";
    bare.processes.answer(tmutil(), ScriptedProcessRunner::exited(0, "Snapshots for disk /:\n"));
    // A header-only listing and absent launch folders give no snapshots, no items and no issues,
    // which equals a default-constructed inspection.
    EXPECT_EQ(inspector(bare.context()).inspect(), PerformanceInspection{});
}

TEST_F(PerformanceInspectorTest, AStoppedListingEndsTheInspectionWithoutAResult) {
    writeTool();
    // The scripted tmutil blocks until the stop token is triggered.
    system.processes.hangUntilStopped(tmutil());
    std::stop_source stop;
    // inspect() blocks on the hung tool, so it runs on another thread while this one triggers the
    // stop.
    auto pending = std::async(
        std::launch::async, [&] { return inspector(system.context()).inspect(stop.get_token()); });
    // Waits until the listing is actually hanging, so the stop lands during the run and not before
    // it starts.
    system.processes.waitUntilHanging(1);
    stop.request_stop();
    // A stopped listing ends the whole inspection with no result, not with partial lists.
    EXPECT_EQ(pending.get(), std::nullopt);
}

TEST_F(PerformanceInspectorTest, DeletionPassesOnlyTheVerifiedTimestamp) {
    writeTool();
    const struct {
        const char* name;
        ProcessResult answer;
        std::optional<std::string> error;  // none: success
    } cases[] = {
        {"deleted", ScriptedProcessRunner::exited(0, "", "chatter"), std::nullopt},
        {"refused", ScriptedProcessRunner::exited(75, "", " busy\n"),
         "tmutil deletelocalsnapshots exited with status 75: busy"},
        {"timed out", ScriptedProcessRunner::withOutcome(Outcome::timedOut),
         "tmutil did not finish within the allowed time."},
        {"not started", ScriptedProcessRunner::withOutcome(Outcome::failedToStart),
         "No such file or directory"},
        {"cancelled", ScriptedProcessRunner::withOutcome(Outcome::cancelled),
         "The operation was cancelled."},
    };
    for (const auto& c : cases) {
        test::ScriptedProcessRunner runner;
        runner.answer(tmutil(), c.answer);
        // deleteSnapshot returns a failure, or nothing on success.
        auto failure = inspector(system.context().withProcesses(runner)).deleteSnapshot(kDeletable);
        // Output on success is ignored; on failure the trimmed standard error follows the status
        // (" busy\n" gives "busy").
        EXPECT_EQ(failure ? std::optional(failure->description()) : std::nullopt, c.error)
            << c.name;
        // Only the timestamp between the Time Machine prefix and ".local" is passed, never the
        // full identifier.
        EXPECT_EQ(runner.commandLines(),
                  (std::vector<std::string>{tmutil() + " deletelocalsnapshots 2024-01-15-123456"}))
            << c.name;
        EXPECT_EQ(runner.requests()[0].timeout, 30s);
        // A cancelled run is marked as a cancellation, apart from the other failures.
        if (c.answer.outcome == Outcome::cancelled) {
            EXPECT_TRUE(failure->isCancellation());
        }
    }
}

TEST_F(PerformanceInspectorTest, DeletionRefusesBeforeStartingAnything) {
    // A local snapshot has no verifiable timestamp, so it is refused before the tool is even
    // looked for.
    const PerformanceSnapshot local{"local-a", PerformanceSnapshot::Kind::local, std::nullopt};
    EXPECT_EQ(inspector(system.context()).deleteSnapshot(local),
              PerformanceFailure(PerformanceInspectorError::invalidSnapshotIdentifier()));
    // No tool at its path.
    auto missing = inspector(system.context()).deleteSnapshot(kDeletable);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->description(),
              "tmutil deletelocalsnapshots exited with status -1: tmutil is unavailable");
    // Neither refusal started a process.
    EXPECT_TRUE(system.processes.requests().empty());
}

// The real runner against fake tools. The delays that end a tool are short; the one that gives up
// on a tool that will not die is one only a hang reaches.
class PerformanceInspectorToolTest : public PerformanceInspectorTest {
protected:
    // Both tool timeouts and finishAfter are set to the hang limit so only a hang reaches them,
    // while killAfter is short so a tool that ignores terminate is killed quickly.
    PerformanceInspectorToolTest() {
        timing.listingTimeout = test::kHangLimit;
        timing.deletionTimeout = test::kHangLimit;
        timing.killAfter = 200ms;
        timing.finishAfter = test::kHangLimit;
        timing.pipeGraceAfterExit = 200ms;
    }
    // Each fake tool writes its pid here so the test can wait for it to start and then check that
    // it ended.
    std::string pidFile() const { return system.root() + "/pid"; }
};

TEST_F(PerformanceInspectorToolTest, AToolThatIgnoresTerminateIsKilledAndTheListingTimesOut) {
    // The tool ignores SIGTERM, and exec makes the recorded pid the sleeping process itself.
    writeTool("trap '' TERM\necho $$ > '" + pidFile() + "'\nexec sleep infinity\n");
    // Starts at 300ms and retries with other timeouts until the tool's pid file was already
    // written when the timeout struck, so the timeout hits a running tool rather than one still
    // starting up.
    const auto listing = test::runUntilTheTimeoutFindsTheToolReady(
        300ms,
        [&](std::chrono::milliseconds timeout) {
            // Set before the inspector is built, so each try uses its own timeout.
            timing.listingTimeout = timeout;
            return inspector(system.contextWithRealProcesses()).listSnapshots();
        },
        [&](const auto&) { return test::pidFileWritten(pidFile()); });
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->issues, (std::vector<PerformanceInspectionIssue>{
                                   {"Could not list Time Machine snapshots",
                                    "tmutil did not finish within the allowed time."}}));
    // A zero wait: the tool must already be dead when the listing returns, so the kill came before
    // it.
    EXPECT_TRUE(test::endsWithin(test::awaitPidFile(pidFile()), 0ms));
}

// The tool never ends by itself: the inspection's return shows the stop ended it.
TEST_F(PerformanceInspectorToolTest, CancellingASlowListingStopsTheTool) {
    // No trap this time, so the terminate sent on stop is enough to end the tool.
    writeTool("echo $$ > '" + pidFile() + "'\nexec sleep infinity\n");
    std::stop_source stop;
    auto pending = std::async(std::launch::async, [&] {
        return inspector(system.contextWithRealProcesses()).inspect(stop.get_token());
    });
    // Waits until the tool is running so the stop interrupts a live listing.
    const pid_t pid = test::awaitPidFile(pidFile());
    stop.request_stop();
    EXPECT_EQ(pending.get(), std::nullopt);
    // The tool is already gone when inspect() returns.
    EXPECT_TRUE(test::endsWithin(pid, 0ms));
}

// The tool prints and exits, leaving a child that holds its output open for good: the listing
// ends after the tool with what it printed, and the child is left alone.
TEST_F(PerformanceInspectorToolTest, AChildHoldingTheOutputDoesNotHoldTheListing) {
    // The background sleep inherits the tool's output, and $! records its pid, not the tool's.
    writeTool("sleep infinity &\necho $! > '" + pidFile() +
              "'\necho com.apple.TimeMachine.2024-01-15-123456.local\n");
    auto listing = inspector(system.contextWithRealProcesses()).listSnapshots();
    // Kills the leftover sleep when the test ends, whatever its outcome.
    test::KillOnExit leftover{test::awaitPidFile(pidFile())};
    // The child is still running: the inspector ended the listing without killing it.
    EXPECT_FALSE(test::endsWithin(leftover.pid, 0ms));
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing->issues.empty());
    ASSERT_EQ(listing->snapshots.size(), 1u);
    // The date comes from the identifier's timestamp.
    EXPECT_TRUE(listing->snapshots[0].date);
}

// A 10 MB listing is read whole. Were it cut at 4 MiB, the cut would fall just after ".local" of
// the line "<Time Machine name>.local-cut", leaving a name that reads as a deletable snapshot.
TEST_F(PerformanceInspectorToolTest, ALongListingIsReadWholeAndNoCutNameIsListed) {
    constexpr size_t kFourMiB = 4 * 1024 * 1024;
    // 45 characters, so the padding below starts its line at byte 4194259 and ".local" ends
    // exactly at byte 4194304 (4 MiB).
    const std::string cutName = "com.apple.TimeMachine.2024-01-01-120000.local";
    const std::string lastName = "com.apple.TimeMachine.2024-02-02-100000.local";
    std::string listing = "Snapshots for disk /:\n";
    size_t lines = 0;
    auto add = [&](const std::string& line) {
        listing += line + "\n";
        ++lines;
    };
    // Each filler line is "local-", its number, a dash and 90 f's; these are snapshots without a
    // timestamp.
    auto filler = [&] { add("local-" + std::to_string(lines) + "-" + std::string(90, 'f')); };
    while (listing.size() + 200 < kFourMiB - cutName.size()) filler();
    // Pads with one line of x's so that the next line begins exactly cutName.size() bytes before 4
    // MiB.
    add(std::string(kFourMiB - cutName.size() - listing.size() - 1, 'x'));
    ASSERT_EQ(listing.size() + cutName.size(), kFourMiB);
    // The "-cut" suffix means the whole line is not a verifiable Time Machine name; only a read
    // cut at 4 MiB would leave one.
    add(cutName + "-cut");
    while (listing.size() < 10'000'000) filler();
    add(lastName);
    const std::string file = system.root() + "/listing";
    test::writeFile(file, listing);
    // exec makes cat the tool's process, so the tool's output is exactly the file.
    writeTool("exec cat '" + file + "'\n");

    auto result = inspector(system.contextWithRealProcesses()).listSnapshots();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->issues.empty());
    // Every line after the header becomes a snapshot, so the count equals the lines added.
    ASSERT_EQ(result->snapshots.size(), lines);
    // The one dated snapshot, from the listing's last line, comes first.
    EXPECT_EQ(result->snapshots[0].identifier, lastName);
    size_t deletable = 0;
    for (const PerformanceSnapshot& snapshot : result->snapshots) {
        EXPECT_NE(snapshot.identifier, cutName);
        // A static check used by deletion; only lastName passes it, which shows no truncated name
        // slipped in.
        if (PerformanceInspector::verifiedSnapshotTimestamp(snapshot)) ++deletable;
    }
    EXPECT_EQ(deletable, 1u);
}

TEST_F(PerformanceInspectorToolTest, AnUnverifiedSnapshotNeverReachesTheTool) {
    const std::string marker = system.root() + "/ran";
    writeTool("touch '" + marker + "'\n");
    // The identifier embeds a shell command, so the timestamp check fails and the tool must not
    // run.
    const PerformanceSnapshot forged{"com.apple.TimeMachine.2024-01-15-123456;touch x.local",
                                     PerformanceSnapshot::Kind::timeMachine, std::nullopt};
    auto failure = inspector(system.contextWithRealProcesses()).deleteSnapshot(forged);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description(),
              "This snapshot does not have a verified Time Machine timestamp.");
    // The marker is absent, so the tool never ran for the forged snapshot.
    EXPECT_FALSE(test::exists(marker));
    // A verified one does run it.
    EXPECT_EQ(inspector(system.contextWithRealProcesses()).deleteSnapshot(kDeletable),
              std::nullopt);
    // The verified snapshot did start the tool, so the earlier absence of the marker was the
    // refusal and not a broken tool.
    EXPECT_TRUE(test::exists(marker));
}

}  // namespace
}  // namespace sorvane
