/*
 * Checks the scan engine's building blocks against a temporary file tree: the empty smart scan,
 * the progress throttle shared by an engine's contexts, and disk figures from the startup volume.
 * It also covers top-level directory listing with its exclusion rules, measuring with reports and
 * stopping, modification dates, and the item-list helpers. TestSystem supplies the clock, the log
 * and a fault-injecting file system, so a test can make one operation on one path fail with a
 * chosen errno and then read the log lines this causes. ScanContext ties a system context to a
 * ProgressThrottle, an optional path callback and a stop token.
 */
#include "core/ScanEngine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "core/ItemLists.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::makeDirs;
using test::TempDir;
using test::TestSystem;
using test::writeFile;
using test::writeFileOfSize;
using Operation = FaultInjectingFileSystem::Operation;

// A clock whose monotonic time moves one second at every reading, so every report is delivered.
class RacingClock final : public Clock {
public:
    Date now() const override { return Date{}; }
    // Each reading moves one second, so any two reports lie more than 0.1 s apart and the throttle
    // passes every one.
    std::chrono::steady_clock::time_point monotonicNow() const override {
        ticks_ += 1;
        return std::chrono::steady_clock::time_point(std::chrono::seconds(ticks_));
    }

private:
    // Mutable because monotonicNow is const in Clock.
    mutable long long ticks_ = 0;
};

// A map makes comparisons independent of listing order; a repeated name keeps the last size.
std::map<std::string, int64_t> sizesByName(const std::vector<CleanableItem>& items) {
    std::map<std::string, int64_t> sizes;
    for (const auto& item : items) sizes[item.name] = item.size;
    return sizes;
}

TEST(ScanEngineTest, SmartScanIsEmptyAndReportsNothing) {
    TestSystem system;
    ScanEngine engine(system.context());
    int calls = 0;
    // Counts path reports, which must stay at zero.
    CategoryResult result =
        engine.scan(CleaningCategory::smartScan, [&](const std::string&) { ++calls; });
    EXPECT_EQ(result.category, CleaningCategory::smartScan);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    EXPECT_EQ(calls, 0);
}

TEST(ScanEngineTest, ReportsAreThrottledEngineWide) {
    TestSystem system;
    std::vector<std::string> seen;
    ProgressThrottle throttle;
    ScanContext run(system.context(), throttle, [&](const std::string& p) { seen.push_back(p); },
                    {});
    ScanContext silent(system.context(), throttle, nullptr, {});
    // Shares run's throttle and stands for another scan of the same engine.
    ScanContext sameEngine(system.context(), throttle,
                           [&](const std::string& p) { seen.push_back(p); }, {});

    run.reportPath("first");  // the last report lies in the distant past
    system.clock.advance(50ms);
    // Only 50 ms after "first" on the shared throttle, so it is dropped.
    sameEngine.reportPath("50ms, another scan of the same engine");
    system.clock.advance(50ms);
    run.reportPath("exactly 100ms");  // not strictly more than 0.1 s
    system.clock.advance(1ms);
    // 101 ms after "first", so it is delivered, and the throttle now measures from here.
    run.reportPath("101ms");
    system.clock.advance(150ms);
    silent.reportPath("no callback");  // does not count as a report
    system.clock.advance(1ms);
    // Delivered at 252 ms, 151 ms after "101ms"; had the silent report counted, this one would be
    // only 1 ms after it and would be dropped.
    run.reportPath("after silence");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "101ms", "after silence"}));

    // Another engine keeps its own time of the last report.
    ProgressThrottle otherEngine;
    ScanContext other(system.context(), otherEngine,
                      [&](const std::string& p) { seen.push_back(p); }, {});
    // Delivered at once, on a fresh throttle, although "after silence" came at the same clock
    // reading.
    other.reportPath("other engine");
    EXPECT_EQ(seen.back(), "other engine");
}

