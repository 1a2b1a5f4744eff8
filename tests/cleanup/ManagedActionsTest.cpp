/*
 * Exercises three managed cleanup actions: Docker prune, APFS purgeable-space purge and simulator
 * runtime deletion. Each runs against a ScriptedProcessRunner that answers by executable path and
 * records every request. A test reads the ActionOutcome fields (bytesFreed, ran, handled, message)
 * and the log lines kept under the action's source name. The fixture supplies the tool paths, a
 * context whose process runner can be swapped, placeTool to make a tool executable and logOf to
 * read one source's log. The last test sends all three actions through the engine's cleanItems
 * pass.
 */
#include "cleanup/ManagedActions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cleanup/CleaningEngine.h"
#include "core/SimulatorRuntimeSupport.h"
#include "support/CleaningEngineFixture.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::ScriptedProcessRunner;

const std::string kToolsMissing(SimulatorRuntimeSupport::kCommandLineToolsNotFound);
// Log source names of the actions; logOf filters the shared log by these.
constexpr const char* kPruneSource = "pruneDockerSystem()";
constexpr const char* kPurgeSource = "purgePurgeableSpace()";
constexpr const char* kSimulatorSource = "deleteSimulatorRuntime(identifier:reportedSize:)";

// Mixes CleaningEngineFixture into the gtest fixture so tests reach its system, engine and helpers
// directly.
class ManagedActionsTest : public ::testing::Test, protected test::CleaningEngineFixture {
protected:
    // Candidate docker executables, in the order the prune tries them.
    const std::vector<std::string>& docker() const {
        return system.paths.cacheTools.dockerExecutables;
    }
    const DeveloperToolPaths& developer() const { return system.paths.developerTools; }
    // Command line of the developer-tools probe that precedes any xcrun call.
    std::string selectProbe() const { return developer().xcodeSelect + " -p"; }
};

TEST_F(ManagedActionsTest, PruneResultsForEveryToolAnswer) {
    const std::string notRunning =
        "Docker isn't running \u2014 start Docker Desktop or OrbStack, then clean again";
    // Each case pairs the tool's stdout, stderr and status with the expected freed bytes, message
    // and log. Sizes are decimal, so 1.5GB gives 1500000000. Of two total lines the last wins,
    // giving 2kB = 2000. A negative, missing or spaced size gives no info line. Three daemon
    // phrases, matched case-sensitively, give the not-running message. Other failures name the
    // exit code and log stderr verbatim, or empty when it is not UTF-8.
    struct Case {
        const char* label;
        std::string out, err;
        int status;
        int64_t freed;
        std::string message;  // empty: none
        std::vector<std::string> log;
    } cases[] = {
        // clang-format off
        {"size read", "Deleted Images:\nx\n\nTotal reclaimed space: 1.5GB\n", "", 0, 1'500'000'000, "",
         {"info: docker system prune reclaimed 1500000000 bytes"}},
        {"zero is logged", "Total reclaimed space: 0B", "", 0, 0, "",
         {"info: docker system prune reclaimed 0 bytes"}},
        {"last total line counts", "Total reclaimed space: 1MB\nTotal reclaimed space: 2kB\n", "", 0, 2'000, "",
         {"info: docker system prune reclaimed 2000 bytes"}},
        {"negative size is no value", "Total reclaimed space: -5MB\n", "", 0, 0, "", {}},
        {"no total line", "nothing to do\n", "", 0, 0, "", {}},
        {"unreadable size", "Total reclaimed space: 1.5 GB\n", "", 0, 0, "", {}},
        {"not running: connect", "", "Cannot connect to the Docker daemon", 1, 0, notRunning, {}},
        {"not running: socket", "", "error: dial unix /var/run/docker.sock", 1, 0, notRunning, {}},
        {"not running: daemon", "", "is the daemon up?", 125, 0, notRunning, {}},
        {"other failure", "", "  permission trouble \n", 2, 0, "docker system prune failed (exit 2)",
         {"error: docker system prune exited 2:   permission trouble \n"}},
        {"the daemon answered", "",
         "Error response from daemon: a prune operation is already running\n", 1, 0,
         "docker system prune failed (exit 1)",
         {"error: docker system prune exited 1: Error response from daemon: a prune operation is "
          "already running\n"}},
        {"phrases are case-sensitive", "", "DAEMON gone", 3, 0, "docker system prune failed (exit 3)",
         {"error: docker system prune exited 3: DAEMON gone"}},
        {"stderr not UTF-8", "", "bad \xff daemon", 4, 0, "docker system prune failed (exit 4)",
         {"error: docker system prune exited 4: "}},
        // clang-format on
    };
    // Only the second candidate is made executable, so every case runs docker()[1].
    placeTool(docker()[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The shared log is cleared per case, so logOf sees only this run.
        system.log.clear();
        // A fresh runner per case keeps requests() down to this run's one prune.
        ScriptedProcessRunner processes;
        processes.answer(docker()[1], ScriptedProcessRunner::exited(c.status, c.out, c.err));
        ActionOutcome result = runDockerPrune(system.context().withProcesses(processes));
        EXPECT_EQ(result.bytesFreed, c.freed);
        EXPECT_EQ(result.message.value_or(""), c.message);
        // ran stays true for every run that exited, failures included, and handled stays false.
        EXPECT_TRUE(result.ran);
        EXPECT_FALSE(result.handled);
        EXPECT_EQ(logOf(kPruneSource), c.log);
        ASSERT_EQ(processes.requests().size(), 1u);
        // The -f flag makes docker prune without asking for confirmation.
        EXPECT_EQ(processes.commandLines()[0], docker()[1] + " system prune -f");
        // Neither a time limit nor a limit on the output: the prune runs to its end.
        EXPECT_FALSE(processes.requests()[0].timeout);
        EXPECT_FALSE(processes.requests()[0].outputLimit);
    }
}

TEST_F(ManagedActionsTest, PruneSignalIsReportedAsTheShellsStatus) {
    placeTool(docker()[0]);
    ProcessResult killed = ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::signaled);
    // Killed by signal 9, the tool is reported as a shell reports it: 128 + 9 = 137, with empty
    // stderr in the log.
    killed.signal = 9;
    system.processes.answer(docker()[0], killed);
    ActionOutcome result = runDockerPrune(system.context());
    EXPECT_EQ(result.message, "docker system prune failed (exit 137)");
    EXPECT_EQ(logOf(kPruneSource),
              std::vector<std::string>{"error: docker system prune exited 137: "});
}

