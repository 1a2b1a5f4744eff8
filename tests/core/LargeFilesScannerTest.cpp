/*
 * Tests the large-files category of the scan engine against real files in a temporary home. Each
 * test uses a fresh `LargeFilesFixture`, which pins the time zone and sets the test clock to 31
 * March 2024 local time. Its `file` helper writes sparse files of a chosen logical size and
 * modification time. Scans are run through `ScanEngine`, and `scanPaths` turns the reported items
 * into home-relative paths in result order. The tests cover the size and age thresholds at their
 * exact edges, packages, links and hidden entries, settings of the wrong type or out of range,
 * month arithmetic, excluded folders and the order of equal sizes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "core/ScanEngine.h"
#include "core/ScopedEnvironment.h"
#include "support/LocalTime.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

// One MiB is 2^20 bytes. The thresholds below are MiB counts scaled by this value.
constexpr int64_t kMiB = 1048576;

struct LargeFilesFixture {
    // Declared before `system`, so the POSIX zone "XYZ-2" (two hours east of UTC, with no
    // daylight-saving rule) is in place before anything converts local times.
    test::ScopedEnvironment tz{"TZ", "XYZ-2"};
    test::TestSystem system;
    std::string home = system.home();
    MemoryDefaults& defaults = system.defaults;

    LargeFilesFixture() { system.clock.set(test::localTime(2024, 3, 31)); }

    // A sparse file of `size` bytes modified at `modified`.
    void file(const std::string& relative, int64_t size, Date modified) {
        const std::string path = home + "/" + relative;
        test::writeFile(path, "");
        // Extending an empty file with truncate gives it a logical size of `size` bytes without
        // writing any data.
        ASSERT_EQ(::truncate(path.c_str(), size), 0) << path;
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch())
                .count();
        struct timespec times[2];
        // Both the access time and the modification time get the same instant, split into seconds
        // and nanoseconds. For example, 1,500,000,000 ns becomes 1 s plus 500,000,000 ns.
        times[0].tv_sec = times[1].tv_sec = ns / 1000000000;
        times[0].tv_nsec = times[1].tv_nsec = ns % 1000000000;
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }
    void recentFile(const std::string& relative, int64_t size) {
        // One day before the clock's date, so the file is never older than any month cutoff the
        // tests set.
        file(relative, size, test::localTime(2024, 3, 30));
    }

    std::vector<std::string> scanPaths() {
        ScanEngine engine(system.context());
        CategoryResult result = engine.scan(CleaningCategory::largeFiles);
        std::vector<std::string> paths;
        for (const CleanableItem& item : result.items)
            paths.push_back(item.path.substr(home.size() + 1));
        return paths;
    }
};

TEST(LargeFilesScannerTest, DefaultThresholdsAtTheirEdges) {
    LargeFilesFixture f;
    const Date old = test::localTime(2023, 1, 1);
    // A file exactly 100 MiB is not listed: it must be strictly larger. The same holds for exactly
    // 10 MiB among old files.
    f.recentFile("Downloads/exactly100.bin", 100 * kMiB);
    f.recentFile("Downloads/above100.bin", 100 * kMiB + 1);
    f.file("Documents/old-exactly10.bin", 10 * kMiB, old);
    f.file("Documents/old-above10.bin", 10 * kMiB + 1, old);
    // Over 10 MiB but recent, so it is not listed.
    f.recentFile("Desktop/recent-above10.bin", 10 * kMiB + 1);
    // Cutoff: 31 March 2024 minus twelve months = 31 March 2023, 12:00 local.
    f.file("Desktop/at-cutoff.bin", 20 * kMiB, test::localTime(2023, 3, 31, 12));
    // One second before the cutoff counts as old, while a file exactly at the cutoff does not.
    f.file("Desktop/before-cutoff.bin", 30 * kMiB, test::localTime(2023, 3, 31, 11, 59, 59));

    ScanEngine engine(f.system.context());
    CategoryResult result = engine.scan(CleaningCategory::largeFiles);
    std::vector<std::string> names;
    for (const CleanableItem& item : result.items) {
        names.push_back(item.name);
        EXPECT_FALSE(item.isSelected) << item.name;
        EXPECT_EQ(item.category, CleaningCategory::largeFiles);
        EXPECT_TRUE(item.lastModified);
    }
    // Largest first; sizes are logical even though the files are sparse.
    EXPECT_EQ(names,
              (std::vector<std::string>{"above100.bin", "before-cutoff.bin", "old-above10.bin"}));
    EXPECT_EQ(result.items[0].size, 100 * kMiB + 1);
    EXPECT_EQ(result.items[0].path, f.home + "/Downloads/above100.bin");
    EXPECT_EQ(result.items[2].lastModified, old);
    // The total is the sum of the three listed sizes: 100 MiB + 1, 30 MiB and 10 MiB + 1.
    EXPECT_EQ(result.totalSize, 100 * kMiB + 1 + 30 * kMiB + 10 * kMiB + 1);
}

TEST(LargeFilesScannerTest, PackagesLinksAndHiddenEntries) {
    LargeFilesFixture f;
    // The executable lies inside an application bundle, and the package's contents are not
    // searched.
    f.recentFile("Downloads/Big.app/Contents/MacOS/Big", 500 * kMiB);
    f.recentFile("Downloads/Installer.pkg", 150 * kMiB);  // a flat package file is a file
    // By default the hidden file and everything under the hidden folder are skipped.
    f.recentFile("Downloads/.disk.dmg", 300 * kMiB);
    f.recentFile("Downloads/.cache/inner.bin", 250 * kMiB);
    f.recentFile("Documents/real.bin", 200 * kMiB);
    test::makeDirs(f.home + "/Desktop");
    ASSERT_EQ(
        ::symlink((f.home + "/Documents/real.bin").c_str(), (f.home + "/Desktop/link.bin").c_str()),
        0);
    // The link on the Desktop points at real.bin and is not listed a second time.
    EXPECT_EQ(f.scanPaths(),
              (std::vector<std::string>{"Documents/real.bin", "Downloads/Installer.pkg"}));

    f.defaults.set("settings.cleaning.skipHiddenFiles", false);
    // With hidden entries allowed, the results are ordered by size: 300, 250, 200 and 150 MiB.
    EXPECT_EQ(f.scanPaths(),
              (std::vector<std::string>{"Downloads/.disk.dmg", "Downloads/.cache/inner.bin",
                                        "Documents/real.bin", "Downloads/Installer.pkg"}));
}

// Every case uses the same four recent or old files and compares the listed paths. Settings of the
// wrong type fall back to the defaults, which list only the 150 MiB file. The hidden 300 MiB file
// stays skipped in every case.
TEST(LargeFilesScannerTest, SettingsAndTheirFallbacks) {
    const Date twoMonthsOld = test::localTime(2024, 1, 30);
    const struct {
        const char* name;
        std::vector<std::pair<const char*, PlistValue>> settings;
        std::vector<std::string> expected;
    } cases[] = {
        {"defaults", {}, {"Downloads/150.bin"}},
        {"threshold 0 counts as 1",
         {{"settings.cleaning.largeFileThreshold", 0}},
         {"Downloads/150.bin", "Downloads/old-20.bin", "Downloads/2.bin"}},
        {"negative threshold counts as 1",
         {{"settings.cleaning.largeFileThreshold", -5}},
         {"Downloads/150.bin", "Downloads/old-20.bin", "Downloads/2.bin"}},
        {"threshold as text is ignored",
         {{"settings.cleaning.largeFileThreshold", PlistValue("1")}},
         {"Downloads/150.bin"}},
        {"threshold as a whole real",
         {{"settings.cleaning.largeFileThreshold", 1.0}},
         {"Downloads/150.bin", "Downloads/old-20.bin", "Downloads/2.bin"}},
        {"threshold as a fractional real is ignored",
         {{"settings.cleaning.largeFileThreshold", 1.5}},
         {"Downloads/150.bin"}},
        {"threshold beyond the byte range saturates",
         {{"settings.cleaning.largeFileThreshold", int64_t{9223372036854775807}}},
         {}},
        {"largest threshold that fits",
         {{"settings.cleaning.largeFileThreshold", int64_t{8796093022207}}},
         {}},
        {"age 0 counts as one month",
         {{"settings.cleaning.oldFileMonths", 0}},
         {"Downloads/150.bin", "Downloads/old-20.bin"}},
        {"age as Boolean is ignored",
         {{"settings.cleaning.oldFileMonths", true}},
         {"Downloads/150.bin"}},
        {"huge age puts the cutoff out of reach",
         {{"settings.cleaning.oldFileMonths", int64_t{9223372036854775807}}},
         {"Downloads/150.bin"}},
        {"folder list with a number is ignored",
         {{"settings.cleaning.largeFileExcludedFolders",
           PlistValue(PlistArray{PlistValue("/"), PlistValue(3)})}},
         {"Downloads/150.bin"}},
        {"hidden flag as text is ignored",
         {{"settings.cleaning.skipHiddenFiles", PlistValue("false")}},
         {"Downloads/150.bin"}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        LargeFilesFixture f;
        f.recentFile("Downloads/150.bin", 150 * kMiB);
        f.recentFile("Downloads/2.bin", 2 * kMiB);
        f.file("Downloads/old-20.bin", 20 * kMiB, twoMonthsOld);
        f.recentFile("Downloads/.hidden.bin", 300 * kMiB);
        // Each case applies its settings to a fresh fixture, so earlier cases leave nothing
        // behind.
        for (const auto& [key, value] : c.settings) f.defaults.set(key, value);
        EXPECT_EQ(f.scanPaths(), c.expected);
    }
}

TEST(LargeFilesScannerTest, MonthArithmeticClampsTheDay) {
    // One month before 31 March 2024 is 29 February 2024 at the same time of day.
    LargeFilesFixture f;
    f.defaults.set("settings.cleaning.oldFileMonths", 1);
    f.file("Desktop/before.bin", 20 * kMiB, test::localTime(2024, 2, 29, 11, 59, 59));
    f.file("Desktop/after.bin", 30 * kMiB, test::localTime(2024, 2, 29, 12, 0, 1));
    // before.bin is one second older than noon on 29 February and is listed. after.bin is one
    // second newer and is not.
    EXPECT_EQ(f.scanPaths(), std::vector<std::string>{"Desktop/before.bin"});
}

TEST(LargeFilesScannerTest, ExcludedFolders) {
    const struct {
        const char* name;
        std::vector<std::string> folders;
        std::vector<std::string> expected;
    } cases[] = {
        {"none", {}, {"Downloads/a.bin", "Documents/sub/b.bin", "Documents/c.bin"}},
        {"tilde and trailing slash", {"~/Documents/sub/"}, {"Downloads/a.bin", "Documents/c.bin"}},
        {"dot components", {"~/Documents/./sub/../sub"}, {"Downloads/a.bin", "Documents/c.bin"}},
        {"the root folder", {"/"}, {}},
        {"a whole root", {"~/Downloads"}, {"Documents/sub/b.bin", "Documents/c.bin"}},
        {"prefix of a name is not a folder",
         {"~/Documents/su"},
         {"Downloads/a.bin", "Documents/sub/b.bin", "Documents/c.bin"}},
        {"empty entries are dropped", {"", "~/Documents/"}, {"Downloads/a.bin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LargeFilesFixture f;
        f.recentFile("Downloads/a.bin", 300 * kMiB);
        f.recentFile("Documents/sub/b.bin", 200 * kMiB);
        f.recentFile("Documents/c.bin", 150 * kMiB);
        f.defaults.set("settings.cleaning.largeFileExcludedFolders",
                       PlistValue::stringList(c.folders));
        EXPECT_EQ(f.scanPaths(), c.expected);
    }
}

TEST(LargeFilesScannerTest, EqualSizesKeepDiscoveryOrderAcrossRoots) {
    LargeFilesFixture f;
    f.recentFile("Desktop/z.bin", 120 * kMiB);
    f.recentFile("Downloads/y.bin", 120 * kMiB);
    f.recentFile("Documents/x.bin", 120 * kMiB);
    EXPECT_EQ(f.scanPaths(),
              (std::vector<std::string>{"Downloads/y.bin", "Documents/x.bin", "Desktop/z.bin"}));
}

}  // namespace
}  // namespace sorvane