TEST(ScanEngineTest, DiskFiguresComeFromTheStartupVolume) {
    TestSystem system;
    // Points the startup volume at the temporary root, so that statvfs on the same folder gives
    // the expected figures.
    system.paths.disk.startupVolume = system.root();
    DiskInfo info = ScanEngine(system.context()).getDiskInfo();
    struct statvfs vfs;
    ASSERT_EQ(::statvfs(system.root().c_str(), &vfs), 0);
    // The total is blocks times fragment size; for example, 1000 blocks of 4096 bytes give
    // 4096000.
    EXPECT_EQ(info.totalSpace, static_cast<int64_t>(vfs.f_blocks * vfs.f_frsize));
    EXPECT_GT(info.totalSpace, 0);
    EXPECT_EQ(info.usedSpace, info.totalSpace - info.freeSpace);
    EXPECT_EQ(info.purgeableSpace, 0);
    EXPECT_TRUE(system.log.lines().empty());

    // A failing volume query yields an all-default DiskInfo and one warning that carries the errno
    // text.
    system.files.fail(Operation::volumeStatus, system.root(), EIO);
    EXPECT_EQ(ScanEngine(system.context()).getDiskInfo(), DiskInfo{});
    auto lines = system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "Disk info unavailable: Input/output error");
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].source, "getDiskInfo()");
}

class ScanDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only just1025 appears among the results, so a file of exactly 1024 bytes is left out.
        writeFileOfSize(folder + "/exactly1024", 1024);
        writeFileOfSize(folder + "/just1025", 1025);
        writeFile(folder + "/sparse", "");
        // truncate makes a 1 MiB file with no data written, and the expected result uses this
        // logical size of 1 << 20.
        ASSERT_EQ(::truncate((folder + "/sparse").c_str(), 1 << 20), 0);
        writeFileOfSize(folder + "/cache/a", 8192);
        // A hidden file inside cache; cache measures 8192, so this file is not counted.
        writeFileOfSize(folder + "/cache/.hidden", 409600);
        // A hidden folder at the top level is still listed, with its 8192 bytes.
        writeFileOfSize(folder + "/.hiddenFolder/b", 4096 * 2);
        writeFileOfSize(folder + "/excluded/c", 409600);
        writeFileOfSize(folder + "/protected/d", 409600);
        // The extended attribute set on this folder keeps it out of the results.
        ASSERT_EQ(::setxattr((folder + "/protected").c_str(), "user.com.apple.rootless", "", 0, 0),
                  0);
        writeFileOfSize(system.root() + "/large/e", 409600);
        // Neither this symlink to a folder outside nor the dangling one below appears among the
        // items.
        ASSERT_EQ(::symlink((system.root() + "/large").c_str(), (folder + "/linkToLarge").c_str()),
                  0);
        ASSERT_EQ(::symlink((system.root() + "/gone").c_str(), (folder + "/dangling").c_str()), 0);
    }

    ScanContext scanContext(std::stop_token stop = {}) {
        return ScanContext(system.context(), throttle, nullptr, std::move(stop));
    }

    TestSystem system;
    std::string folder = system.root() + "/folder";
    ProgressThrottle throttle;
};

TEST_F(ScanDirectoryTest, ListsTheTopLevelUnderItsRules) {
    ScanContext scan = scanContext();
    // Exclusion, the protected folder, the 1024-byte file and both symlinks are removed, leaving
    // four items; the third argument, false, shows up as isSelected on each item.
    auto items =
        scan.scanDirectory(folder, CleaningCategory::userCache, false, {folder + "/excluded"});
    EXPECT_EQ(sizesByName(items), (std::map<std::string, int64_t>{
                                      {"just1025", 1025},
                                      {"sparse", 1 << 20},  // files count with their logical size
                                      {"cache", 8192},
                                      {".hiddenFolder", 8192},
                                  }));
    for (const auto& item : items) {
        EXPECT_EQ(item.path, folder + "/" + item.name);
        EXPECT_EQ(item.category, CleaningCategory::userCache);
        EXPECT_FALSE(item.isSelected);
        EXPECT_TRUE(item.lastModified.has_value());
    }

    // Only the standardized form excludes; a redundant "." in the set excludes nothing.
    items = scan.scanDirectory(folder + "/", CleaningCategory::systemJunk, true,
                               {folder + "/./excluded"});
    auto sizes = sizesByName(items);
    EXPECT_EQ(sizes["excluded"], 409600);
    EXPECT_EQ(items.front().path.find("//"), std::string::npos);
    EXPECT_TRUE(system.log.lines().empty());
}

