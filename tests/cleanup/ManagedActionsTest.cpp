#include "cleanup/ManagedActions.h"

#include "cleanup/CleaningEngine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Logger.h"
#include "core/SimulatorRuntimeSupport.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::TempDir;

const std::string kToolsMissing(SimulatorRuntimeSupport::kCommandLineToolsNotFound);

// A fake tool that appends its arguments to `record`, prints the given texts and exits.
std::string fakeTool(const std::string& record, const std::string& out, const std::string& err,
                     int status) {
    return "#!/bin/sh\necho \"$*\" >> '" + record + "'\nprintf '%s' '" + out + "'\nprintf '%s' '" +
           err + "' >&2\nexit " + std::to_string(status) + "\n";
}

struct LogLine {
    LogLevel level;
    std::string message;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

std::vector<LogLine> logLines(std::string_view source) {
    std::vector<LogLine> lines;
    for (const LogEntry& e : Logger::shared().entries())
        if (e.source == source) lines.push_back({e.level, e.message});
    return lines;
}

class ManagedActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::shared().clearForTesting();
        tools_.docker = {dir_ / "usr-local/docker", dir_ / "homebrew/docker"};
        tools_.developer.xcodeSelect = dir_ / "xcode-select";
        tools_.developer.xcrun = dir_ / "xcrun";
        tools_.developer.diskutil = dir_ / "diskutil";
    }
    std::string record() const { return dir_ / "calls"; }

    TempDir dir_;
    ManagedActionTools tools_;
};

