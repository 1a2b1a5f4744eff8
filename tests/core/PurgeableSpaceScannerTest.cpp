/*
 * Drives the purgeable-space scan with scripted answers from a snapshot listing tool and from a
 * volume tool whose property-list listing gives each snapshot's DataSize, then checks the
 * resulting items, log lines and command lines. listingXml builds that listing from snapshotEntry
 * dictionaries placed under a Snapshots key. A case table covers the tool failures and bad outputs
 * that leave no item. The last test asks getSnapshotSize about one name at a time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/PurgeableSpaceScanner.h"
#include "core/ScanEngineFixture.h"
#include "core/ScopedEnvironment.h"
#include "platform/PropertyList.h"

namespace sorvane {
namespace {

using namespace std::string_literals;
using test::ScriptedProcessRunner;

// DataSize is a PlistValue, so a case can pass text instead of an integer, which gives an entry
// the scanner passes over.
PlistValue snapshotEntry(const std::string& name, PlistValue dataSize) {
    PlistValue entry;
    entry.set("SnapshotName", name);
    entry.set("DataSize", std::move(dataSize));
    return entry;
}

std::string listingXml(PlistArray snapshots) {
    PlistValue root;
    root.set("Snapshots", std::move(snapshots));
    return serializePropertyListXml(root).value();
}

// The snapshot and volume tools answer from the scripted runner with exit status 3 and some
// noise on standard error, which is never looked at.
class PurgeableSpaceScannerTest : public test::ScanEngineTest {
protected:
    const DeveloperToolPaths& tools() const { return system.paths.developerTools; }
    void tmutil(const std::string& output) {
        processes().answer(tools().tmutil, ScriptedProcessRunner::exited(3, output, "noise"));
    }
    void diskutil(const std::string& output) {
        processes().answer(tools().diskutil, ScriptedProcessRunner::exited(3, output, "noise"));
    }
};

const std::string kFirst = "com.apple.TimeMachine.2024-01-15-123456.local";
const std::string kSecond = "com.apple.TimeMachine.2024-02-01-080000.local";
const std::string kUnknown = "com.apple.TimeMachine.2024-03-01-000000.local";
// A name with shell syntax is still listed, with no date, and the command lines checked below show
// that it never reaches a tool.
const std::string kOdd = "com.apple.TimeMachine.$(touch pwned);x";
const std::string kFar = "com.apple.TimeMachine.2300-01-15-123456.local";  // beyond Date's range

TEST_F(PurgeableSpaceScannerTest, ListsSnapshotsWithSizesAndDates) {
    test::ScopedEnvironment tz("TZ", "XYZ-2");  // UTC+2, no time-zone database needed
    // The names are surrounded by a header line, leading spaces, a trailing tab, a snapshot name
    // of another kind, and blank or whitespace-only lines. Only the names with the expected prefix
    // that the volume listing knows become items, trimmed and in listing order.
    tmutil("Snapshots for disk /:\n  " + kFirst + "\t\n" + kSecond +
           "\ncom.apple.os.update-ABCDEF\n\n" + kUnknown + "\n   \n" + kOdd + "\n" + kFar + "\n");
    // kSecond appears twice: the entry with a text size is skipped and the later integer entry
    // gives 2000000000; "other" matches no listed name.
    diskutil(listingXml({
        snapshotEntry(kSecond, PlistValue(std::string("12"))),  // unusable size: passed over
        snapshotEntry(kFirst, PlistValue(int64_t{1000000000})),
        snapshotEntry(kSecond, PlistValue(int64_t{2000000000})),
        snapshotEntry(kOdd, PlistValue(int64_t{7})),
        snapshotEntry(kFar, PlistValue(int64_t{9})),
        snapshotEntry("other", PlistValue(int64_t{5})),
    }));
    CategoryResult result = scan(CleaningCategory::purgeableSpace);

    // kUnknown is listed but is missing from the volume listing, so it is dropped with the one
    // info line checked below.
    ASSERT_EQ(result.items.size(), 4u);
    EXPECT_EQ(result.items[0].name, "TM Snapshot: " + kFirst);
    EXPECT_EQ(result.items[0].path, kFirst);  // trimmed
    EXPECT_EQ(result.items[0].size, 1000000000);
    EXPECT_FALSE(result.items[0].isSelected);
    EXPECT_EQ(result.items[0].category, CleaningCategory::purgeableSpace);
    // 12:34:56 at UTC+2.
    EXPECT_EQ(result.items[0].lastModified, Date{} + std::chrono::seconds(1705314896));
    EXPECT_EQ(result.items[1].path, kSecond);
    EXPECT_EQ(result.items[1].size, 2000000000);
    EXPECT_EQ(result.items[2].path, kOdd);
    // Shell text where the date belongs gives no date.
    EXPECT_FALSE(result.items[2].lastModified);
    EXPECT_EQ(result.items[3].path, kFar);
    EXPECT_FALSE(result.items[3].lastModified);
    EXPECT_EQ(result.totalSize, 0) << "snapshots are not part of the purgeable figure";

    EXPECT_EQ(logLines(), std::vector<std::string>{"info|getSnapshotSize(name:)|Snapshot " +
                                                   kUnknown + " not found in APFS listing"});
    // One snapshot listing and one volume listing for the whole scan; no name reaches a tool.
    EXPECT_EQ(processes().commandLines(),
              (std::vector<std::string>{tools().tmutil + " listlocalsnapshots /",
                                        tools().diskutil + " apfs listSnapshots / -plist"}));
}

// Every case ends with no item and a zero total. With no snapshot names the volume tool is never
// needed, so its absence logs nothing. Snapshot output that is not UTF-8 is dropped silently. A
// failing or unusable volume listing logs one line per listed name, and a size of zero drops the
// item without a line.
TEST_F(PurgeableSpaceScannerTest, ToolFailuresLeaveSnapshotsOutWithTheirLogLines) {
    const std::string twoLines = kFirst + "\n" + kSecond + "\n";
    const struct {
        const char* name;
        std::optional<std::string> tmutilOutput;    // none: tool missing
        std::optional<std::string> diskutilOutput;  // none: tool missing
        std::vector<std::pair<LogLevel, std::string>> log;
    } cases[] = {
        {"no snapshot tool",
         std::nullopt,
         "",
         {{LogLevel::info, "tmutil listlocalsnapshots failed: No such file or directory"}}},
        {"snapshot output not UTF-8", "com.apple.TimeMachine.\xFF\n", "", {}},
        {"no snapshots", "Snapshots for disk /:\n", std::nullopt, {}},
        {"no volume tool",
         twoLines,
         std::nullopt,
         {{LogLevel::warning, "diskutil apfs listSnapshots failed: No such file or directory"},
          {LogLevel::warning, "diskutil apfs listSnapshots failed: No such file or directory"}}},
        {"listing not a property list",
         twoLines,
         "not a plist",
         {{LogLevel::info, "Could not parse APFS snapshot plist for " + kFirst},
          {LogLevel::info, "Could not parse APFS snapshot plist for " + kSecond}}},
        {"listing with a NUL in a text",
         kFirst + "\n",
         "<plist><dict><key>Snapshots</key><array><dict><key>SnapshotName</key><string>\0"
         "</string></dict></array></dict></plist>"s,
         {{LogLevel::info, "Could not parse APFS snapshot plist for " + kFirst}}},
        {"listing with a member that is no dictionary",
         kFirst + "\n",
         listingXml({snapshotEntry(kFirst, PlistValue(int64_t{5})), PlistValue("x")}),
         {{LogLevel::info, "Could not parse APFS snapshot plist for " + kFirst}}},
        {"empty listing",
         kFirst + "\n",
         listingXml({}),
         {{LogLevel::info, "Snapshot " + kFirst + " not found in APFS listing"}}},
        {"size zero",
         kFirst + "\n",
         listingXml({snapshotEntry(kFirst, PlistValue(int64_t{0}))}),
         {}},
    };
    // The log and the scripted answers are cleared first so that no case sees another's; a tool
    // left without an answer stands for a missing tool.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        system.log.clear();
        processes().reset();
        if (c.tmutilOutput) tmutil(*c.tmutilOutput);
        if (c.diskutilOutput) diskutil(*c.diskutilOutput);
        CategoryResult result = scan(CleaningCategory::purgeableSpace);
        EXPECT_TRUE(result.items.empty());
        EXPECT_EQ(result.totalSize, 0);
        // The expected source follows from the message: snapshot-listing failures come from
        // getLocalSnapshots(), and every other line comes from getSnapshotSize(name:).
        const auto log = system.log.lines();
        ASSERT_EQ(log.size(), c.log.size());
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].level, c.log[i].first);
            EXPECT_EQ(log[i].message, c.log[i].second);
            EXPECT_EQ(log[i].source, c.log[i].second.starts_with("tmutil")
                                         ? "getLocalSnapshots()"
                                         : "getSnapshotSize(name:)");
        }
    }
}

// Calls the size lookup directly: a listed name gives its DataSize of 42, and a name absent from
// the listing gives 0.
TEST_F(PurgeableSpaceScannerTest, SnapshotSizeOfOneName) {
    diskutil(listingXml({snapshotEntry(kFirst, PlistValue(int64_t{42}))}));
    ProgressThrottle throttle;
    // A fresh throttle, no path callback and a default stop token are all the lookup needs.
    ScanContext context(system.context(), throttle, nullptr, {});
    EXPECT_EQ(getSnapshotSize(context, kFirst), 42);
    EXPECT_EQ(getSnapshotSize(context, kSecond), 0);
}

}  // namespace
}  // namespace sorvane
