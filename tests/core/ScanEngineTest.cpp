#include "core/ScanEngine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::makeDirs;
using test::TempDir;
using test::writeFile;
using test::writeFileOfSize;

// A clock whose monotonic time moves one second at every reading, so every report is delivered.
class RacingClock final : public Clock {
public:
    Date now() const override { return Date{}; }
    std::chrono::steady_clock::time_point monotonicNow() const override {
        ticks_ += 1;
        return std::chrono::steady_clock::time_point(std::chrono::seconds(ticks_));
    }

private:
    mutable long long ticks_ = 0;
};

ScanEngineOptions optionsFor(const std::string& home, const Clock* clock) {
    ScanEngineOptions options;
    options.home = home;
    options.clock = clock;
    return options;
}

std::map<std::string, int64_t> sizesByName(const std::vector<CleanableItem>& items) {
    std::map<std::string, int64_t> sizes;
    for (const auto& item : items) sizes[item.name] = item.size;
    return sizes;
}

TEST(ScanEngineTest, SmartScanIsEmptyAndReportsNothing) {
    ManualClock clock;
    ScanEngine engine(optionsFor("/nonexistent", &clock));
    int calls = 0;
    CategoryResult result =
        engine.scan(CleaningCategory::smartScan, [&](const std::string&) { ++calls; });
    EXPECT_EQ(result.category, CleaningCategory::smartScan);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    EXPECT_EQ(calls, 0);
}

TEST(ScanEngineTest, ReportsAreThrottledEngineWide) {
    ManualClock clock;
    ScanEngine engine(optionsFor("/nonexistent", &clock));
    std::vector<std::string> seen;
    ScanRun run{[&](const std::string& p) { seen.push_back(p); }, {}};
    ScanRun silent{nullptr, {}};

    engine.reportPath(run, "first");  // the last report lies in the distant past
    clock.advance(50ms);
    engine.reportPath(run, "50ms");
    clock.advance(50ms);
    engine.reportPath(run, "exactly 100ms");  // not strictly more than 0.1 s
    clock.advance(1ms);
    engine.reportPath(run, "101ms");
    clock.advance(150ms);
    engine.reportPath(silent, "no callback");  // does not count as a report
    clock.advance(1ms);
    engine.reportPath(run, "after silence");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "101ms", "after silence"}));

    // A second engine keeps its own time of the last report.
    ScanEngine other(optionsFor("/nonexistent", &clock));
    other.reportPath(run, "other engine");
    EXPECT_EQ(seen.back(), "other engine");
}

TEST(ScanEngineTest, DiskFiguresComeFromTheVolume) {
    TempDir dir;
    ManualClock clock;
    ScanEngineOptions options = optionsFor(dir.path(), &clock);
    options.diskInfoPath = dir.path();
    DiskInfo info = ScanEngine(options).getDiskInfo();
    struct statvfs vfs;
    ASSERT_EQ(::statvfs(dir.path().c_str(), &vfs), 0);
    EXPECT_EQ(info.totalSpace, static_cast<int64_t>(vfs.f_blocks * vfs.f_frsize));
    EXPECT_GT(info.totalSpace, 0);
    EXPECT_EQ(info.usedSpace, info.totalSpace - info.freeSpace);
    EXPECT_EQ(info.purgeableSpace, 0);

    Logger::shared().clearForTesting();
    options.diskInfoPath = dir / "missing";
    EXPECT_EQ(ScanEngine(options).getDiskInfo(), DiskInfo{});
    auto entries = Logger::shared().entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "Disk info unavailable: No such file or directory");
    EXPECT_EQ(entries[0].level, LogLevel::warning);
    EXPECT_EQ(entries[0].source, "getDiskInfo()");
}

class ScanDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFileOfSize(folder + "/exactly1024", 1024);
        writeFileOfSize(folder + "/just1025", 1025);
        writeFile(folder + "/sparse", "");
        ASSERT_EQ(::truncate((folder + "/sparse").c_str(), 1 << 20), 0);
        writeFileOfSize(folder + "/cache/a", 8192);
        writeFileOfSize(folder + "/cache/.hidden", 409600);
        writeFileOfSize(folder + "/.hiddenFolder/b", 4096 * 2);
        writeFileOfSize(folder + "/excluded/c", 409600);
        writeFileOfSize(folder + "/protected/d", 409600);
        ASSERT_EQ(::setxattr((folder + "/protected").c_str(), "user.com.apple.rootless", "", 0, 0),
                  0);
        writeFileOfSize(dir / "large/e", 409600);
        ASSERT_EQ(::symlink((dir / "large").c_str(), (folder + "/linkToLarge").c_str()), 0);
        ASSERT_EQ(::symlink((dir / "gone").c_str(), (folder + "/dangling").c_str()), 0);
    }

    TempDir dir;
    std::string folder = dir / "folder";
    ManualClock clock;
    ScanEngine engine{optionsFor(dir.path(), &clock)};
};

TEST_F(ScanDirectoryTest, ListsTheTopLevelUnderItsRules) {
    ScanRun run;
    auto items = engine.scanDirectory(run, folder, CleaningCategory::userCache, false,
                                      {folder + "/excluded"});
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
    items = engine.scanDirectory(run, folder + "/", CleaningCategory::systemJunk, true,
                                 {folder + "/./excluded"});
    auto sizes = sizesByName(items);
    EXPECT_EQ(sizes["excluded"], 409600);
    EXPECT_EQ(items.front().path.find("//"), std::string::npos);
}

