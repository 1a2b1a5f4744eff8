/*
 * Tests how launch-item property lists become startup items, and the scan of the user agent,
 * system agent and system daemon folders. The parse tests serialize a dictionary in memory and
 * pass its bytes to parseLaunchItem. They check program, arguments, label, triggers and the
 * disabled flag, and for bad input a message string instead of an item. The scan tests fill
 * folders on a test system whose file system can be made to fail. They check which files become
 * items, which become issues, and the order of both.
 */
#include "system/StartupItems.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/FixtureBundle.h"
#include "support/ProcessLocale.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using Domain = PerformanceStartupDomain;
using Strings = std::vector<std::string>;

PlistValue job(PlistDict entries) { return PlistValue(std::move(entries)); }

// Serializes the value as XML and parses it as a system agent at a fixed path. On a parse error it
// records a test failure with the message and returns an empty item, so the remaining checks still
// run.
PerformanceStartupItem parsed(const PlistValue& value, const std::string& path = "/x/job.plist") {
    auto result =
        parseLaunchItem(serializePropertyListXml(value).value(), path, Domain::systemAgent);
    EXPECT_TRUE(std::holds_alternative<PerformanceStartupItem>(result))
        << std::get<std::string>(result);
    return std::holds_alternative<PerformanceStartupItem>(result)
               ? std::get<PerformanceStartupItem>(result)
               : PerformanceStartupItem{};
}