TEST_F(ManagedActionsTest, PruneResultsForEveryToolAnswer) {
    const std::string notRunning =
        "Docker isn't running \u2014 start Docker Desktop or OrbStack, then clean again";
    struct Case {
        const char* label;
        std::string out, err;
        int status;
        int64_t freed;
        std::string message;  // empty: none
        std::vector<LogLine> log;
    } cases[] = {
        // clang-format off
        {"size read", "Deleted Images:\nx\n\nTotal reclaimed space: 1.5GB\n", "", 0, 1'500'000'000, "",
         {{LogLevel::info, "docker system prune reclaimed 1500000000 bytes"}}},
        {"zero is logged", "Total reclaimed space: 0B", "", 0, 0, "",
         {{LogLevel::info, "docker system prune reclaimed 0 bytes"}}},
        {"last total line counts", "Total reclaimed space: 1MB\nTotal reclaimed space: 2kB\n", "", 0, 2'000, "",
         {{LogLevel::info, "docker system prune reclaimed 2000 bytes"}}},
        {"negative size is no value", "Total reclaimed space: -5MB\n", "", 0, 0, "", {}},
        {"no total line", "nothing to do\n", "", 0, 0, "", {}},
        {"unreadable size", "Total reclaimed space: 1.5 GB\n", "", 0, 0, "", {}},
        {"not running: connect", "", "Cannot connect to the Docker daemon", 1, 0, notRunning, {}},
        {"not running: socket", "", "error: dial unix /var/run/docker.sock", 1, 0, notRunning, {}},
        {"not running: daemon", "", "is the daemon up?", 125, 0, notRunning, {}},
        {"other failure", "", "  permission trouble \n", 2, 0, "docker system prune failed (exit 2)",
         {{LogLevel::error, "docker system prune exited 2:   permission trouble \n"}}},
        {"phrases are case-sensitive", "", "DAEMON gone", 3, 0, "docker system prune failed (exit 3)",
         {{LogLevel::error, "docker system prune exited 3: DAEMON gone"}}},
        {"stderr not UTF-8", "", "bad \xff daemon", 4, 0, "docker system prune failed (exit 4)",
         {{LogLevel::error, "docker system prune exited 4: "}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Logger::shared().clearForTesting();
        test::writeExecutable(tools_.docker[1], fakeTool(record(), c.out, c.err, c.status));
        ActionOutcome result = runDockerPrune(tools_);
        EXPECT_EQ(result.bytesFreed, c.freed);
        EXPECT_EQ(result.message.value_or(""), c.message);
        EXPECT_TRUE(result.ran);
        EXPECT_FALSE(result.handled);
        EXPECT_EQ(logLines("pruneDockerSystem()"), c.log);
    }
    std::string expectedCalls;
    for (size_t i = 0; i < std::size(cases); ++i) expectedCalls += "system prune -f\n";
    EXPECT_EQ(test::readFile(record()), expectedCalls);
}

TEST_F(ManagedActionsTest, PruneChoosesTheFirstExecutableDocker) {
    ActionOutcome missing = runDockerPrune(tools_);
    EXPECT_EQ(missing.message, "Docker CLI not found \u2014 install Docker Desktop or OrbStack");
    EXPECT_FALSE(missing.ran);
    EXPECT_TRUE(Logger::shared().entries().empty());

    test::writeFile(tools_.docker[0], "#!/bin/sh\nexit 9\n");  // present, not executable
    test::writeExecutable(tools_.docker[1],
                          fakeTool(record(), "Total reclaimed space: 2kB", "", 0));
    EXPECT_EQ(runDockerPrune(tools_).bytesFreed, 2'000);

    test::writeExecutable(tools_.docker[0], fakeTool(record(), "Total reclaimed space: 7B", "", 0));
    EXPECT_EQ(runDockerPrune(tools_).bytesFreed, 7);
}

TEST_F(ManagedActionsTest, PruneLaunchFailureIsReported) {
    // Executable by its mode, but the system cannot start it.
    test::writeExecutable(tools_.docker[0], "#!/nonexistent/interpreter\n");
    ActionOutcome result = runDockerPrune(tools_);
    EXPECT_EQ(result.bytesFreed, 0);
    EXPECT_EQ(result.message, "Couldn't run docker system prune: No such file or directory");
    EXPECT_EQ(
        logLines("pruneDockerSystem()"),
        (std::vector<LogLine>{
            {LogLevel::error, "docker system prune failed to launch: No such file or directory"}}));
}

TEST_F(ManagedActionsTest, PurgeReportsOnlyMeasuredGain) {
    test::writeExecutable(tools_.developer.diskutil, fakeTool(record(), "noise", "more noise", 1));
    struct Case {
        int64_t before, after, expected;
    } cases[] = {{100, 350, 250}, {100, 100, 0}, {500, 20, 0}};  // the disk filled up meanwhile
    for (const Case& c : cases) {
        int calls = 0;
        ActionOutcome purge =
            runPurgeablePurge(tools_, [&] { return calls++ == 0 ? c.before : c.after; });
        EXPECT_EQ(purge.bytesFreed, c.expected);
        EXPECT_TRUE(purge.ran);
        EXPECT_FALSE(purge.message);
        EXPECT_EQ(calls, 2);
    }
    EXPECT_EQ(test::readFile(record()),
              "apfs purgePurgeable /\napfs purgePurgeable /\napfs purgePurgeable /\n");
    EXPECT_TRUE(Logger::shared().entries().empty());

    tools_.developer.diskutil = dir_ / "missing-diskutil";
    ActionOutcome failed = runPurgeablePurge(tools_, [] { return int64_t{1}; });
    EXPECT_EQ(failed.bytesFreed, 0);
    EXPECT_FALSE(failed.ran);
    EXPECT_FALSE(failed.message);
    EXPECT_EQ(logLines("purgePurgeableSpace()"),
              (std::vector<LogLine>{
                  {LogLevel::error, "diskutil purge failed: No such file or directory"}}));
}

TEST_F(ManagedActionsTest, SimulatorRuntimeDeletion) {
    const std::string unavailable =
        "Simulator services unavailable \u2014 open Xcode once, then try again";
    const std::string id = "com.apple.CoreSimulator.SimRuntime.iOS-17-2";
    struct Case {
        const char* label;
        int selectStatus;
        std::string out, err;
        int status;
        int64_t freed;
        bool handled;
        std::string message;  // empty: none
        bool ran;
        std::vector<LogLine> log;
    } cases[] = {
        // clang-format off
        {"deleted", 0, "", "", 0, 4'000, true, "", true,
         {{LogLevel::info, "Deleted simulator runtime " + id + " (~4000 bytes)"}}},
        {"no developer tools", 2, "", "", 0, 0, false, kToolsMissing, false, {}},
        {"services in stderr", 0, "ignored", "CoreSimulator is out of date", 1, 0, false, unavailable, true, {}},
        {"services in stdout, any case", 0, "coresimulatorservice died", "", 1, 0, false, unavailable, true, {}},
        {"disk image daemon", 0, "", "SIMDISKIMAGED unreachable", 1, 0, false, unavailable, true, {}},
        {"other failure uses stderr", 0, "out", "no such runtime", 3, 0, false,
         "Couldn't delete simulator runtime " + id, true,
         {{LogLevel::error, "simctl runtime delete " + id + " exited 3: no such runtime"}}},
        {"other failure falls back to stdout", 0, "only stdout", "", 4, 0, false,
         "Couldn't delete simulator runtime " + id, true,
         {{LogLevel::error, "simctl runtime delete " + id + " exited 4: only stdout"}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Logger::shared().clearForTesting();
        ::unlink(record().c_str());
        test::writeExecutable(tools_.developer.xcodeSelect,
                              fakeTool(record(), "/dev", "", c.selectStatus));
        test::writeExecutable(tools_.developer.xcrun, fakeTool(record(), c.out, c.err, c.status));
        ActionOutcome result = runSimulatorRuntimeDeletion(tools_, id, 4'000);
        EXPECT_EQ(result.bytesFreed, c.freed);
        EXPECT_EQ(result.handled, c.handled);
        EXPECT_EQ(result.ran, c.ran);
        EXPECT_EQ(result.message.value_or(""), c.message);
        EXPECT_EQ(logLines("deleteSimulatorRuntime(identifier:reportedSize:)"), c.log);
    }
    // The last case ran the probe twice (once here, once before xcrun) and then xcrun.
    EXPECT_EQ(test::readFile(record()), "-p\n-p\nsimctl runtime delete " + id + "\n");
}

TEST_F(ManagedActionsTest, SimulatorToolsVanishingBetweenProbesGiveTheToolsMessage) {
    // The first probe succeeds, the one inside the xcrun runner fails.
    std::string counter = dir_ / "probes";
    test::writeExecutable(
        tools_.developer.xcodeSelect,
        "#!/bin/sh\nif [ -e '" + counter + "' ]; then exit 1; fi\ntouch '" + counter + "'\n");
    test::writeExecutable(tools_.developer.xcrun, fakeTool(record(), "", "", 0));
    ActionOutcome result = runSimulatorRuntimeDeletion(tools_, "abc", 10);
    EXPECT_EQ(result.bytesFreed, 0);
    EXPECT_FALSE(result.handled);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(result.message, kToolsMissing);
    EXPECT_TRUE(logLines("deleteSimulatorRuntime(identifier:reportedSize:)").empty());
    EXPECT_FALSE(test::exists(record()));
}

TEST_F(ManagedActionsTest, UnsafeRuntimeIdentifiersNeverReachATool) {
    test::writeExecutable(tools_.developer.xcodeSelect, fakeTool(record(), "", "", 0));
    test::writeExecutable(tools_.developer.xcrun, fakeTool(record(), "", "", 0));
    for (const std::string id :
         {"-rf", "--all", "a b", "a/b", "a;b", "r\xc3\xa9sum\xc3\xa9", "", "x\ny"}) {
        ActionOutcome result = runSimulatorRuntimeDeletion(tools_, id, 5);
        EXPECT_EQ(result.bytesFreed, 0) << id;
        EXPECT_FALSE(result.handled) << id;
        EXPECT_EQ(result.message, "Couldn't delete simulator runtime " + id);
    }
    EXPECT_FALSE(test::exists(record()));
    EXPECT_TRUE(isPlainRuntimeIdentifier("com.apple.CoreSimulator.SimRuntime.iOS-17_2"));
    EXPECT_TRUE(isPlainRuntimeIdentifier("A1B2C3D4-0000-1111-2222-333344445555"));
}

TEST_F(ManagedActionsTest, TheEnginesPassRunsEachActionWithItsTools) {
    test::writeExecutable(tools_.docker[0],
                          fakeTool(record(), "Total reclaimed space: 2kB", "", 0));
    test::writeExecutable(tools_.developer.xcodeSelect, fakeTool(record(), "", "", 0));
    test::writeExecutable(tools_.developer.xcrun, fakeTool(record(), "", "", 0));
    tools_.developer.diskutil = dir_ / "missing-diskutil";
    MemoryDefaults defaults;
    CleaningEngineOptions options;
    options.home = dir_ / "home";
    options.defaults = &defaults;
    options.managedTools = tools_;
    CleaningEngine engine(options);

    auto prune = CleanableItem::make("Docker prune", "", 9, CleaningCategory::dockerCache, true);
    auto runtime = CleanableItem::make("iOS 17", "simctl-runtime:abc", 4'000,
                                       CleaningCategory::xcodeJunk, true);
    auto purge = CleanableItem::make("Purgeable", "", 1, CleaningCategory::purgeableSpace, true);
    CleanupOutcome outcome = engine.cleanItems({prune, runtime, purge}, [](double) {});
    EXPECT_EQ(outcome.freedBytes, 6'000);
    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{"", "simctl-runtime:abc"}));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(test::readFile(record()), "system prune -f\n-p\n-p\nsimctl runtime delete abc\n");
}

}  // namespace
}  // namespace sorvane
