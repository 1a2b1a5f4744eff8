/*
 * Tests the Xcode junk category: developer cache folders under the home, followed by the simulator
 * runtimes that `xcrun simctl runtime list -j` reports once `xcode-select -p` succeeds. The
 * ScanEngineTest fixture supplies the scripted process runner, scan, logLines and pathsOf, and
 * developerTools scripts xcode-select's exit status and xcrun's whole result. The cases check
 * which items come out and in what order and under what names. They also check what is logged,
 * which commands run, and how each process request is bounded and cancelled.
 */
#include "core/XcodeScanner.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/ScanEngineFixture.h"

namespace sorvane {
namespace {

using test::ScriptedProcessRunner;

class XcodeScannerTest : public test::ScanEngineTest {
protected:
    const DeveloperToolPaths& tools() const { return system.paths.developerTools; }
    // xcode-select answers with an exit status only; xcrun gets a full ProcessResult, which can
    // carry output, error text or a launch failure.
    void developerTools(int xcodeSelectStatus, ProcessResult xcrun) {
        processes().answer(tools().xcodeSelect, ScriptedProcessRunner::exited(xcodeSelectStatus));
        processes().answer(tools().xcrun, std::move(xcrun));
    }
};

TEST_F(XcodeScannerTest, RuntimeListOutcomes) {
    // R1 is a 7,000,000,000-byte iOS runtime. R2 reports zero bytes, and the tools-present case
    // expects one item, so a zero-size runtime is not offered.
    const std::string listing =
        R"({"R1": {"identifier": "ABC", "platformIdentifier": "com.apple.platform.iphonesimulator",
                   "version": "17.2", "build": "21C62", "sizeBytes": 7000000000},
            "R2": {"identifier": "DEF", "sizeBytes": 0}})";
    const std::string toolsMissing =
        "Xcode command-line tools not found \u2014 install Xcode or run xcode-select --install";
    // A failing xcode-select logs one info line and xcrun never starts. JSON that is not a runtime
    // listing gives a parse warning, while an empty object, empty output or a silent non-zero exit
    // log nothing. Error output is logged with its trailing newline, and a launch failure is
    // logged twice, once by the xcrun wrapper and once by the listing.
    const struct {
        const char* name;
        int xcodeSelectStatus;
        ProcessResult xcrun;
        size_t items;
        std::vector<std::string> log;
    } cases[] = {
        {"tools present", 0, ScriptedProcessRunner::exited(0, listing + "\n"), 1, {}},
        {"no developer directory",
         1,
         ScriptedProcessRunner::exited(0, listing),
         0,
         {"info|scanSimulatorRuntimes()|" + toolsMissing}},
        {"unparseable listing",
         0,
         ScriptedProcessRunner::exited(0, "{\"a\": 1}\n"),
         0,
         {"warning|listSimulatorRuntimes()|simctl runtime list: could not parse JSON"}},
        {"tool fails with a message",
         0,
         ScriptedProcessRunner::exited(1, "", "error: no runtimes\n"),
         0,
         {"warning|listSimulatorRuntimes()|simctl runtime list failed: error: no runtimes\n"}},
        {"tool fails silently", 0, ScriptedProcessRunner::exited(1), 0, {}},
        {"empty output", 0, ScriptedProcessRunner::exited(0), 0, {}},
        {"empty listing", 0, ScriptedProcessRunner::exited(0, "{}\n"), 0, {}},
        {"xcrun missing",
         0,
         ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart),
         0,
         {"warning|runXcrun(_:availabilityCheck:)|xcrun simctl runtime list -j failed to "
          "launch: No such file or directory",
          "warning|listSimulatorRuntimes()|simctl runtime list failed: No such file or "
          "directory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        system.log.clear();
        // Reset before scripting, so the command lines compared below belong to this case alone.
        processes().reset();
        developerTools(c.xcodeSelectStatus, c.xcrun);
        CategoryResult result = scan(CleaningCategory::xcodeJunk);
        EXPECT_EQ(result.items.size(), c.items);
        EXPECT_EQ(logLines(), c.log);

        const auto calls = processes().commandLines();
        const std::string probe = tools().xcodeSelect + " -p";
        if (c.xcodeSelectStatus != 0) {
            EXPECT_EQ(calls, std::vector<std::string>{probe}) << "xcrun must not start";
        } else {
            // With the tools present, xcode-select -p runs twice before xcrun, as the expected
            // list records.
            EXPECT_EQ(calls, (std::vector<std::string>{probe, probe,
                                                       tools().xcrun + " simctl runtime list -j"}));
        }
    }
}