TEST(StartupItemsTest, ProgramArgumentsAndLabel) {
    // The label falls back to "job", the name of the default path's file, when it is missing,
    // blank or not a string. Without Program, the first argument becomes the program and leaves
    // the list. With Program, the first argument is dropped only when it equals Program. Entries
    // are trimmed and blank ones dropped. A list with nothing usable falls back to the bundle
    // list, and a blank Program falls back to BundleProgram.
    const struct {
        const char* name;
        PlistValue job;
        std::string label;
        std::optional<std::string> program;
        Strings arguments;
    } cases[] = {
        {"empty dictionary", job({}), "job", std::nullopt, {}},
        {"shell without Program",
         job({{"ProgramArguments", PlistValue::stringList({"/bin/sh", "-c", "echo hi"})}}), "job",
         "/bin/sh", Strings{"-c", "echo hi"}},
        {"Program differing from the first argument",
         job({{"Program", "/usr/local/bin/tool"},
              {"ProgramArguments", PlistValue::stringList({"tool", "--daemon"})}}),
         "job", "/usr/local/bin/tool", Strings{"tool", "--daemon"}},
        {"Program equal to the first argument",
         job({{"Program", "/usr/bin/tool"},
              {"ProgramArguments", PlistValue::stringList({"/usr/bin/tool", "-v"})}}),
         "job", "/usr/bin/tool", Strings{"-v"}},
        {"blank and non-string arguments fall back to the bundle list",
         job({{"ProgramArguments", PlistArray{PlistValue("  "), PlistValue(7)}},
              {"BundleProgramArguments", PlistValue::stringList({" helper ", "", "\targ\n"})}}),
         "job", "helper", Strings{"arg"}},
        {"BundleProgram when Program is blank",
         job({{"Program", " "}, {"BundleProgram", "Contents/MacOS/agent"}}),
         "job",
         "Contents/MacOS/agent",
         {}},
        {"trimmed label",
         job({{"Label", "  com.example.agent \n"}}),
         "com.example.agent",
         std::nullopt,
         {}},
        {"blank label", job({{"Label", "   "}}), "job", std::nullopt, {}},
        {"label of another type", job({{"Label", 5}}), "job", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        PerformanceStartupItem item = parsed(c.job);
        EXPECT_EQ(item.label, c.label) << c.name;
        EXPECT_EQ(item.program, c.program) << c.name;
        EXPECT_EQ(item.arguments, c.arguments) << c.name;
        EXPECT_EQ(item.sourceURL, "/x/job.plist") << c.name;
        EXPECT_EQ(item.domain, Domain::systemAgent) << c.name;
    }
}

TEST(StartupItemsTest, TriggersInTheirFixedOrderAndDisabled) {
    // Triggers come out in one fixed order, not in key order. KeepAlive counts only as true or as
    // a non-empty dictionary, which gives the conditional form. StartInterval counts only as a
    // positive number and is truncated, so 90.9 gives 90. An empty calendar list still schedules,
    // and blank watch paths do not count. RunAtLoad and Disabled take a number as well as a
    // boolean, but text such as "YES" or "60" is not read.
    const struct {
        const char* name;
        PlistValue job;
        Strings triggers;
        bool disabled;
    } cases[] = {
        {"none", job({}), {}, false},
        {"every trigger",
         job({{"NetworkState", true},
              {"QueueDirectories", PlistValue::stringList({"/q"})},
              {"WatchPaths", PlistValue::stringList({"/w"})},
              {"StartCalendarInterval", PlistDict{{"Hour", 3}}},
              {"StartInterval", 3600},
              {"KeepAlive", true},
              {"RunAtLoad", true}}),
         {"At login", "Keep alive", "Every 3600 seconds", "Scheduled", "Watches paths",
          "Watches folders", "Network state"},
         false},
        {"keep alive false", job({{"KeepAlive", false}}), {}, false},
        {"keep alive empty dictionary", job({{"KeepAlive", PlistDict{}}}), {}, false},
        {"conditional keep alive",
         job({{"KeepAlive", PlistDict{{"SuccessfulExit", false}}}}),
         {"Conditional keep alive"},
         false},
        {"interval 0", job({{"StartInterval", 0}}), {}, false},
        {"interval negative", job({{"StartInterval", -5}}), {}, false},
        {"interval 1", job({{"StartInterval", 1}}), {"Every 1 seconds"}, false},
        {"fractional interval", job({{"StartInterval", 90.9}}), {"Every 90 seconds"}, false},
        {"interval as text", job({{"StartInterval", "60"}}), {}, false},
        {"empty calendar list still schedules",
         job({{"RunAtLoad", true}, {"StartCalendarInterval", PlistArray{}}}),
         {"At login", "Scheduled"},
         false},
        {"blank watch paths", job({{"WatchPaths", PlistValue::stringList({" "})}}), {}, false},
        {"run at load as number", job({{"RunAtLoad", 1}}), {"At login"}, false},
        {"disabled as number", job({{"Disabled", 1}}), {}, true},
        {"disabled true", job({{"Disabled", true}}), {}, true},
        {"disabled as text", job({{"Disabled", "YES"}}), {}, false},
    };
    for (const auto& c : cases) {
        PerformanceStartupItem item = parsed(c.job);
        EXPECT_EQ(item.triggers, c.triggers) << c.name;
        EXPECT_EQ(item.isDisabled, c.disabled) << c.name;
    }
}

TEST(StartupItemsTest, BytesThatAreNoDictionaryGiveTheReadersMessage) {
    // Bytes that are no property list, the empty string included, give kPropertyListFormatError. A
    // valid list whose root is an array or a string gives the dictionary message, in either
    // encoding.
    const struct {
        std::string bytes;
        std::string detail;
    } cases[] = {
        {"This is not a property list.", kPropertyListFormatError},
        {"", kPropertyListFormatError},
        {serializePropertyListXml(PlistValue(PlistArray{PlistValue("a")})).value(),
         "The launch item is not a property-list dictionary."},
        {serializePropertyListBinary(PlistValue("text")).value(),
         "The launch item is not a property-list dictionary."},
    };
    for (const auto& c : cases) {
        auto result = parseLaunchItem(c.bytes, "/x/bad.plist", Domain::userAgent);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.bytes;
        EXPECT_EQ(std::get<std::string>(result), c.detail);
    }
    // A binary dictionary reads like an XML one.
    auto binary = parseLaunchItem(serializePropertyListBinary(job({{"Label", "b"}})).value(),
                                  "/x/b.plist", Domain::userAgent);
    ASSERT_TRUE(std::holds_alternative<PerformanceStartupItem>(binary));
    EXPECT_EQ(std::get<PerformanceStartupItem>(binary).label, "b");
}

class StartupScanTest : public ::testing::Test {
protected:
    // Points both system folders into the test system's root; the user folder lies under its home.
    StartupScanTest() {
        system.paths.startup.systemAgents = system.root() + "/LaunchAgents";
        system.paths.startup.systemDaemons = system.root() + "/LaunchDaemons";
    }
    std::string userAgents() const { return system.home() + "/Library/LaunchAgents"; }
    std::string agents() const { return system.paths.startup.systemAgents; }
    std::string daemons() const { return system.paths.startup.systemDaemons; }
    // Writes a dictionary holding only the label, as XML or, when asked, in binary form.
    void writeJob(const std::string& path, const std::string& label, bool binary = false) {
        PlistValue value = job({{"Label", label}});
        test::writeFile(path, binary ? serializePropertyListBinary(value).value()
                                     : serializePropertyListXml(value).value());
    }
    // Turns items into "domain label" strings, so one comparison checks both the order and the
    // domain of each item.
    std::vector<std::string> labels(const StartupScanResult& result) {
        std::vector<std::string> out;
        for (const auto& item : result.items)
            out.push_back(rawValue(item.domain) + " " + item.label);
        return out;
    }

    test::TestSystem system;
};

// The label order is the locale's; the test fixes an English one.
TEST_F(StartupScanTest, ReadsThePlistFilesOfTheThreeFoldersInDomainAndLabelOrder) {
    test::ScopedIcuLocale english("en_US");
    writeJob(daemons() + "/d.plist", "a.daemon");
    writeJob(agents() + "/z.plist", "job10");
    writeJob(agents() + "/y.plist", "Job2", true);
    writeJob(agents() + "/x.plist", "job1");
    writeJob(userAgents() + "/UPPER.PLIST", "zz.user");
    // Of the user files, only UPPER.PLIST becomes an item, so the extension is matched regardless
    // of case. The hidden file, the .txt file, the symlink and the folder named like a plist are
    // skipped without an issue. The two unreadable plists give one issue each.
    writeJob(userAgents() + "/.hidden.plist", "hidden");
    writeJob(userAgents() + "/other.txt", "not a plist name");
    test::writeFile(userAgents() + "/notes.plist", "just some text\n");
    test::writeFile(userAgents() + "/list.plist",
                    serializePropertyListXml(PlistValue(PlistArray{PlistValue(1)})).value());
    test::makeSymlink(agents() + "/x.plist", userAgents() + "/link.plist");
    test::makeDirs(userAgents() + "/folder.plist");

    auto result = scanStartupItems(system.context());
    ASSERT_TRUE(result);
    // Domains go user agent, system agent, system daemon. Within one domain, job1, Job2, job10
    // shows that case is ignored at first and digit runs are ordered by their value.
    EXPECT_EQ(labels(*result), (Strings{"userAgent zz.user", "systemAgent job1", "systemAgent Job2",
                                        "systemAgent job10", "systemDaemon a.daemon"}));
    EXPECT_EQ(result->items[0].sourceURL, userAgents() + "/UPPER.PLIST");
    // Only the two bad plists are issues. This test leaves their order open, so they are sorted by
    // title before the comparison.
    ASSERT_EQ(result->issues.size(), 2u);
    std::sort(result->issues.begin(), result->issues.end(),
              [](const auto& a, const auto& b) { return a.title < b.title; });
    EXPECT_EQ(result->issues[0],
              (PerformanceInspectionIssue{"Could not inspect list.plist",
                                          "The launch item is not a property-list dictionary."}));
    EXPECT_EQ(result->issues[1], (PerformanceInspectionIssue{"Could not inspect notes.plist",
                                                             kPropertyListFormatError}));
}

// Both items share a label, so their order must be the folder listing's. The test asks
// listFolderNames for that order instead of assuming a name order.
TEST_F(StartupScanTest, EqualLabelsKeepTheirListingOrder) {
    writeJob(agents() + "/a.plist", "same");
    writeJob(agents() + "/b.plist", "same");
    auto names = listFolderNames(posixFileSystem(), agents());
    ASSERT_TRUE(names);
    auto result = scanStartupItems(system.context());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->items.size(), 2u);
    EXPECT_EQ(result->items[0].sourceURL, agents() + "/" + (*names)[0]);
}

