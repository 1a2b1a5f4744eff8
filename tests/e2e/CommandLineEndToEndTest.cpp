// The real sorvane executable in a Mac-like root: exact standard output, standard error and exit
// status for each command.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "e2e/MacLikeRoot.h"
#include "platform/ByteCount.h"
#include "platform/PropertyList.h"
#include "support/ExpectedUsage.h"

namespace sorvane::e2e {
namespace {

const std::string kHomePath = kHome;

// What a file of `bytes` written bytes occupies on the tmpfs that holds the root's writes.
int64_t allocated(int64_t bytes) { return (bytes + 4095) / 4096 * 4096; }

// The standard output defaults to a pipe; the other kinds reproduce a vanished reader and a full
// device.
Invocation invocation(std::vector<std::string> arguments,
                      std::vector<std::pair<std::string, std::string>> environment = {},
                      StandardOutput standardOutput = StandardOutput::pipe) {
    return Invocation{std::move(arguments), std::move(environment), standardOutput};
}

// A macro rather than a function, because GTEST_SKIP and ASSERT_EQ return from the enclosing test.
// A root that cannot be built skips the test, and any outcome other than a run fails it.
#define RUN_IN_ROOT(outcome, populate, ...)                                      \
    Outcome outcome = runInMacLikeRoot(populate, invocation(__VA_ARGS__));       \
    if (outcome.kind == Outcome::Kind::skipped) GTEST_SKIP() << outcome.message; \
    ASSERT_EQ(outcome.kind, Outcome::Kind::ran) << outcome.message

const std::string kUsage = test::kExpectedUsage;

// --- fixtures, one per category; together they form a whole Mac whose categories do not overlap

void systemJunk(RootFixture& f) {
    // Four items are expected. The agent cache and the diagnostic report count as allocated(10000)
    // and allocated(2000), and the two log files by their 5000 and 3000 bytes.
    f.fileOfSize("/Library/Caches/com.example.agent/cache.db", 10000);
    f.fileOfSize("/Library/Caches/tiny.plist", 1024);  // too small to offer
    // The link into Logs adds no item or bytes of its own.
    f.symlink("/Library/Caches/com.example.agent", "/Library/Logs/agent-link");
    f.fileOfSize("/Library/Logs/DiagnosticReports/crash.ips", 2000);
    f.fileOfSize("/private/var/log/system.log", 5000);
    f.fileOfSize(kHomePath + "/Library/Logs/helper.log", 3000);
    // Temporary entries made a moment ago are somebody's work, whatever old times they were given
    // (as `cp -a`, `rsync -a` and `tar x` give them): their change times say they are new, so none
    // of them is offered, like the fresh one beside them.
    constexpr int64_t k2020 = 1577836800;
    f.fileOfSize("/tmp/old-download.iso", 7000);
    f.setModificationTime("/tmp/old-download.iso", k2020);
    f.fileOfSize("/tmp/old-build/obj.o", 6000);
    f.setModificationTime("/tmp/old-build/obj.o", k2020);
    f.setModificationTime("/tmp/old-build", k2020);
    f.fileOfSize("/tmp/fresh-build/obj.o", 6000);
    // /private/var/tmp is treated like /tmp: its change time keeps this file out as well.
    f.fileOfSize("/private/var/tmp/old.cache", 4000);
    f.setModificationTime("/private/var/tmp/old.cache", k2020);
}

void userCache(RootFixture& f) {
    // Four items: each cache folder, including the one inside a sandbox container, counts its
    // allocated size.
    f.fileOfSize(kHomePath + "/Library/Caches/com.example.browser/data", 200000);
    f.fileOfSize(kHomePath + "/.cache/pip/wheels/w.whl", 6000);
    f.fileOfSize(kHomePath + "/Library/Containers/com.example.sandboxed/Data/Library/Caches/blob",
                 2000000);
    f.fileOfSize(kHomePath + "/Library/HTTPStorages/com.example.browser/storage", 4000);
}

void aiApps(RootFixture& f) {
    // Three items; the one-byte history file counts exactly 1 byte.
    f.fileOfSize(kHomePath + "/.ollama/logs/server.log", 3000);
    f.fileOfSize(kHomePath + "/Library/Caches/ollama/blob", 9000);
    f.fileOfSize(kHomePath + "/.ollama/history", 1);
}

void mailFiles(RootFixture& f) {
    // Two items: the downloads folder counts allocated(300000) and the container's file its 70000
    // bytes.
    f.fileOfSize(kHomePath + "/Library/Mail Downloads/ABC-123/invoice.pdf", 300000);
    f.fileOfSize(
        kHomePath + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/photo.jpg",
        70000);
}

void trashBins(RootFixture& f) {
    // Two items: old.zip by its 120000 bytes, and the project folder by two allocated 5000-byte
    // files. The link to /Library is not followed.
    f.fileOfSize(kHomePath + "/.Trash/old.zip", 120000);
    f.fileOfSize(kHomePath + "/.Trash/Old Project/a.txt", 5000);
    f.fileOfSize(kHomePath + "/.Trash/Old Project/b.txt", 5000);
    f.symlink("/Library", kHomePath + "/.Trash/shortcut");
}

void largeFiles(RootFixture& f) {
    // Sparse files count their apparent size. Only big.iso and the old old.mov are offered; the
    // recent movie of the same size, the hidden disk image and the file inside an application
    // bundle are left out, although two of them are larger.
    f.sparseFile(kHomePath + "/Downloads/big.iso", 150000000);
    f.sparseFile(kHomePath + "/Documents/old.mov", 20000000);
    f.setModificationTime(kHomePath + "/Documents/old.mov", 1577836800);  // 2020-01-01
    f.sparseFile(kHomePath + "/Documents/recent.mov", 20000000);
    f.sparseFile(kHomePath + "/Downloads/.hidden.dmg", 200000000);
    f.sparseFile(kHomePath + "/Downloads/Tool.app/Contents/big.bin", 300000000);
}

void xcodeJunk(RootFixture& f) {
    f.fileOfSize(kHomePath + "/Library/Developer/Xcode/DerivedData/App-abc/Build/x.o", 50000);
    // Fake tools: xcode-select prints a developer folder for -p. xcrun prints one
    // 7,000,000,000-byte runtime for exactly the listing arguments and fails otherwise.
    f.tool("/usr/bin/xcode-select",
           "#!/bin/sh\n[ \"$1\" = -p ] && echo /Applications/Xcode.app/Contents/Developer\n");
    f.tool("/usr/bin/xcrun",
           "#!/bin/sh\n"
           "[ \"$*\" = 'simctl runtime list -j' ] || exit 1\n"
           "cat <<'JSON'\n"
           "{\"A1\": {\"identifier\": \"A1-B2\", \"platformIdentifier\": "
           "\"com.apple.platform.iphonesimulator\", \"version\": \"17.2\", \"build\": \"21C62\", "
           "\"sizeBytes\": 7000000000, \"deletable\": true, \"lastUsedAt\": "
           "\"2024-05-01T10:20:30Z\"}}\n"
           "JSON\n");
}

void brewCache(RootFixture& f) {
    // Two cache folders. brew is only asked for its cache, and it answers with the leaked variable
    // if it sees one.
    f.fileOfSize(kHomePath + "/Library/Caches/Homebrew/downloads/pkg.tar.gz", 50000);
    f.fileOfSize("/opt/homebrew/Library/Caches/Homebrew/bottle.tar.gz", 30000);
    // Answers from HOMEBREW_CACHE when it leaks through; the scan must not pass it on.
    f.tool("/opt/homebrew/bin/brew",
           "#!/bin/sh\n[ \"$1\" = --cache ] || exit 1\n"
           "echo \"${HOMEBREW_CACHE:-/opt/homebrew/Library/Caches/Homebrew}\"\n");
}

void nodeCache(RootFixture& f) {
    f.fileOfSize(kHomePath + "/.npm/_cacache/content-v2/blob", 40000);
    // npm reports the home cache, which is counted. yarn reports a folder outside the home, yet
    // the Yarn cache under Library/Caches is still the second of the two items.
    f.tool("/opt/homebrew/bin/npm",
           "#!/bin/sh\n[ \"$*\" = 'config get cache' ] && echo \"$HOME/.npm/_cacache\"\n");
    f.fileOfSize(kHomePath + "/Library/Caches/Yarn/v6/pkg.tgz", 10000);
    f.tool("/opt/homebrew/bin/yarn",
           "#!/bin/sh\n[ \"$*\" = 'cache dir' ] && echo /tmp/elsewhere\n");
}

void dockerCache(RootFixture& f) {
    f.fileOfSize(kHomePath + "/.docker/buildx/cache/layer.tar", 25000);
    f.fileOfSize(kHomePath + "/Library/Caches/dev.kdrag0n.MacVirt/data.img", 5000);
    // docker answers only the reclaimable query. Its four figures, 1.5GB + 0B + 300MB + 2.1kB,
    // read as decimal units, sum to 1800002100, the third Docker item.
    f.tool("/usr/local/bin/docker",
           "#!/bin/sh\n[ \"$*\" = 'system df --format {{.Reclaimable}}' ] || exit 1\n"
           "printf '1.5GB (50%%)\\n0B (0%%)\\n300MB\\n2.1kB\\n'\n");
}

// items and bytes are what the scan prints for the category when only `populate` has been applied.
struct CategoryCase {
    std::string name;
    void (*populate)(RootFixture&);
    int64_t items;
    int64_t bytes;
};

const std::vector<CategoryCase>& categoryCases() {
    static const std::vector<CategoryCase> kCases = {
        {"System Junk", systemJunk, 4, allocated(10000) + allocated(2000) + 5000 + 3000},
        {"User Cache", userCache, 4,
         allocated(200000) + allocated(6000) + allocated(2000000) + allocated(4000)},
        {"AI Apps", aiApps, 3, allocated(9000) + allocated(3000) + 1},
        {"Mail Files", mailFiles, 2, allocated(300000) + 70000},
        {"Trash Bins", trashBins, 2, 120000 + 2 * allocated(5000)},
        {"Large & Old Files", largeFiles, 2, 150000000 + 20000000},
        {"Xcode Junk", xcodeJunk, 2, allocated(50000) + 7000000000},
        {"Brew Cache", brewCache, 2, allocated(50000) + allocated(30000)},
        {"Node Cache", nodeCache, 2, allocated(40000) + allocated(10000)},
        {"Docker Cache", dockerCache, 3, allocated(25000) + allocated(5000) + 1800002100},
    };
    return kCases;
}

// Dereferences the find result unchecked, so the name must be one of the table's.
const CategoryCase& categoryCase(const std::string& name) {
    const auto& cases = categoryCases();
    return *std::find_if(cases.begin(), cases.end(),
                         [&](const CategoryCase& c) { return c.name == name; });
}

// Because the fixtures share no paths, the whole Mac's figures are the sums of the per-category
// ones.
void wholeMac(RootFixture& f) {
    for (const CategoryCase& c : categoryCases()) c.populate(f);
}

// A leaked HOMEBREW_CACHE would make the fake Homebrew answer a folder outside the trusted roots.
const std::vector<std::pair<std::string, std::string>> kScanEnvironment = {
    {"HOMEBREW_CACHE", "/tmp/leaked"}};

// Pads on the right to `width`; longer text is returned uncut.
std::string padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Name column 22 wide, two spaces, items column 5 wide, five spaces, then the formatted size.
std::string tableRow(const std::string& name, int64_t items, int64_t bytes) {
    return padded(name, 22) + "  " + padded(std::to_string(items), 5) + "     " +
           formatByteCount(bytes) + "\n";
}

// One JSON array element as printed, indented four spaces, without its trailing comma.
std::string jsonRow(const std::string& name, int64_t items, int64_t bytes) {
    return "    {\"category\": \"" + name + "\", \"items\": " + std::to_string(items) +
           ", \"bytes\": " + std::to_string(bytes) + "}";
}

const std::string kHeader =
    "Category                Items     Size\n"
    "----------------------  -----     --------\n";
const std::string kRule = "----------------------  -----     --------\n";

// Scans one category alone, as a table and as JSON, in a root that holds only its fixture.
void expectCategoryAlone(const std::string& name) {
    // The same fixture is built twice, once for each output form.
    const CategoryCase& c = categoryCase(name);
    RUN_IN_ROOT(table, c.populate, {"scan", "--category", c.name}, kScanEnvironment);
    EXPECT_EQ(table.exitStatus, 0);
    EXPECT_EQ(table.err, "");
    // The total line repeats the single row's figures, because the root holds only this category's
    // files.
    EXPECT_EQ(table.out, kHeader + tableRow(c.name, c.items, c.bytes) + kRule +
                             "Total                   " + padded(std::to_string(c.items), 5) +
                             "     " + formatByteCount(c.bytes) + "\n");

    RUN_IN_ROOT(json, c.populate, {"scan", "--json", "--category", c.name}, kScanEnvironment);
    EXPECT_EQ(json.exitStatus, 0);
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(json.out, "[\n" + jsonRow(c.name, c.items, c.bytes) + "\n]\n");
}

// Any first argument that is not one of the command words opens the window; with no display to open
// it on, one line says so and points to the command-line mode.
const std::string kNoDisplay =
    "sorvane: cannot open the window: no display is set (DISPLAY and WAYLAND_DISPLAY are empty); "
    "the command-line mode needs none: run `sorvane help`\n";

TEST(CommandLineEndToEnd, UsageAndVersion) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    // The help forms ignore further arguments, as -h followed by another argument shows. Anything
    // else that is not exactly a command word opens the window and fails with status 1 for lack of
    // a display. This includes another letter case, a trailing space and an option before the
    // command.
    const std::vector<Case> cases = {
        {{"help"}, 0, kUsage, ""},
        {{"--help"}, 0, kUsage, ""},
        {{"-h", "ignored"}, 0, kUsage, ""},
        {{"version"}, 0, "Velvoro 2.0.0\n", ""},
        {{"--version"}, 0, "Velvoro 2.0.0\n", ""},
        {{"-v"}, 0, "Velvoro 2.0.0\n", ""},
        {{}, 1, "", kNoDisplay},
        {{"clean"}, 1, "", kNoDisplay},
        {{"Scan"}, 1, "", kNoDisplay},
        {{"scan "}, 1, "", kNoDisplay},
        {{"--json", "scan"}, 1, "", kNoDisplay},
        {{"--uninstall-app", "/Applications/A.app"}, 1, "", kNoDisplay},
    };
    for (const Case& c : cases) {
        // No fixture: an empty root is enough for these commands.
        RUN_IN_ROOT(run, nullptr, c.arguments);
        std::string label = c.arguments.empty() ? "(no arguments)" : c.arguments.front();
        EXPECT_EQ(run.exitStatus, c.status) << label;
        EXPECT_EQ(run.out, c.out) << label;
        EXPECT_EQ(run.err, c.err) << label;
    }
}

TEST(CommandLineEndToEnd, ADisplayThatCannotBeReachedIsOneLineNotAnAbort) {
    // The platform plugin's own fatal error would abort the process with a core dump.
    RUN_IN_ROOT(run, nullptr, {}, {{"DISPLAY", ":987"}, {"QT_QPA_PLATFORM", "xcb"}});
    EXPECT_EQ(run.exitStatus, 1);
    // Zero: the process exited normally instead of being killed by a signal.
    EXPECT_EQ(run.terminatingSignal, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "sorvane: cannot open the window: could not connect to display :987; "
              "the command-line mode needs none: run `sorvane help`\n");
}

TEST(CommandLineEndToEnd, CategoriesOutsideTheDefaultsAreUnknown) {
    // The ten categories a scan accepts, printed to standard output after the error.
    const std::string available =
        "Available: System Junk, User Cache, AI Apps, Mail Files, Trash Bins, Large & Old Files, "
        "Xcode Junk, Brew Cache, Node Cache, Docker Cache\n";
    for (const std::string category :
         {"Smart Scan", "Purgeable Space", "universal binaries", "LanguageFiles", "Junk"}) {
        RUN_IN_ROOT(run, wholeMac, {"scan", "--json", "--category", category});
        EXPECT_EQ(run.exitStatus, 1) << category;
        EXPECT_EQ(run.err, "Error: Unknown category: " + category + "\n");
        EXPECT_EQ(run.out, available);
    }
}

TEST(CommandLineEndToEnd, LostStandardOutputIsNeverReportedAsSuccess) {
    // A reader that went away ends the process quietly, like any filter on a closed pipe.
    RUN_IN_ROOT(closed, nullptr, {"help"}, {}, StandardOutput::readerGone);
    EXPECT_EQ(closed.terminatingSignal, SIGPIPE);
    EXPECT_EQ(closed.err, "");

    // A full device makes the write fail, which becomes exit status 1 and one error line.
    RUN_IN_ROOT(full, nullptr, {"version"}, {}, StandardOutput::full);
    EXPECT_EQ(full.exitStatus, 1);
    EXPECT_EQ(full.err, "Error: Cannot write standard output: No space left on device\n");
}

// One test per category, each in a root that holds only that category's fixture.
TEST(ScanCategoryEndToEnd, SystemJunk) { expectCategoryAlone("System Junk"); }
TEST(ScanCategoryEndToEnd, UserCache) { expectCategoryAlone("User Cache"); }
TEST(ScanCategoryEndToEnd, AIApps) { expectCategoryAlone("AI Apps"); }
TEST(ScanCategoryEndToEnd, MailFiles) { expectCategoryAlone("Mail Files"); }
TEST(ScanCategoryEndToEnd, TrashBins) { expectCategoryAlone("Trash Bins"); }
TEST(ScanCategoryEndToEnd, LargeFiles) { expectCategoryAlone("Large & Old Files"); }
TEST(ScanCategoryEndToEnd, XcodeJunk) { expectCategoryAlone("Xcode Junk"); }
TEST(ScanCategoryEndToEnd, BrewCache) { expectCategoryAlone("Brew Cache"); }
TEST(ScanCategoryEndToEnd, NodeCache) { expectCategoryAlone("Node Cache"); }
TEST(ScanCategoryEndToEnd, DockerCache) { expectCategoryAlone("Docker Cache"); }

// The lines of `text` between the header and the closing rule, sorted (rows come in the order
// the scans finish).
std::vector<std::string> sortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(ScanCategoryEndToEnd, FullScanTotalsAreTheSumOfItsRows) {
    std::string expectedRows;
    std::vector<std::string> expectedJson;
    int64_t items = 0;
    int64_t bytes = 0;
    // The expected rows, JSON elements and totals are built from the table.
    for (const CategoryCase& c : categoryCases()) {
        expectedRows += tableRow(c.name, c.items, c.bytes);
        expectedJson.push_back(jsonRow(c.name, c.items, c.bytes));
        items += c.items;
        bytes += c.bytes;
    }

    RUN_IN_ROOT(table, wholeMac, {"scan"}, kScanEnvironment);
    EXPECT_EQ(table.exitStatus, 0);
    EXPECT_EQ(table.err, "");
    const std::string total = "Total                   " + padded(std::to_string(items), 5) +
                              "     " + formatByteCount(bytes) + "\n";
    // Guards the substr calls below against an output that is too short.
    ASSERT_GT(table.out.size(), kHeader.size() + kRule.size() + total.size());
    EXPECT_EQ(table.out.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(table.out.substr(table.out.size() - kRule.size() - total.size()), kRule + total);
    // The rows between the header and the closing rule. Their order depends on which scans finish
    // first, so both sides are sorted.
    std::string rows = table.out.substr(
        kHeader.size(), table.out.size() - kHeader.size() - kRule.size() - total.size());
    EXPECT_EQ(sortedLines(rows), sortedLines(expectedRows));

    RUN_IN_ROOT(json, wholeMac, {"scan", "--json"}, kScanEnvironment);
    EXPECT_EQ(json.exitStatus, 0);
    EXPECT_EQ(json.err, "");
    std::vector<std::string> lines;
    std::istringstream in(json.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Twelve lines: the two brackets plus one line per category.
    ASSERT_EQ(lines.size(), 12u) << json.out;
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    std::vector<std::string> jsonRows(lines.begin() + 1, lines.end() - 1);
    // Every row but the last ends with a comma, which is checked and removed before comparing.
    for (size_t i = 0; i + 1 < jsonRows.size(); ++i) {
        ASSERT_EQ(jsonRows[i].back(), ',') << jsonRows[i];
        jsonRows[i].pop_back();
    }
    std::sort(jsonRows.begin(), jsonRows.end());
    std::sort(expectedJson.begin(), expectedJson.end());
    EXPECT_EQ(jsonRows, expectedJson);
}

TEST(ScanCategoryEndToEnd, ScannerFailuresAreLoggedAndTheScanStillFinishes) {
    auto brokenTools = [](RootFixture& f) {
        wholeMac(f);
        // Present but not executable: starting them fails.
        f.file("/opt/homebrew/bin/brew", "#!/bin/sh\n");
        f.file("/usr/local/bin/docker", "#!/bin/sh\n");
    };
    RUN_IN_ROOT(run, brokenTools, {"scan", "--json"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    // Still twelve JSON lines: both categories stay in the output, and their failures show only in
    // the log.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 12) << run.out;
    // Log lines are tab-separated level, source and message.
    EXPECT_NE(
        run.log.find("warning\tscanBrewCache()\tFailed to run /opt/homebrew/bin/brew --cache: "),
        std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("\tdocker system df failed: "), std::string::npos) << run.log;
}

TEST(DiskInfoEndToEnd, FiguresOfTheRootVolume) {
    // Nothing is written into the root, so its volume (the overlay's upper tmpfs) is empty.
    RUN_IN_ROOT(run, nullptr, {"disk-info"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    // Nothing is written, so Used is zero and Free equals Total, both being kRootVolumeBytes
    // formatted.
    const std::string size = formatByteCount(static_cast<int64_t>(kRootVolumeBytes));
    EXPECT_EQ(run.out,
              "Disk Usage:\n"
              "  Total:     " +
                  size +
                  "\n"
                  "  Used:      Zero KB\n"
                  "  Free:      " +
                  size + "\n");
}

// A minimal XML Info.plist carrying only a name and an identifier.
std::string infoPlist(const std::string& name, const std::string& identifier) {
    PlistValue info{PlistDict{}};
    info.set("CFBundleName", name);
    info.set("CFBundleIdentifier", identifier);
    return serializePropertyListXml(info).value();
}

TEST(ListEndToEnd, LongNamesAreCut) {
    auto apps = [](RootFixture& f) {
        const std::string longApp = "/Applications/Long Name.app";
        f.file(longApp + "/Contents/Info.plist",
               infoPlist("An Application With A Really Long Name For Testing",
                         "com.example.longname"));
        f.fileOfSize(longApp + "/Contents/MacOS/LongName", 5000);
        // An app whose identifier is in the com.apple namespace; the header counts two
        // applications, so it is not listed.
        f.file("/Applications/Safari.app/Contents/Info.plist",
               infoPlist("Safari", "com.apple.Safari"));
        f.file(kHomePath + "/Applications/Short.app/Contents/Info.plist",
               infoPlist("Short", "com.example.short"));
    };
    RUN_IN_ROOT(run, apps, {"list"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    // Names are cut to 35 characters and the size column is padded to 12. Long Name holds
    // allocated(5000) + 4096 = 12288 bytes, its executable plus one block for Info.plist; Short
    // holds only its Info.plist's 4096.
    EXPECT_EQ(run.out,
              "Installed Apps (2):\n"
              "  An Application With A Really Long N " +
                  padded(formatByteCount(allocated(5000) + 4096), 12) +
                  " com.example.longname\n"
                  "  Short                               " +
                  padded(formatByteCount(4096), 12) + " com.example.short\n");
}

// Under the usual locales of a server, a desktop and a language with its own letter order, the
// list ignores letter case, prefers localized names, and prints what bundles say about
// themselves escaped, one row per application.
TEST(ListEndToEnd, OrderIgnoresLetterCaseInEveryLocaleAndNamesAreEscaped) {
    const std::string aUmlaut = "\xc3\x84pple", japanese = "\xe6\x97\xa5\xe6\x9c\xac";
    auto apps = [&](RootFixture& f) {
        int i = 0;
        for (const std::string& name :
             {std::string("zed"), std::string("apple"), std::string("Banana"), japanese,
              std::string("mixed"), aUmlaut}) {
            const std::string id = "com.example.app" + std::to_string(i++);
            f.file("/Applications/" + id + ".app/Contents/Info.plist", infoPlist(name, id));
        }
        // Loc.app names itself LocPlain but has an InfoPlist.strings for its development region,
        // and the listing shows LocLocalized.
        PlistValue info{PlistDict{}};
        info.set("CFBundleName", "LocPlain");
        info.set("CFBundleIdentifier", "com.example.loc");
        info.set("CFBundleDevelopmentRegion", "en");
        f.file("/Applications/Loc.app/Contents/Info.plist", serializePropertyListXml(info).value());
        f.file("/Applications/Loc.app/Contents/Resources/en.lproj/InfoPlist.strings",
               "/* localized */ CFBundleName = \"LocLocalized\";\n");
        // A name with a terminal escape sequence, and an identifier with a newline that would fake
        // a second row.
        f.file(kHomePath + "/Applications/Evil.app/Contents/Info.plist",
               infoPlist("Evil\x1b[2J", "com.fake\nFake Row  1 TB  com.fake"));
    };
    // Control characters are printed escaped, ESC as \x1b and the newline as \n, so each
    // application stays on one row.
    const std::string evil = "Evil\\x1b[2J";
    // Letter case is ignored, the umlauted name sorts beside apple, and the Japanese name comes
    // last. Under the Swedish locale the umlauted name moves after zed.
    const std::vector<std::string> neutral = {"apple",        aUmlaut, "Banana", evil,
                                              "LocLocalized", "mixed", "zed",    japanese};
    const std::vector<std::string> swedish = {"apple", "Banana", evil,    "LocLocalized",
                                              "mixed", "zed",    aUmlaut, japanese};
    for (const char* lang : {"C.UTF-8", "en_US.UTF-8", "sv_SE.UTF-8"}) {
        RUN_IN_ROOT(run, apps, {"list"}, {{"LANG", lang}});
        EXPECT_EQ(run.exitStatus, 0) << lang;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "Installed Apps (8):") << lang;
        std::vector<std::string> names;
        while (std::getline(lines, line)) {
            ASSERT_GT(line.size(), 38u) << line;
            // The name column starts after two spaces and is 35 characters wide; its trailing
            // padding is trimmed.
            std::string name = line.substr(2, 35);
            name.erase(name.find_last_not_of(' ') + 1);
            names.push_back(name);
            if (name == evil) {
                EXPECT_TRUE(line.ends_with(" com.fake\\nFake Row  1 TB  com.fake")) << line;
            }
        }
        // C and en_US give the same order; only sv_SE differs.
        EXPECT_EQ(names, std::string(lang) == "sv_SE.UTF-8" ? swedish : neutral) << lang;
    }
}

}  // namespace
}  // namespace sorvane::e2e