TEST_F(XcodeScannerTest, RuntimeItemsAreUnselectedAndNamedForPeople) {
    developerTools(0, ScriptedProcessRunner::exited(
                          0, R"({"X": {"identifier": "ABC", "version": "17.2", "sizeBytes": 500,
                                       "platformIdentifier": "com.apple.platform.iphonesimulator",
                                       "lastUsedAt": "2024-05-01T10:20:30Z"}})"));
    std::vector<std::string> reported;
    // The progress callback receives each runtime's display name.
    CategoryResult result =
        scan(CleaningCategory::xcodeJunk, {}, [&](const std::string& p) { reported.push_back(p); });
    ASSERT_EQ(result.items.size(), 1u);
    const CleanableItem& item = result.items[0];
    // The display name joins the platform, iOS for the iphonesimulator identifier, with the
    // version; the path is simctl-runtime: followed by the identifier.
    EXPECT_EQ(item.name, "iOS 17.2");
    EXPECT_EQ(item.path, "simctl-runtime:ABC");
    EXPECT_EQ(item.size, 500);
    EXPECT_FALSE(item.isSelected);
    // lastUsedAt becomes the item's time, 1714558830 seconds after the epoch.
    EXPECT_EQ(item.lastModified, Date{} + std::chrono::seconds(1714558830));
    EXPECT_EQ(result.totalSize, 500);
    EXPECT_EQ(reported, std::vector<std::string>{"iOS 17.2"});  // the name, not the path
}

TEST_F(XcodeScannerTest, FoldersComeFirstInTableOrderThenRuntimes) {
    developerTools(
        0, ScriptedProcessRunner::exited(0, R"({"A": {"identifier": "small", "sizeBytes": 10},
                                                           "B": {"identifier": "big", "sizeBytes": 90000000}})"));
    // The folders are written in a different order from the expected one, so the result order
    // cannot come from the order of writing.
    test::writeFileOfSize(home + "/Library/org.swift.swiftpm/cache/a", 8192);
    test::writeFileOfSize(home + "/Library/Developer/Xcode/Archives/2024/x.xcarchive/a", 4096);
    test::writeFileOfSize(home + "/Library/Developer/Xcode/DerivedData/App-abc/Build/b", 4096);
    test::writeFileOfSize(home + "/Library/Caches/org.swift.swiftpm/repositories/r", 4096);
    test::makeDirs(home + "/Library/Developer/XCTestDevices");  // empty: no item
    test::writeFile(home + "/Library/Developer/CoreSimulator/Caches/.hidden", "x");  // not counted

    CategoryResult result = scan(CleaningCategory::xcodeJunk);
    // Folders come in table order, then runtimes largest first: big (90,000,000 bytes) before
    // small (10).
    EXPECT_EQ(pathsOf(result), (std::vector<std::string>{
                                   home + "/Library/Developer/Xcode/DerivedData",
                                   home + "/Library/Developer/Xcode/Archives",
                                   home + "/Library/Caches/org.swift.swiftpm",
                                   home + "/Library/org.swift.swiftpm",
                                   "simctl-runtime:big",
                                   "simctl-runtime:small",
                               }));
    ASSERT_EQ(result.items.size(), 6u);
    EXPECT_EQ(result.items[0].name, "DerivedData");
    EXPECT_TRUE(result.items[0].isSelected);
    EXPECT_FALSE(result.items[0].lastModified);
    EXPECT_EQ(result.items[3].name, "org.swift.swiftpm");
    // At least the 8192 bytes written into it.
    EXPECT_GE(result.items[3].size, 8192);
    int64_t total = 0;
    for (const CleanableItem& item : result.items) total += item.size;
    EXPECT_EQ(result.totalSize, total);  // selected or not
}

TEST_F(XcodeScannerTest, TheToolsRunWithoutATimeLimitButUnderTheScansCancellation) {
    developerTools(0, ScriptedProcessRunner::exited(0, "{}"));
    std::stop_source source;
    scan(CleaningCategory::xcodeJunk, source.get_token());
    const auto requests = processes().requests();
    // Two xcode-select probes and one xcrun listing.
    ASSERT_EQ(requests.size(), 3u);
    // Stopping after the scan shows that each request carried the scan's own stop token.
    source.request_stop();
    for (const ProcessRequest& request : requests) {
        EXPECT_FALSE(request.timeout) << request.executable;
        EXPECT_FALSE(request.outputLimit) << request.executable;
        EXPECT_TRUE(request.inheritEnvironment) << request.executable;
        EXPECT_TRUE(request.stop.stop_requested()) << request.executable;
        // Every tool gets no timeout, no output limit, the parent's environment and kQuickKill's
        // kill delay.
        EXPECT_EQ(request.killAfter, kQuickKill.killAfter);
    }
}

TEST_F(XcodeScannerTest, AStoppedScanLogsNothingAboutMissingTools) {
    // xcode-select blocks until the scan is stopped.
    processes().hangUntilStopped(tools().xcodeSelect);
    std::stop_source source;
    // Stops the scan once the runner reports one hanging process; the jthread joins when the test
    // ends.
    std::jthread canceller([&] {
        processes().waitUntilHanging(1);
        source.request_stop();
    });
    CategoryResult result = scan(CleaningCategory::xcodeJunk, source.get_token());
    EXPECT_TRUE(result.items.empty());
    // A probe ended by cancellation is not reported as missing tools, and xcrun never starts.
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(processes().commandLines(), std::vector<std::string>{tools().xcodeSelect + " -p"});
}

}  // namespace
}  // namespace sorvane