TEST_F(ManagedActionsTest, PruneChoosesTheFirstExecutableDocker) {
    // With no executable candidate, the prune starts no process, logs nothing and leaves ran
    // false.
    ActionOutcome missing = runDockerPrune(system.context());
    EXPECT_EQ(missing.message, "Docker CLI not found \u2014 install Docker Desktop or OrbStack");
    EXPECT_FALSE(missing.ran);
    EXPECT_TRUE(system.log.lines().empty());
    EXPECT_TRUE(system.processes.requests().empty());

    system.processes.answer(docker()[0],
                            ScriptedProcessRunner::exited(0, "Total reclaimed space: 7B"));
    system.processes.answer(docker()[1],
                            ScriptedProcessRunner::exited(0, "Total reclaimed space: 2kB"));
    // The first candidate exists without the execute bit, so it is skipped and docker()[1] answers
    // 2kB, which gives 2000.
    test::writeFile(docker()[0], "#!/bin/sh\nexit 9\n");  // present, not executable
    placeTool(docker()[1]);
    EXPECT_EQ(runDockerPrune(system.context()).bytesFreed, 2'000);

    // Once the first candidate is executable it is chosen, and its 7B gives 7.
    placeTool(docker()[0]);
    EXPECT_EQ(runDockerPrune(system.context()).bytesFreed, 7);
}

TEST_F(ManagedActionsTest, PruneLaunchFailureIsReported) {
    // Executable by its mode, but the system cannot start it: the runner answers so.
    placeTool(docker()[0]);
    // A launch failure yields zero bytes, ran false and the error text in both the message and the
    // log. An exit status, by contrast, keeps ran true.
    ActionOutcome result = runDockerPrune(system.context());
    EXPECT_EQ(result.bytesFreed, 0);
    EXPECT_EQ(result.message, "Couldn't run docker system prune: No such file or directory");
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(logOf(kPruneSource),
              std::vector<std::string>{
                  "error: docker system prune failed to launch: No such file or directory"});
}

TEST_F(ManagedActionsTest, PurgeReportsOnlyMeasuredGain) {
    // diskutil exits 1 with output, yet the purge counts as run with no message, because the gain
    // is measured from free space and not from the tool's answer.
    system.processes.answer(developer().diskutil,
                            ScriptedProcessRunner::exited(1, "noise", "more noise"));
    struct Case {
        int64_t before, after, expected;
    } cases[] = {{100, 350, 250}, {100, 100, 0}, {500, 20, 0}};  // the disk filled up meanwhile
    for (const Case& c : cases) {
        int calls = 0;
        // The callback is read twice: the first call returns the before value, the second the
        // after value.
        ActionOutcome purge =
            runPurgeablePurge(system.context(), [&] { return calls++ == 0 ? c.before : c.after; });
        // The gain is after minus before, clamped at zero: 350 - 100 = 250, 100 - 100 = 0, and 20
        // - 500 gives 0 rather than a negative number.
        EXPECT_EQ(purge.bytesFreed, c.expected);
        EXPECT_TRUE(purge.ran);
        EXPECT_FALSE(purge.message);
        EXPECT_EQ(calls, 2);
    }
    const std::string purge = developer().diskutil + " apfs purgePurgeable /";
    // Each purge ran once on the root volume, without a time limit and without logging.
    EXPECT_EQ(system.processes.commandLines(), (std::vector<std::string>{purge, purge, purge}));
    EXPECT_FALSE(system.processes.requests()[0].timeout);
    EXPECT_TRUE(system.log.lines().empty());

    // A diskutil that does not exist fails to launch. ran is false and there is no message, but
    // the error is logged under the purge source.
    system.paths.developerTools.diskutil = system.root() + "/missing-diskutil";
    ActionOutcome failed = runPurgeablePurge(system.context(), [] { return int64_t{1}; });
    EXPECT_EQ(failed.bytesFreed, 0);
    EXPECT_FALSE(failed.ran);
    EXPECT_FALSE(failed.message);
    EXPECT_EQ(logOf(kPurgeSource),
              std::vector<std::string>{"error: diskutil purge failed: No such file or directory"});
}

TEST_F(ManagedActionsTest, SimulatorRuntimeDeletion) {
    const std::string unavailable =
        "Simulator services unavailable \u2014 open Xcode once, then try again";
    const std::string id = "com.apple.CoreSimulator.SimRuntime.iOS-17-2";
    // Each case sets the probe's status and xcrun's output and status, then states the outcome
    // expected.
    struct Case {
        const char* label;
        int selectStatus;
        std::string out, err;
        int status;
        int64_t freed;
        bool handled;
        std::string message;  // empty: none
        bool ran;
        std::vector<std::string> log;
    } cases[] = {
        // clang-format off
        {"deleted", 0, "", "", 0, 4'000, true, "", true,
         {"info: Deleted simulator runtime " + id + " (~4000 bytes)"}},
        {"no developer tools", 2, "", "", 0, 0, false, kToolsMissing, false, {}},
        {"services in stderr", 0, "ignored", "CoreSimulator is out of date", 1, 0, false, unavailable, true, {}},
        {"services in stdout, any case", 0, "coresimulatorservice died", "", 1, 0, false, unavailable, true, {}},
        {"disk image daemon", 0, "", "SIMDISKIMAGED unreachable", 1, 0, false, unavailable, true, {}},
        {"other failure uses stderr", 0, "out", "no such runtime", 3, 0, false,
         "Couldn't delete simulator runtime " + id, true,
         {"error: simctl runtime delete " + id + " exited 3: no such runtime"}},
        {"other failure falls back to stdout", 0, "only stdout", "", 4, 0, false,
         "Couldn't delete simulator runtime " + id, true,
         {"error: simctl runtime delete " + id + " exited 4: only stdout"}},
        // clang-format on
    };
    // Only success frees bytes, taking them from the reported size (4000), and sets handled. A
    // failed probe gives the tools message with ran false. "CoreSimulator" or "simdiskimaged" in
    // either stream, in any case, gives the services message. Any other failure names the runtime
    // and logs stderr, or stdout when stderr is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        system.log.clear();
        ScriptedProcessRunner processes;
        processes.answer(developer().xcodeSelect,
                         ScriptedProcessRunner::exited(c.selectStatus, "/dev"));
        processes.answer(developer().xcrun, ScriptedProcessRunner::exited(c.status, c.out, c.err));
        ActionOutcome result =
            runSimulatorRuntimeDeletion(system.context().withProcesses(processes), id, 4'000);
        EXPECT_EQ(result.bytesFreed, c.freed);
        EXPECT_EQ(result.handled, c.handled);
        EXPECT_EQ(result.ran, c.ran);
        EXPECT_EQ(result.message.value_or(""), c.message);
        EXPECT_EQ(logOf(kSimulatorSource), c.log);
        // The probe runs once here and once more inside the xcrun runner, then xcrun; neither
        // has a time limit.
        std::vector<std::string> expected = {selectProbe()};
        // A failed first probe stops everything, so neither the second probe nor xcrun runs.
        if (c.selectStatus == 0) {
            expected.push_back(selectProbe());
            expected.push_back(developer().xcrun + " simctl runtime delete " + id);
        }
        EXPECT_EQ(processes.commandLines(), expected);
        for (const ProcessRequest& request : processes.requests()) EXPECT_FALSE(request.timeout);
    }
}

TEST_F(ManagedActionsTest, SimulatorToolsVanishingBetweenProbesGiveTheToolsMessage) {
    // The first probe succeeds, the one inside the xcrun runner fails.
    int probes = 0;
    // The handler counts its calls: the first probe answers 0 and every later one answers 1.
    system.processes.on(developer().xcodeSelect, [&probes](const ProcessRequest&) {
        return ScriptedProcessRunner::exited(probes++ == 0 ? 0 : 1);
    });
    system.processes.answer(developer().xcrun, ScriptedProcessRunner::exited(0));
    // The second probe's failure stops the deletion before xcrun runs. ran is false, nothing is
    // logged and the tools message is returned.
    ActionOutcome result = runSimulatorRuntimeDeletion(system.context(), "abc", 10);
    EXPECT_EQ(result.bytesFreed, 0);
    EXPECT_FALSE(result.handled);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(result.message, kToolsMissing);
    EXPECT_TRUE(logOf(kSimulatorSource).empty());
    EXPECT_EQ(system.processes.commandLines(),
              (std::vector<std::string>{selectProbe(), selectProbe()}));
}

TEST_F(ManagedActionsTest, UnsafeRuntimeIdentifiersNeverReachATool) {
    system.processes.answer(developer().xcodeSelect, ScriptedProcessRunner::exited(0));
    system.processes.answer(developer().xcrun, ScriptedProcessRunner::exited(0));
    // Leading dashes, spaces, slashes, semicolons, non-ASCII bytes, empty text and line breaks are
    // all refused before any process starts, each with the same failure message.
    for (const std::string id :
         {"-rf", "--all", "a b", "a/b", "a;b", "r\xc3\xa9sum\xc3\xa9", "", "x\ny"}) {
        ActionOutcome result = runSimulatorRuntimeDeletion(system.context(), id, 5);
        EXPECT_EQ(result.bytesFreed, 0) << id;
        EXPECT_FALSE(result.handled) << id;
        EXPECT_EQ(result.message, "Couldn't delete simulator runtime " + id);
    }
    EXPECT_TRUE(system.processes.requests().empty());
    // Dotted names with dashes or underscores, and hyphenated hex identifiers, are accepted.
    EXPECT_TRUE(isPlainRuntimeIdentifier("com.apple.CoreSimulator.SimRuntime.iOS-17_2"));
    EXPECT_TRUE(isPlainRuntimeIdentifier("A1B2C3D4-0000-1111-2222-333344445555"));
}

TEST_F(ManagedActionsTest, TheEnginesPassRunsEachActionWithItsTools) {
    placeTool(docker()[0]);
    system.processes.answer(docker()[0],
                            ScriptedProcessRunner::exited(0, "Total reclaimed space: 2kB"));
    system.processes.answer(developer().xcodeSelect, ScriptedProcessRunner::exited(0));
    system.processes.answer(developer().xcrun, ScriptedProcessRunner::exited(0));

    // The engine tells the items apart by category. The runtime's identifier "abc" comes from the
    // text after "simctl-runtime:" in its path, as the delete command line shows.
    auto prune = CleanableItem::make("Docker prune", "", 9, CleaningCategory::dockerCache, true);
    auto runtime = CleanableItem::make("iOS 17", "simctl-runtime:abc", 4'000,
                                       CleaningCategory::xcodeJunk, true);
    auto purge = CleanableItem::make("Purgeable", "", 1, CleaningCategory::purgeableSpace, true);
    // freedBytes is 2000 from the prune plus 4000 from the runtime. cleanedCount is 2 and
    // removedPaths holds only the prune's empty path and the runtime path, so the purge is not
    // counted.
    CleanupOutcome outcome = engine().cleanItems({prune, runtime, purge}, [](double) {});
    EXPECT_EQ(outcome.freedBytes, 6'000);
    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{"", "simctl-runtime:abc"}));
    EXPECT_TRUE(outcome.messages.empty());
    // Actions run in the order the items were given: prune, then the two probes and xcrun, then
    // diskutil.
    EXPECT_EQ(
        system.processes.commandLines(),
        (std::vector<std::string>{docker()[0] + " system prune -f", selectProbe(), selectProbe(),
                                  developer().xcrun + " simctl runtime delete abc",
                                  developer().diskutil + " apfs purgePurgeable /"}));
}

}  // namespace
}  // namespace sorvane
