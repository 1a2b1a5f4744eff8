/*
 * Tests the command line front end: which argument lists select it, how option values are read,
 * usage, version and error output, category filter matching, and the exact scan table, scan JSON,
 * disk-info and app list layouts. Fixture tests go through run(), which calls runCLI in process
 * and collects exit status, stdout and stderr in a CliRun. Bundles written under root_ or
 * system.home() are what the list command and AppInfoFetcher then see. The plain TEST cases call
 * the helpers isCommandLineInvocation, cliOptionValue, printScanTable and printScanJSON directly,
 * without a fixture.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/AppInfoFetcher.h"
#include "platform/ByteCount.h"
#include "support/ExpectedUsage.h"
#include "support/FixtureBundle.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

const char* const kUsage = test::kExpectedUsage;

// Printed on stdout after an unknown-category error, with or without --json; its ten names are the
// default categories that the scan tests below count.
const char* const kAvailable =
    "Available: System Junk, User Cache, AI Apps, Mail Files, Trash Bins, Large & Old Files, "
    "Xcode Junk, Brew Cache, Node Cache, Docker Cache\n";

struct CliRun {
    // Stays -1 only if runCLI is never reached, so a zero here always comes from the command
    // itself.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command line in-process against an empty fixture home, with every fixed system path
// below a fixture root and the scripted runner: no folder or tool of the machine is reached.
class CommandLineTest : public ::testing::Test {
protected:
    // root_ reads system, so system must stay declared before root_: members are initialized in
    // declaration order, not in the order of this list.
    CommandLineTest() : root_(system.sandboxPaths()) {}

    CliRun run(const std::vector<std::string>& arguments) {
        // Fresh streams on each call keep one case's output from leaking into the next case in a
        // loop.
        std::ostringstream out;
        std::ostringstream err;
        CliEnvironment env(out, err, system.context());
        CliRun result;
        result.status = runCLI(arguments, env);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    test::TestSystem system;
    const std::string root_;
};

// Only the element after the program name is checked, by exact, case-sensitive match with no
// trimming: "Scan" and " scan" fail, an option such as "--json" in that place fails, and arguments
// after the word do not matter.
TEST(CommandWordsTest, OnlyTheNineWordsInSecondPlaceSelectTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{"sorvane"}, false},
        {{}, false},
        {{"sorvane", "scan"}, true},
        {{"sorvane", "disk-info", "x"}, true},
        {{"sorvane", "list"}, true},
        {{"sorvane", "help"}, true},
        {{"sorvane", "--help"}, true},
        {{"sorvane", "-h"}, true},
        {{"sorvane", "version"}, true},
        {{"sorvane", "--version"}, true},
        {{"sorvane", "-v"}, true},
        {{"sorvane", "Scan"}, false},
        {{"sorvane", " scan"}, false},
        {{"sorvane", "--uninstall-app", "/Applications/A.app"}, false},
        {{"sorvane", "--json", "scan"}, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        // Brackets make empty or space-padded arguments visible in a failure, e.g. [sorvane][
        // scan].
        for (const auto& a : c.arguments) joined += "[" + a + "]";
        EXPECT_EQ(isCommandLineInvocation(c.arguments), c.expected) << joined;
    }
    // The nine words are those the true cases use: scan, disk-info, list, help, --help, -h,
    // version, --version, -v.
    EXPECT_EQ(cliCommandWords().size(), 9u);
}

// The value is whatever element follows the first occurrence, even another option or an empty
// string; nullopt only when the option is absent or is the last element.
TEST(CommandLineOptionTest, ValueFollowsTheFirstOccurrence) {
    using Options = std::vector<std::string>;
    EXPECT_EQ(cliOptionValue("--category", Options{"--category", "Trash Bins"}), "Trash Bins");
    EXPECT_EQ(cliOptionValue("--category", Options{"--category", "a", "--category", "b"}), "a");
    EXPECT_EQ(cliOptionValue("--category", Options{"--json", "--category"}), std::nullopt);
    EXPECT_EQ(cliOptionValue("--category", Options{"--json"}), std::nullopt);
    EXPECT_EQ(cliOptionValue("--category", Options{"--category", "--json"}), "--json");
    EXPECT_EQ(cliOptionValue("--category", Options{"--category", ""}), "");
}

// A help or version word in first place wins over any later arguments. An unknown first word exits
// 1, prints usage on stdout and echoes the word verbatim on stderr, UTF-8 included.
TEST_F(CommandLineTest, UsageVersionAndUnknownCommands) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    const std::string usage = kUsage;
    const std::vector<Case> cases = {
        {{}, 0, usage, ""},
        {{"help"}, 0, usage, ""},
        {{"--help"}, 0, usage, ""},
        {{"-h", "--json", "extra"}, 0, usage, ""},
        {{"version"}, 0, "Velvoro 2.0.0\n", ""},
        {{"--version"}, 0, "Velvoro 2.0.0\n", ""},
        {{"-v", "scan"}, 0, "Velvoro 2.0.0\n", ""},
        {{"Scan"}, 1, usage, "Error: Unknown command: Scan\n"},
        {{"--json", "scan"}, 1, usage, "Error: Unknown command: --json\n"},
        {{""}, 1, usage, "Error: Unknown command: \n"},
        {{"caf\xc3\xa9"}, 1, usage, "Error: Unknown command: caf\xc3\xa9\n"},
    };
    for (const Case& c : cases) {
        CliRun r = run(c.arguments);
        std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(r.status, c.status) << label;
        EXPECT_EQ(r.out, c.out) << label;
        EXPECT_EQ(r.err, c.err) << label;
    }
}

TEST_F(CommandLineTest, CategoriesOutsideTheDefaultsAreUnknown) {
    // Categories outside the ten defaults, the empty string and an underscored spelling are all
    // rejected; placing --json before --category leaves the error output plain text.
    for (std::string filter : {"Smart Scan", "Purgeable Space", "Universal Binaries",
                               "Language Files", "nonsense", "", "Brew_Cache"}) {
        for (bool json : {false, true}) {
            std::vector<std::string> arguments = {"scan", "--category", filter};
            if (json) arguments.insert(arguments.begin() + 1, "--json");
            CliRun r = run(arguments);
            EXPECT_EQ(r.status, 1) << filter;
            EXPECT_EQ(r.err, "Error: Unknown category: " + filter + "\n");
            EXPECT_EQ(r.out, kAvailable) << filter;
        }
    }
}

TEST_F(CommandLineTest, AnUnknownCategoryIsEchoedWithItsControlCharactersEscaped) {
    CliRun r = run({"scan", "--category", "\x1b]0;owned\x07\x1b[2J\nJunk\xe2\x80\xae"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: Unknown category: \\x1b]0;owned\\x07\\x1b[2J\\nJunk\\u202e\n");
    EXPECT_EQ(r.out, kAvailable);
}

// The names of the rows of a JSON run, checking the fixed layout of every line on the way.
std::vector<std::string> jsonRowNames(const std::string& out) {
    std::vector<std::string> names;
    // Parsing first makes malformed JSON throw and fail the test before the line checks run.
    nlohmann::json array = nlohmann::json::parse(out);
    EXPECT_TRUE(array.is_array());
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    EXPECT_EQ(all.front(), "[");
    EXPECT_EQ(all.back(), "]");
    // One row per line between a lone "[" and a lone "]": one row gives 3 lines.
    EXPECT_EQ(all.size(), array.size() + 2);
    for (size_t i = 0; i < array.size(); ++i) {
        const auto& row = array[i];
        names.push_back(row["category"].get<std::string>());
        // Four-space indent, keys in the order category, items, bytes, and a comma on every row
        // but the last; row.size() == 3 rules out extra keys.
        std::string expected = "    {\"category\": \"" + names.back() +
                               "\", \"items\": " + std::to_string(row["items"].get<int64_t>()) +
                               ", \"bytes\": " + std::to_string(row["bytes"].get<int64_t>()) + "}" +
                               (i + 1 < array.size() ? "," : "");
        EXPECT_EQ(all[i + 1], expected);
        EXPECT_EQ(row.size(), 3u);
    }
    return names;
}

// Letter case and spaces are ignored: "brewcache", "TRASH  BINS", " trash bins " and
// "large&oldfiles" all match. Only the first --category counts, so "mail files" wins over
// "nonsense".
TEST_F(CommandLineTest, CategoryFilterIgnoresLetterCaseAndSpaces) {
    struct Case {
        std::vector<std::string> options;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--json", "--category", "Brew Cache"}, "Brew Cache"},
        {{"--json", "--category", "brewcache"}, "Brew Cache"},
        {{"--category", "TRASH  BINS", "--json"}, "Trash Bins"},
        {{"--category", " trash bins ", "--json"}, "Trash Bins"},
        {{"--category", "large&oldfiles", "--json"}, "Large & Old Files"},
        {{"--category", "mail files", "--category", "nonsense", "--json"}, "Mail Files"},
        {{"--category", "Ai Apps", "--json"}, "AI Apps"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"scan"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        CliRun r = run(arguments);
        EXPECT_EQ(r.status, 0) << c.expected;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(jsonRowNames(r.out), std::vector<std::string>{c.expected});
    }
}

TEST_F(CommandLineTest, ScanWithoutFilterCoversTheTenDefaultCategories) {
    std::set<std::string> expected;
    for (CleaningCategory category : defaultScanCategories())
        expected.insert(displayName(category));

    // "--category" as the last option is ignored.
    CliRun json = run({"scan", "--json", "--category"});
    EXPECT_EQ(json.status, 0);
    std::vector<std::string> names = jsonRowNames(json.out);
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    CliRun table = run({"scan"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.err, "");
    std::istringstream lines(table.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Header, rule, ten category rows, rule, total: 14 lines.
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[0], "Category                Items     Size");
    EXPECT_EQ(all[1], "----------------------  -----     --------");
    EXPECT_EQ(all[12], all[1]);
    EXPECT_EQ(all[13].substr(0, 24), "Total                   ");
    std::set<std::string> rowNames;
    for (size_t i = 2; i < 12; ++i) {
        // The name column is 22 characters followed by two spaces; trailing padding is cut off
        // before the name is compared.
        std::string name = all[i].substr(0, 22);
        rowNames.insert(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(rowNames, expected);
}

// A category that finds nothing still gets a row: zero items and "Zero KB" in the table, 0 bytes
// in JSON.
TEST_F(CommandLineTest, EmptyCategoryPrintsZeroRow) {
    CliRun table = run({"scan", "--category", "Trash Bins"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out,
              "Category                Items     Size\n"
              "----------------------  -----     --------\n"
              "Trash Bins              0         Zero KB\n"
              "----------------------  -----     --------\n"
              "Total                   0         Zero KB\n");
    CliRun json = run({"scan", "--category", "trash bins", "--json"});
    EXPECT_EQ(json.out, "[\n    {\"category\": \"Trash Bins\", \"items\": 0, \"bytes\": 0}\n]\n");
}

// The items column is 5 wide plus 5 spaces, so a six-digit count pushes the size one place right.
// Totals: 3+123456+1 = 123460 items and 1500000+999+1 = 1501000 bytes, shown as "1.5 MB". One byte
// is written singular.
TEST(ScanOutputTest, TableAndJsonLayout) {
    const std::vector<ScanRow> rows = {
        {"Large & Old Files", 3, 1500000},
        {"Trash Bins", 123456, 999},
        {"Docker Cache", 1, 1},
    };
    std::ostringstream table;
    printScanTable(rows, table);
    EXPECT_EQ(table.str(),
              "Category                Items     Size\n"
              "----------------------  -----     --------\n"
              "Large & Old Files       3         1.5 MB\n"
              "Trash Bins              123456     999 bytes\n"
              "Docker Cache            1         1 byte\n"
              "----------------------  -----     --------\n"
              "Total                   123460     1.5 MB\n");

    std::ostringstream json;
    printScanJSON(rows, json);
    EXPECT_EQ(json.str(),
              "[\n"
              "    {\"category\": \"Large & Old Files\", \"items\": 3, \"bytes\": 1500000},\n"
              "    {\"category\": \"Trash Bins\", \"items\": 123456, \"bytes\": 999},\n"
              "    {\"category\": \"Docker Cache\", \"items\": 1, \"bytes\": 1}\n"
              "]\n");

    std::ostringstream empty;
    // No rows still prints both brackets, each on its own line.
    printScanJSON({}, empty);
    EXPECT_EQ(empty.str(), "[\n]\n");
}

// --json is ignored here. The output is always four lines, each label padded to 13 characters.
TEST_F(CommandLineTest, DiskInfoPrintsFourLinesWithoutPurgeableSpace) {
    CliRun r = run({"disk-info", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    ASSERT_EQ(all.size(), 4u) << r.out;
    EXPECT_EQ(all[0], "Disk Usage:");
    EXPECT_EQ(all[1].substr(0, 13), "  Total:     ");
    EXPECT_EQ(all[2].substr(0, 13), "  Used:      ");
    EXPECT_EQ(all[3].substr(0, 13), "  Free:      ");
}

TEST_F(CommandLineTest, ListPadsAndCutsColumns) {
    const std::string accented = "R\xc3\xa9sum\xc3\xa9 Studio Pro " + std::string(30, 'x');  // 48
    // Four bundles are written but only three apps are listed: the output holds Long, Resume and
    // Short, in the order the fetcher returns them, which the size indices below rely on.
    test::writeAppBundle(root_ + "/Applications/Long.app", "com.example.long",
                         "An Application With A Very Long Name Indeed");
    // A real executable size makes Long's size column differ from the others.
    test::writeFileOfSize(root_ + "/Applications/Long.app/Contents/MacOS/Long", 150000);
    test::writeAppBundle(root_ + "/Applications/Resume.app", "com.example.resume", accented);
    test::writeAppBundle(system.home() + "/Applications/Short.app", "com.example.short", "Short");
    test::writeAppBundle(root_ + "/Applications/Safari.app", "com.apple.Safari", "Safari");

    std::vector<InstalledApp> apps = AppInfoFetcher(system.context()).fetchInstalledApps();
    ASSERT_EQ(apps.size(), 3u);
    // Sizes are left-aligned in a 12-character column.
    auto sizeColumn = [&](size_t i) {
        std::string text = formatByteCount(apps[i].size);
        return text + std::string(12 - text.size(), ' ');
    };
    CliRun r = run({"list", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Names are cut or padded to 35 characters, counting characters rather than bytes: 18
    // characters of accented text plus 17 x's make 35, and the é is never split.
    EXPECT_EQ(r.out,
              "Installed Apps (3):\n"
              "  An Application With A Very Long Nam " +
                  sizeColumn(0) +
                  " com.example.long\n"
                  "  R\xc3\xa9sum\xc3\xa9 Studio Pro " +
                  std::string(17, 'x') + " " + sizeColumn(1) +
                  " com.example.resume\n"
                  "  Short                               " +
                  sizeColumn(2) + " com.example.short\n");
}

// The escaped name is 27 characters, 4 each for Evil, \x1b, \x1b, ]0;t, \x07 and Name plus 3 for
// [2J, so it gets 8 spaces of padding. The bundle id's newline is escaped the same way.
TEST_F(CommandLineTest, ListShowsControlCharactersEscapedOnOneRow) {
    // Any program of the user can write ~/Applications: a line break must not forge a row and an
    // escape sequence must not reach the terminal. The name column is measured escaped.
    test::writeAppBundle(system.home() + "/Applications/Fake.app",
                         "com.fake\nFake Row  1 TB  com.fake", "Evil\x1b[2J\x1b]0;t\x07Name");
    CliRun r = run({"list"});
    EXPECT_EQ(r.status, 0);
    const std::string size =
        formatByteCount(AppInfoFetcher(system.context()).fetchInstalledApps().at(0).size);
    EXPECT_EQ(r.out,
              "Installed Apps (1):\n"
              "  Evil\\x1b[2J\\x1b]0;t\\x07Name" +
                  std::string(35 - 27, ' ') + " " + size + std::string(12 - size.size(), ' ') +
                  " com.fake\\nFake Row  1 TB  com.fake\n");
}

// With no bundles anywhere, only the header line with a count of zero is printed.
TEST_F(CommandLineTest, ListWithNoApplicationsPrintsACountOfZero) {
    CliRun r = run({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Installed Apps (0):\n");
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace sorvane
