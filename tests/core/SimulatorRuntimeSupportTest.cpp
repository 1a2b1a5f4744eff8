/*
 * Checks the helpers around simulator runtimes: strict reading of internet date-times, naming of
 * platforms and runtimes, parsing and sorting the JSON runtime list, turning it into cleanable
 * items, and launching tools through xcrun. The launch tests run against a scripted process runner
 * and a capturing log, held together in DeveloperTools. Each test scripts answers by executable
 * path, then inspects the result, the recorded requests and the log lines. runXcrun is expected to
 * ask xcode-select for a developer directory before starting xcrun, unless another availability
 * check is given. A missing directory, a failed launch or a stop request must come back as status
 * -1.
 */
#include "core/SimulatorRuntimeSupport.h"

#include <gtest/gtest.h>

#include "support/CapturingLog.h"
#include "support/ScriptedProcessRunner.h"

namespace sorvane {
namespace {

namespace srs = SimulatorRuntimeSupport;
using std::nullopt;
using std::optional;
using std::string;

// Builds a Date the given number of seconds after Date's epoch; the expected instants below are
// written this way.
Date utc(int64_t unixSeconds) { return Date{} + std::chrono::seconds(unixSeconds); }

// The first three texts name one instant in three offsets: 12:20:30 at +02:00 and 05:50:30 at
// -04:30 are both 10:20:30Z.
TEST(SimulatorRuntimeSupportTest, InternetDateTimeIsReadStrictly) {
    const struct {
        const char* text;
        optional<Date> expected;
    } cases[] = {
        {"2024-05-01T10:20:30Z", utc(1714558830)},
        {"2024-05-01T12:20:30+02:00", utc(1714558830)},
        {"2024-05-01T05:50:30-04:30", utc(1714558830)},
        {"2024-02-29T00:00:00Z", utc(1709164800)},
        {"2024-05-01T10:20:30.123Z", nullopt},  // fractional seconds
        {"2024-05-01 10:20:30Z", nullopt},
        {"2024-05-01T10:20:30", nullopt},  // no time zone
        {"2024-05-01t10:20:30Z", nullopt},
        {"2024-05-01T10:20:30+0200", nullopt},
        {"2023-02-29T00:00:00Z", nullopt},
        {"2024-13-01T00:00:00Z", nullopt},
        {"2024-05-01T24:00:00Z", nullopt},
        {"2024-05-01T10:60:00Z", nullopt},
        {"+024-05-01T10:20:30Z", nullopt},
        {"", nullopt},
        // Outside the range of Date.
        {"2300-01-01T00:00:00Z", nullopt},
        {"1012-02-29T23:59:59-05:30", nullopt},
    };
    // The parser rejects fractional seconds, a space or lower-case t as separator, a missing zone,
    // an offset without a colon, an impossible date such as 29 February 2023, hour 24, minute 60,
    // a signed year, and instants outside what Date can hold.
    for (const auto& c : cases) EXPECT_EQ(srs::parseInternetDateTime(c.text), c.expected) << c.text;
}

// Matching looks for platform words inside the identifier, not for whole identifiers, so
// "custom.watch" and "my.xr" are named too. It is case-sensitive, so "IPHONE" gives nothing.
TEST(SimulatorRuntimeSupportTest, PlatformNames) {
    const struct {
        optional<string> identifier;
        optional<string> expected;
    } cases[] = {
        {nullopt, nullopt},
        {"com.apple.platform.iphonesimulator", "iOS"},
        {"com.apple.platform.watchsimulator", "watchOS"},
        {"com.apple.platform.appletvsimulator", "tvOS"},
        {"com.apple.platform.xrsimulator", "visionOS"},
        {"custom.iphone.thing", "iOS"},
        {"custom.watch", "watchOS"},
        {"com.example.tvthing", "tvOS"},
        {"my.xr", "visionOS"},
        {"my.vision", "visionOS"},
        {"com.apple.platform.IPHONEsimulator", nullopt},  // case-sensitive
        {"com.apple.platform.macosx", nullopt},
        {"", nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(srs::platformName(c.identifier), c.expected) << c.identifier.value_or("<none>");
}

// Present parts are joined as "platform version (build)". A lone build is labelled "Simulator
// Runtime", and empty strings count as present, which yields two spaces and empty parentheses.
TEST(SimulatorRuntimeSupportTest, DisplayNames) {
    const struct {
        optional<string> platform, version, build;
        const char* expected;
    } cases[] = {
        {"iOS", "17.2", "21C62", "iOS 17.2 (21C62)"},
        {nullopt, nullopt, "21C62", "Simulator Runtime (21C62)"},
        {nullopt, nullopt, nullopt, "Simulator Runtime"},
        {"tvOS", nullopt, nullopt, "tvOS"},
        {nullopt, "1.0", nullopt, "1.0"},
        {"", "", "", "  ()"},  // empty texts count as present
    };
    for (const auto& c : cases)
        EXPECT_EQ(srs::runtimeDisplayName(c.platform, c.version, c.build), c.expected);
}

TEST(SimulatorRuntimeSupportTest, ParsesAndSortsTheRuntimeList) {
    const char* json = R"(
      {
        "A": {"identifier": "id-ios10", "platformIdentifier": "com.apple.platform.iphonesimulator",
              "version": "10.0", "sizeBytes": 1000},
        "B": {"identifier": "id-ios9", "platformIdentifier": "com.apple.platform.iphonesimulator",
              "version": "9.3", "sizeBytes": 1000.75},
        "C": {"platformIdentifier": "com.apple.platform.xrsimulator", "version": "1.0",
              "build": "21N301", "sizeBytes": 5000000000, "deletable": false,
              "lastUsedAt": "2024-05-01T10:20:30Z"},
        "D": {"identifier": 7, "sizeBytes": "12", "deletable": "no",
              "lastUsedAt": "2024-05-01T10:20:30.5Z"},
        "E": {"identifier": "huge", "sizeBytes": 18446744073709551615},
        "F": {"identifier": "huger", "sizeBytes": 1e300},
        "G": {"identifier": "neg", "sizeBytes": -5}
      }
    )";
    // The list comes back sorted by size, largest first: C with 5000000000 bytes, then the two
    // 1000-byte iOS runtimes, then the zero sizes, and -5 last.
    auto runtimes = srs::parseRuntimeList(json);
    ASSERT_TRUE(runtimes);
    ASSERT_EQ(runtimes->size(), 7u);
    const auto& r = *runtimes;
    EXPECT_EQ(r[0].identifier, "C");  // no "identifier" member: the key
    EXPECT_EQ(r[0].displayName, "visionOS 1.0 (21N301)");
    EXPECT_EQ(r[0].sizeBytes, 5000000000);
    EXPECT_FALSE(r[0].deletable);
    EXPECT_EQ(r[0].lastUsedAt, utc(1714558830));
    // Equal sizes: numbers inside names compare by value.
    EXPECT_EQ(r[1].displayName, "iOS 9.3");
    // 1000.75 is cut to 1000, which ties it with A and lets the name decide the order.
    EXPECT_EQ(r[1].sizeBytes, 1000);
    EXPECT_EQ(r[2].displayName, "iOS 10.0");
    // Wrong member types fall back; out-of-range sizes count as 0.
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(r[i].sizeBytes, 0) << r[i].identifier;
    // A negative size is kept as it is and sorts last.
    EXPECT_EQ(r[6].sizeBytes, -5);
    const auto d = std::find_if(r.begin(), r.end(), [](auto& x) { return x.identifier == "D"; });
    ASSERT_NE(d, r.end());
    // D's members all have the wrong types. Identifier 7 gives way to the key, "no" leaves
    // deletable at true, the fractional date is not read, and with no platform, version or build
    // the name falls back.
    EXPECT_TRUE(d->deletable);
    EXPECT_FALSE(d->lastUsedAt);
    EXPECT_EQ(d->displayName, "Simulator Runtime");

    // Items keep the runtimes' order. Each is placed in Xcode Junk, unselected, with the path
    // simctl-runtime: plus the identifier and lastUsedAt as its modification date.
    auto items = srs::cleanableItems(r);
    ASSERT_EQ(items.size(), 3u);  // sizes of 0 and below give no item; "deletable" is not asked
    EXPECT_EQ(items[0].path, "simctl-runtime:C");
    EXPECT_EQ(items[0].name, "visionOS 1.0 (21N301)");
    EXPECT_EQ(items[0].category, CleaningCategory::xcodeJunk);
    EXPECT_FALSE(items[0].isSelected);
    EXPECT_EQ(items[0].lastModified, utc(1714558830));
    EXPECT_EQ(items[2].path, "simctl-runtime:id-ios10");
}

// The whole text must be one JSON object whose members are all objects; an empty object is a
// valid, empty list rather than a failure.
TEST(SimulatorRuntimeSupportTest, RejectsListingsThatAreNotAnObjectOfObjects) {
    const char* rejected[] = {"",           "  \n", "[]",       "{\"a\": {}, \"b\": 1}",
                              "{\"a\": {}", "null", "\"text\"", "{\"a\": []}"};
    for (const char* text : rejected) EXPECT_FALSE(srs::parseRuntimeList(text)) << text;
    auto empty = srs::parseRuntimeList(" {} \n");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// The developer tools answering from a scripted runner, with a captured log.
struct DeveloperTools {
    test::ScriptedProcessRunner processes;
    test::CapturingLog log;
    DeveloperToolPaths paths{"/dev-tools/xcode-select", "/dev-tools/xcrun", "/dev-tools/tmutil",
                             "/dev-tools/diskutil"};
    ToolLaunch launch{processes, {}, {}};

    // Scripts xcode-select to print a developer directory and exit with the given status, so the
    // status alone decides the check.
    void developerDirectory(int status) {
        processes.answer(paths.xcodeSelect,
                         test::ScriptedProcessRunner::exited(status, "/Applications/Xcode.app\n"));
    }
    // True when any recorded request targeted xcrun, that is, when runXcrun got past its checks.
    bool xcrunRan() const {
        for (const ProcessRequest& request : processes.requests())
            if (request.executable == paths.xcrun) return true;
        return false;
    }
};

// runTool returns the exit status. Here signal 9 is reported as 137, that is 128 plus its number,
// and a process that failed to start or was cancelled gives -1.
TEST(SimulatorRuntimeSupportTest, RunToolReportsStatusOrMinusOne) {
    DeveloperTools tools;
    ProcessResult signaled;
    signaled.outcome = ProcessResult::Outcome::signaled;
    signaled.signal = 9;
    const struct {
        ProcessResult result;
        int32_t status;
    } cases[] = {
        {test::ScriptedProcessRunner::exited(3), 3},
        {test::ScriptedProcessRunner::exited(0), 0},
        {signaled, 137},
        {test::ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart), -1},
        {test::ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::cancelled), -1},
    };
    for (const auto& c : cases) {
        // Resets between cases so the last recorded request belongs to the last case.
        tools.processes.reset();
        tools.processes.answer(tools.paths.xcodeSelect, c.result);
        EXPECT_EQ(srs::runTool(tools.launch, tools.paths.xcodeSelect, {"-p"}), c.status);
    }
    const ProcessRequest request = tools.processes.requests().back();
    EXPECT_EQ(request.arguments, std::vector<std::string>{"-p"});
    // runTool puts neither a timeout nor an output limit on the request.
    EXPECT_FALSE(request.timeout);
    EXPECT_FALSE(request.outputLimit);
}

// xcode-select exiting with 2 stops runXcrun before xcrun starts: the result is status -1 with the
// install advice as standard error, and one warning is logged.
TEST(SimulatorRuntimeSupportTest, RunXcrunChecksTheDeveloperDirectoryFirst) {
    DeveloperTools tools;
    tools.developerDirectory(2);
    tools.processes.answer(tools.paths.xcrun, test::ScriptedProcessRunner::exited(0, "hi"));
    auto result =
        srs::runXcrun(tools.launch, tools.log, tools.paths, {"simctl", "runtime", "list", "-j"});
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError,
              "Xcode command-line tools not found \u2014 install Xcode or run xcode-select "
              "--install");
    EXPECT_FALSE(tools.xcrunRan());
    auto log = tools.log.lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "No active developer directory reported by xcode-select");
    EXPECT_EQ(log[0].level, LogLevel::warning);
    EXPECT_EQ(log[0].source, "runXcrun(_:availabilityCheck:)");

