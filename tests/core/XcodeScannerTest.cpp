#include <gtest/gtest.h>

#include "core/Logger.h"
#include "core/ScanEngine.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// A home folder and fake developer tools inside one temporary folder.
struct XcodeFixture {
    test::TempDir dir;
    MemoryDefaults defaults;
    ManualClock clock;
    ScanEngineOptions options;

    XcodeFixture() {
        test::makeDirs(dir / "home");
        options.home = dir / "home";
        options.defaults = &defaults;
        options.clock = &clock;
        options.developerTools = {dir / "bin/xcode-select", dir / "bin/xcrun", dir / "bin/tmutil",
                                  dir / "bin/diskutil"};
    }
    void developerTools(int xcodeSelectStatus, const std::string& xcrunBody) {
        test::writeExecutable(options.developerTools.xcodeSelect,
                              "#!/bin/sh\necho \"$0 $*\" >> '" + dir / "calls" + "'\nexit " +
                                  std::to_string(xcodeSelectStatus) + "\n");
        test::writeExecutable(options.developerTools.xcrun,
                              "#!/bin/sh\necho \"$0 $*\" >> '" + dir / "calls" + "'\n" + xcrunBody);
    }
    std::string calls() const { return test::readFile(dir / "calls"); }
};

std::vector<LogEntry> logSince(size_t start) {
    auto entries = Logger::shared().entries();
    return {entries.begin() + static_cast<long>(std::min(start, entries.size())), entries.end()};
}

TEST(XcodeScannerTest, RuntimeListOutcomes) {
    const std::string listing =
        R"({"R1": {"identifier": "ABC", "platformIdentifier": "com.apple.platform.iphonesimulator",
                   "version": "17.2", "build": "21C62", "sizeBytes": 7000000000},
            "R2": {"identifier": "DEF", "sizeBytes": 0}})";
    const struct {
        const char* name;
        int xcodeSelectStatus;
        std::string xcrunBody;
        size_t items;
        std::vector<std::pair<LogLevel, std::string>> log;
    } cases[] = {
        {"tools present", 0, "cat <<'EOF'\n" + listing + "\nEOF\n", 1, {}},
        {"no developer directory",
         1,
         "",
         0,
         {{LogLevel::info,
           "Xcode command-line tools not found \u2014 install Xcode or run xcode-select "
           "--install"}}},
        {"unparseable listing",
         0,
         "echo '{\"a\": 1}'\n",
         0,
         {{LogLevel::warning, "simctl runtime list: could not parse JSON"}}},
        {"tool fails with a message",
         0,
         "echo 'error: no runtimes' >&2\nexit 1\n",
         0,
         {{LogLevel::warning, "simctl runtime list failed: error: no runtimes\n"}}},
        {"tool fails silently", 0, "exit 1\n", 0, {}},
        {"empty output", 0, "exit 0\n", 0, {}},
        {"empty listing", 0, "echo '{}'\n", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XcodeFixture f;
        f.developerTools(c.xcodeSelectStatus, c.xcrunBody);
        ScanEngine engine(f.options);
        const size_t mark = Logger::shared().entries().size();
        CategoryResult result = engine.scan(CleaningCategory::xcodeJunk);
        ASSERT_EQ(result.items.size(), c.items);
        auto log = logSince(mark);
        ASSERT_EQ(log.size(), c.log.size());
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].level, c.log[i].first);
            EXPECT_EQ(log[i].message, c.log[i].second);
            EXPECT_EQ(log[i].source, c.log[i].second.starts_with("Xcode command-line")
                                         ? "scanSimulatorRuntimes()"
                                         : "listSimulatorRuntimes()");
        }
        const std::string xcodeSelectCall = f.options.developerTools.xcodeSelect + " -p\n";
        if (c.xcodeSelectStatus != 0) {
            EXPECT_EQ(f.calls(), xcodeSelectCall) << "xcrun must not start";
        } else {
            EXPECT_EQ(f.calls(), xcodeSelectCall + xcodeSelectCall +
                                     f.options.developerTools.xcrun + " simctl runtime list -j\n");
        }
    }
}

TEST(XcodeScannerTest, RuntimeItemsAreUnselectedAndNamedForPeople) {
    XcodeFixture f;
    f.developerTools(0,
                     "cat <<'EOF'\n"
                     R"({"X": {"identifier": "ABC", "version": "17.2", "sizeBytes": 500,
                               "platformIdentifier": "com.apple.platform.iphonesimulator",
                               "lastUsedAt": "2024-05-01T10:20:30Z"}})"
                     "\nEOF\n");
    std::vector<std::string> reported;
    ScanEngine engine(f.options);
    CategoryResult result = engine.scan(CleaningCategory::xcodeJunk,
                                        [&](const std::string& p) { reported.push_back(p); });
    ASSERT_EQ(result.items.size(), 1u);
    const CleanableItem& item = result.items[0];
    EXPECT_EQ(item.name, "iOS 17.2");
    EXPECT_EQ(item.path, "simctl-runtime:ABC");
    EXPECT_EQ(item.size, 500);
    EXPECT_FALSE(item.isSelected);
    EXPECT_EQ(item.lastModified, Date{} + std::chrono::seconds(1714558830));
    EXPECT_EQ(result.totalSize, 500);
    EXPECT_EQ(reported, std::vector<std::string>{"iOS 17.2"});  // the name, not the path
}

TEST(XcodeScannerTest, FoldersComeFirstInTableOrderThenRuntimes) {
    XcodeFixture f;
    f.developerTools(0,
                     "cat <<'EOF'\n"
                     R"({"A": {"identifier": "small", "sizeBytes": 10},
                         "B": {"identifier": "big", "sizeBytes": 90000000}})"
                     "\nEOF\n");
    const std::string home = f.options.home;
    test::writeFileOfSize(home + "/Library/org.swift.swiftpm/cache/a", 8192);
    test::writeFileOfSize(home + "/Library/Developer/Xcode/Archives/2024/x.xcarchive/a", 4096);
    test::writeFileOfSize(home + "/Library/Developer/Xcode/DerivedData/App-abc/Build/b", 4096);
    test::writeFileOfSize(home + "/Library/Caches/org.swift.swiftpm/repositories/r", 4096);
    test::makeDirs(home + "/Library/Developer/XCTestDevices");  // empty: no item
    test::writeFile(home + "/Library/Developer/CoreSimulator/Caches/.hidden", "x");  // not counted

    ScanEngine engine(f.options);
    CategoryResult result = engine.scan(CleaningCategory::xcodeJunk);
    std::vector<std::string> paths;
    for (const CleanableItem& item : result.items) paths.push_back(item.path);
    EXPECT_EQ(paths, (std::vector<std::string>{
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
    EXPECT_GE(result.items[3].size, 8192);
    int64_t total = 0;
    for (const CleanableItem& item : result.items) total += item.size;
    EXPECT_EQ(result.totalSize, total);  // selected or not
}

}  // namespace
}  // namespace sorvane