TEST_F(ScanDirectoryTest, UnlistableAndMissingFolders) {
    Logger::shared().clearForTesting();
    ScanRun run;
    EXPECT_TRUE(
        engine.scanDirectory(run, dir / "missing", CleaningCategory::trashBins, true, {}).empty());
    EXPECT_TRUE(Logger::shared().entries().empty());

    const std::string file = folder + "/just1025";
    EXPECT_TRUE(engine.scanDirectory(run, file, CleaningCategory::trashBins, true, {}).empty());
    auto entries = Logger::shared().entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "Cannot enumerate " + file + ": Not a directory");
    EXPECT_EQ(entries[0].level, LogLevel::warning);
    EXPECT_EQ(entries[0].source,
              "scanDirectory(path:category:recursive:maxDepth:isSelected:excluding:)");
}

TEST_F(ScanDirectoryTest, CancellationReturnsWhatWasFoundWithoutAWarning) {
    Logger::shared().clearForTesting();
    std::stop_source source;
    source.request_stop();
    ScanRun run{nullptr, source.get_token()};
    EXPECT_TRUE(engine.scanDirectory(run, folder, CleaningCategory::trashBins, true, {}).empty());
    EXPECT_EQ(engine.directoryAllocatedSize(run, folder + "/cache"), 0);
    EXPECT_TRUE(Logger::shared().entries().empty());
}

TEST(ScanEngineMeasureTest, MeasuresReportsAndStopsWithAPartialSum) {
    TempDir dir;
    for (int i = 0; i < 40; ++i) writeFileOfSize(dir / ("d/f" + std::to_string(i)), 4096);
    writeFileOfSize(dir / "d/.hidden", 4096);
    RacingClock clock;
    ScanEngine engine(optionsFor(dir.path(), &clock));

    std::vector<std::string> seen;
    ScanRun run{[&](const std::string& p) { seen.push_back(p); }, {}};
    EXPECT_EQ(engine.directoryAllocatedSize(run, dir / "d"), 40 * 4096);
    EXPECT_EQ(seen.size(), 40u);  // hidden entries are neither counted nor reported

    std::stop_source source;
    int reports = 0;
    ScanRun stopping{[&](const std::string&) {
                         if (++reports == 5) source.request_stop();
                     },
                     source.get_token()};
    EXPECT_EQ(engine.directoryAllocatedSize(stopping, dir / "d"), 5 * 4096);
}

TEST(ScanEngineMeasureTest, ModificationDateOfTheEntryItself) {
    TempDir dir;
    writeFile(dir / "f", "x");
    struct timespec times[2] = {{1000000000, 0}, {1500000000, 250}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "f").c_str(), times, 0), 0);
    ManualClock clock;
    ScanEngine engine(optionsFor(dir.path(), &clock));
    auto date = engine.modificationDate(dir / "f");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->time_since_epoch(), std::chrono::seconds(1500000000) + 250ns);
    EXPECT_EQ(engine.modificationDate(dir / "missing"), std::nullopt);
}

TEST(ScanEngineHelpersTest, DeduplicatesByStandardizedPathKeepingTheFirst) {
    auto a = CleanableItem::make("a", "/tmp/x/./cache", 1, CleaningCategory::userCache, true);
    auto b = CleanableItem::make("b", "/tmp/x/cache", 2, CleaningCategory::userCache, true);
    auto c = CleanableItem::make("c", "/tmp/x/other", 3, CleaningCategory::userCache, true);
    auto kept = ScanEngine::deduplicatedByPath({a, b, c, b});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], a);
    EXPECT_EQ(kept[1], c);
}

TEST(ScanEngineHelpersTest, InsideExcludedFolder) {
    const std::vector<std::string> folders = {"/Users/me/Movies"};
    const std::pair<const char*, bool> cases[] = {
        {"/Users/me/Movies", true},          {"/Users/me/Movies/a.mov", true},
        {"/Users/me/./Movies/x/../a", true}, {"/Users/me/MoviesOld/a", false},
        {"/Users/me/movies/a", false},       {"/Users/me", false},
    };
    for (auto [path, expected] : cases) {
        EXPECT_EQ(ScanEngine::isInsideExcludedFolder(path, folders), expected) << path;
    }
    EXPECT_TRUE(ScanEngine::isInsideExcludedFolder("/anything", {"/"}));
    EXPECT_FALSE(ScanEngine::isInsideExcludedFolder("/anything", {}));
}

TEST(ScanEngineHelpersTest, SortOrders) {
    std::vector<CleanableItem> items;
    for (auto [name, size] : {std::pair{"small", 1}, {"bigA", 9}, {"mid", 5}, {"bigB", 9}}) {
        items.push_back(CleanableItem::make(name, "/x", size, CleaningCategory::aiApps, true));
    }
    ScanEngine::sortedBySizeDescending(items);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"bigA", "bigB", "mid", "small"}));

    // Shortest first, counted in characters; equal lengths in numeric order; ties stable.
    std::vector<std::string> texts = {"/a10b", "/a9bb", "/bb", "/\xC3\xA9", "/a9bb", "/aa"};
    ScanEngine::sortByPathLength(texts);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"/\xC3\xA9", "/aa", "/bb", "/a9bb", "/a9bb", "/a10b"}));
}

}  // namespace
}  // namespace sorvane