TEST_F(StartupScanTest, UnreadableFoldersAndFilesBecomeIssuesAndTheScanGoesOn) {
    writeJob(userAgents() + "/good.plist", "good");
    writeJob(userAgents() + "/broken.plist", "broken");
    // One byte over kLaunchFileLimit is enough to be refused with "File too large".
    test::writeFileOfSize(userAgents() + "/huge.plist", kLaunchFileLimit + 1);
    writeJob(agents() + "/hidden-by-error.plist", "never");
    // A plain file where the daemon folder should be gives "Not a directory", unlike a missing
    // folder.
    test::writeFile(daemons(), "a file where a folder should be");
    // The injected faults make the agent folder unreadable, so hidden-by-error.plist is never
    // reached. They also make reading broken.plist fail although its content is valid.
    system.files.fail(FaultInjectingFileSystem::Operation::openDirectory, agents(), EACCES);
    system.files.fail(FaultInjectingFileSystem::Operation::read, userAgents() + "/broken.plist",
                      EIO);

    auto result = scanStartupItems(system.context());
    ASSERT_TRUE(result);
    EXPECT_EQ(labels(*result), (Strings{"userAgent good"}));
    auto issues = result->issues;
    ASSERT_EQ(issues.size(), 4u);
    // The two file issues come in listing order, before the folders' issues.
    std::sort(issues.begin(), issues.begin() + 2,
              [](const auto& a, const auto& b) { return a.title < b.title; });
    // File issues name only the file, folder issues the full path; each detail is the system's
    // text for the error.
    EXPECT_EQ(issues[0],
              (PerformanceInspectionIssue{"Could not inspect broken.plist", "Input/output error"}));
    EXPECT_EQ(issues[1],
              (PerformanceInspectionIssue{"Could not inspect huge.plist", "File too large"}));
    EXPECT_EQ(issues[2],
              (PerformanceInspectionIssue{"Could not read " + agents(), "Permission denied"}));
    EXPECT_EQ(issues[3],
              (PerformanceInspectionIssue{"Could not read " + daemons(), "Not a directory"}));
}

TEST_F(StartupScanTest, MissingFoldersAreNoIssueAndAStopEndsTheScanWithoutAResult) {
    test::writeFile(system.root() + "/file", "");
    // The agent folder path runs through a regular file, which is treated like a missing folder:
    // the scan succeeds with no items and no issues.
    system.paths.startup.systemAgents = system.root() + "/file/LaunchAgents";
    auto empty = scanStartupItems(system.context());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->items.empty());
    EXPECT_TRUE(empty->issues.empty());

    writeJob(userAgents() + "/a.plist", "a");
    // A stop requested before the scan starts gives no result at all, even though a readable job
    // now exists.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(scanStartupItems(system.context(), stop.get_token()));
}

}  // namespace
}  // namespace sorvane