    // Another availability check replaces the probe.
    tools.log.clear();
    // A supplied availability check replaces the xcode-select probe. commandLines() joins
    // arguments with spaces, so "a b" and "c" read as "a b c".
    result = srs::runXcrun(tools.launch, tools.log, tools.paths, {"a b", "c"},
                           [](const DeveloperToolPaths&) { return true; });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.standardOutput, "hi");
    EXPECT_EQ(tools.processes.commandLines().back(), tools.paths.xcrun + " a b c");
    EXPECT_TRUE(tools.log.lines().empty());
}

// xcrun has no scripted answer here, and its launch failure becomes status -1, with the error as
// standard error and a warning that quotes the command.
TEST(SimulatorRuntimeSupportTest, RunXcrunReportsALaunchFailure) {
    DeveloperTools tools;
    tools.developerDirectory(0);
    auto result =
        srs::runXcrun(tools.launch, tools.log, tools.paths, {"simctl", "runtime", "list", "-j"});
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.standardError, "No such file or directory");
    auto log = tools.log.lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message,
              "xcrun simctl runtime list -j failed to launch: No such file or directory");
    EXPECT_EQ(log[0].level, LogLevel::warning);
}

// Standard output that is not valid UTF-8 is dropped, while the exit status and the valid standard
// error are kept.
TEST(SimulatorRuntimeSupportTest, RunXcrunDropsOutputThatIsNotUtf8AndKeepsTheStatus) {
    DeveloperTools tools;
    tools.developerDirectory(0);
    tools.processes.answer(tools.paths.xcrun,
                           test::ScriptedProcessRunner::exited(4, "\xFF\xFE", "fine"));
    auto result = srs::runXcrun(tools.launch, tools.log, tools.paths, {});
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "fine");
}

// A stop requested before the call makes runXcrun return -1 with empty output and no log line,
// without starting xcrun.
TEST(SimulatorRuntimeSupportTest, AStoppedRunAnswersNothingAndLogsNothing) {
    DeveloperTools tools;
    tools.developerDirectory(0);
    std::stop_source source;
    source.request_stop();
    ToolLaunch stopped{tools.processes, source.get_token(), {}};
    auto result = srs::runXcrun(stopped, tools.log, tools.paths, {"simctl"});
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.standardError, "");
    EXPECT_TRUE(tools.log.lines().empty());
    EXPECT_FALSE(tools.xcrunRan());
}

}  // namespace
}  // namespace sorvane