TEST_F(ScanDirectoryTest, UnreadableFoldersAndEntries) {
    ScanContext scan = scanContext();
    EXPECT_TRUE(
        scan.scanDirectory(system.root() + "/missing", CleaningCategory::trashBins, true, {})
            .empty());
    EXPECT_TRUE(system.log.lines().empty()) << "a missing folder is passed over silently";

    // A folder that exists but cannot be listed: no items and one warning.
    system.files.fail(Operation::openDirectory, folder, EACCES);
    EXPECT_TRUE(scan.scanDirectory(folder, CleaningCategory::trashBins, true, {}).empty());
    auto lines = system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "Cannot enumerate " + folder + ": Permission denied");
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].source,
              "scanDirectory(path:category:recursive:maxDepth:isSelected:excluding:)");

    // An entry whose own folder cannot be read measures nothing and is left out, silently; the
    // others are listed as ever.
    test::TestSystem fresh;
    fresh.files.fail(Operation::openDirectory, folder + "/cache", EACCES);
    ProgressThrottle throttle;
    ScanContext partial(fresh.context(), throttle, nullptr, {});
    auto sizes = sizesByName(partial.scanDirectory(folder, CleaningCategory::trashBins, true, {}));
    EXPECT_EQ(sizes.count("cache"), 0u);
    EXPECT_EQ(sizes.count("just1025"), 1u);
    // The injected failure was hit exactly once.
    EXPECT_EQ(fresh.files.failureCounts(), std::vector<int>{1});
    EXPECT_TRUE(fresh.log.lines().empty());

    // A file given as the folder is no folder.
    const std::string file = folder + "/just1025";
    // A regular file fails like an unreadable folder, and the last warning carries the "Not a
    // directory" text.
    EXPECT_TRUE(scan.scanDirectory(file, CleaningCategory::trashBins, true, {}).empty());
    EXPECT_EQ(system.log.lines().back().message, "Cannot enumerate " + file + ": Not a directory");
}

TEST_F(ScanDirectoryTest, CancellationReturnsWhatWasFoundWithoutAWarning) {
    std::stop_source source;
    // The stop is requested before any call, so there is no listing and the measured size is 0.
    source.request_stop();
    ScanContext scan = scanContext(source.get_token());
    EXPECT_TRUE(scan.scanDirectory(folder, CleaningCategory::trashBins, true, {}).empty());
    EXPECT_EQ(scan.directoryAllocatedSize(folder + "/cache"), 0);
    EXPECT_TRUE(system.log.lines().empty());
}

TEST(ScanEngineMeasureTest, MeasuresReportsAndStopsWithAPartialSum) {
    TestSystem system;
    const std::string folder = system.root() + "/d";
    for (int i = 0; i < 40; ++i) writeFileOfSize(folder + "/f" + std::to_string(i), 4096);
    writeFileOfSize(folder + "/.hidden", 4096);
    RacingClock clock;
    // The same test system parts, but with RacingClock, so the throttle passes every report.
    SystemContext racing(SystemContext::Folders{system.home(), "", "", "", ""}, system.paths, {},
                         system.defaults, clock, system.log, system.processes, system.files);

    std::vector<std::string> seen;
    ProgressThrottle throttle;
    ScanContext run(racing, throttle, [&](const std::string& p) { seen.push_back(p); }, {});
    // 40 * 4096 = 163840, with one report per visible file.
    EXPECT_EQ(run.directoryAllocatedSize(folder), 40 * 4096);
    EXPECT_EQ(seen.size(), 40u);  // hidden entries are neither counted nor reported

    std::stop_source source;
    int reports = 0;
    ScanContext stopping(
        racing, throttle,
        [&](const std::string&) {
            // Stops during the fifth report; the result holds exactly five files, 5 * 4096 = 20480
            // bytes.
            if (++reports == 5) source.request_stop();
        },
        source.get_token());
    EXPECT_EQ(stopping.directoryAllocatedSize(folder), 5 * 4096);
}

TEST(ScanEngineMeasureTest, ModificationDateOfTheEntryItself) {
    TestSystem system;
    const std::string file = system.root() + "/f";
    writeFile(file, "x");
    // times[0] is the access time and times[1] the modification time; only the latter, to the
    // nanosecond, must come back.
    struct timespec times[2] = {{1000000000, 0}, {1500000000, 250}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    ProgressThrottle throttle;
    ScanContext scan(system.context(), throttle, nullptr, {});
    auto date = scan.modificationDate(file);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->time_since_epoch(), std::chrono::seconds(1500000000) + 250ns);
    // A missing entry gives no date rather than an error.
    EXPECT_EQ(scan.modificationDate(system.root() + "/missing"), std::nullopt);
}

TEST(ItemListsTest, DeduplicatesByStandardizedPathKeepingTheFirst) {
    // a's path standardizes to b's, so b is a duplicate of the earlier a.
    auto a = CleanableItem::make("a", "/tmp/x/./cache", 1, CleaningCategory::userCache, true);
    auto b = CleanableItem::make("b", "/tmp/x/cache", 2, CleaningCategory::userCache, true);
    auto c = CleanableItem::make("c", "/tmp/x/other", 3, CleaningCategory::userCache, true);
    auto d = CleanableItem::make("d", "~/other", 3, CleaningCategory::userCache, true);
    // The home "/tmp/x" expands "~/other" to c's path, so d is dropped, as is b's second copy,
    // leaving a and c.
    auto kept = deduplicatedByPath({a, b, c, b, d}, "/tmp/x");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], a);
    EXPECT_EQ(kept[1], c);
}

TEST(ItemListsTest, InsideExcludedFolder) {
    const std::vector<std::string> folders = {"/Users/me/Movies"};
    // Matching works on whole path components and is case-sensitive, so MoviesOld and movies stay
    // outside; "." and ".." are resolved and "~" is expanded with the home.
    const std::pair<const char*, bool> cases[] = {
        {"/Users/me/Movies", true},
        {"/Users/me/Movies/a.mov", true},
        {"/Users/me/./Movies/x/../a", true},
        {"/Users/me/MoviesOld/a", false},
        {"/Users/me/movies/a", false},
        {"/Users/me", false},
        {"~/Movies/b", true},
    };
    for (auto [path, expected] : cases) {
        EXPECT_EQ(isInsideExcludedFolder(path, folders, "/Users/me"), expected) << path;
    }
    // "/" contains every path; an empty folder list contains none.
    EXPECT_TRUE(isInsideExcludedFolder("/anything", {"/"}, "/Users/me"));
    EXPECT_FALSE(isInsideExcludedFolder("/anything", {}, "/Users/me"));
}

TEST(ItemListsTest, SortOrders) {
    std::vector<CleanableItem> items;
    for (auto [name, size] : {std::pair{"small", 1}, {"bigA", 9}, {"mid", 5}, {"bigB", 9}}) {
        items.push_back(CleanableItem::make(name, "/x", size, CleaningCategory::aiApps, true));
    }
    // bigA stays ahead of bigB because equal sizes keep their order.
    sortedBySizeDescending(items);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"bigA", "bigB", "mid", "small"}));

    // Shortest first, counted in characters; equal lengths in numeric order; ties stable.
    std::vector<std::string> texts = {"/a10b", "/a9bb", "/bb", "/\xC3\xA9", "/a9bb", "/aa"};
    sortByPathLength(texts);
    // "/\xC3\xA9" has three bytes, like "/aa", yet comes first because it is shorter in
    // characters; "/a9bb" precedes "/a10b" since 9 < 10.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"/\xC3\xA9", "/aa", "/bb", "/a9bb", "/a9bb", "/a10b"}));
}

}  // namespace
}  // namespace sorvane
