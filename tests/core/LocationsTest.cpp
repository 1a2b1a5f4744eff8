/*
 * Tests how `Locations` builds its named search lists for a given home. Each test makes a test
 * system and passes a chosen home through `withHome`. The fixed app-search entries are checked at
 * sample positions, and the temporary folder comes last. Subfolders found under the home's
 * Application Support are appended after the fixed entries. The tests also check the
 * reverse-search list and the set of library folder names.
 */
#include "core/Locations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "support/TestSystem.h"

namespace sorvane {
namespace {

// The fixed entries in the app-search list before any Application Support subfolders are appended.
// Index 58 is the last of them.
constexpr size_t kFixedAppEntries = 59;

TEST(LocationsTest, FixedEntriesFollowTheSearchOrder) {
    test::TestSystem system;
    // Passed through unchanged, trailing slash included, as the last fixed entry.
    system.temporaryFromEnvironment = "/var/folders/xy/T/";
    Locations loc(system.context().withHome("/Users/ann"));
    const auto& apps = loc.appSearch.paths;
    EXPECT_EQ(loc.appSearch.name, "Apps");
    // The fake home has no Application Support folder, so no subfolder entries are added.
    ASSERT_EQ(apps.size(), kFixedAppEntries);  // no Application Support folder in this home
    const std::pair<size_t, std::string> expected[] = {
        {0, "/Users/ann/.config"},
        {4, "/Users/ann/Library"},
        {8,
         "/Users/ann/Library/Application Support/com.apple.sharedfilelist/"
         "com.apple.LSSharedFileList.ApplicationRecentDocuments"},
        {21, "/Users/ann/Library/Caches/Parse"},
        {30, "/Users/ann/Library/Preferences/ByHost"},
        {33, "/Users/ann/Library/WebKit"},
        {34, "/Applications"},
        {36, "/Users/Shared/Library/Application Support"},
        {49, "/private/var/db/receipts"},
        {50, "/private/tmp"},
        {51, "/usr/local/bin"},
        {56, "/usr/local/var"},
        {57, "/Users/ann/Library/Caches"},
        {58, "/var/folders/xy/T/"},
    };
    for (const auto& [index, path] : expected) EXPECT_EQ(apps[index], path) << "entry " << index;

    const auto& reverse = loc.reverseSearch.paths;
    EXPECT_EQ(loc.reverseSearch.name, "Reverse");
    ASSERT_EQ(reverse.size(), 22u);
    EXPECT_EQ(reverse[0], "/Users/ann/Library/Application Scripts");
    EXPECT_EQ(reverse[2], "/Users/ann/Library/Application Support/Caches");
    EXPECT_EQ(reverse[14], "/Users/ann/Library/WebKit");
    EXPECT_EQ(reverse[15], "/Users/Shared/Library/Application Support");
    EXPECT_EQ(reverse[21], "/Library/PrivilegedHelperTools");
    // The cache folder occurs only once in the reverse list, at index 6.
    EXPECT_EQ(std::count(reverse.begin(), reverse.end(), loc.cacheDir), 1);  // only as entry 6
}

TEST(LocationsTest, UnsetTmpdirLeavesAnEmptyEntry) {
    test::TestSystem system;
    Locations loc(system.context().withHome("/Users/ann"));
    // With no temporary folder from the environment, the path is an empty string. The list still
    // keeps its 59 entries, ending with "".
    EXPECT_EQ(loc.tempDir, "");
    ASSERT_EQ(loc.appSearch.paths.size(), kFixedAppEntries);
    EXPECT_EQ(loc.appSearch.paths[58], "");
}

TEST(LocationsTest, ApplicationSupportFoldersAreAppendedInListingOrder) {
    test::TestSystem system;
    const test::TempDir& home = system.dir;
    const std::string support = home / "Library/Application Support";
    test::makeDirs(support + "/CrashReporter");
    test::makeDirs(support + "/.hidden");
    test::makeDirs(support + "/Tool");
    test::makeDirs(home / "elsewhere");
    test::writeFile(support + "/notes.txt", "x");
    // Links to a folder count as subfolders, while the broken link, the link to a file and the
    // plain file do not. Hidden folders are kept.
    ASSERT_EQ(::symlink((home / "elsewhere").c_str(), (support + "/linked").c_str()), 0);
    ASSERT_EQ(::symlink((home / "missing").c_str(), (support + "/broken").c_str()), 0);
    ASSERT_EQ(::symlink((support + "/notes.txt").c_str(), (support + "/filelink").c_str()), 0);

    Locations loc(system.context().withHome(home.path()));
    auto names = applicationSupportSubfolders(posixFileSystem(), home.path());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{".hidden", "CrashReporter", "Tool", "linked"}));

    const auto& apps = loc.appSearch.paths;
    ASSERT_EQ(apps.size(), kFixedAppEntries + 4);
    // The found names follow the order of the directory listing, not sorted order. The appended
    // entries must match that same order.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(apps[kFixedAppEntries + i], support + "/" + names[i]);
    // CrashReporter is both a fixed entry and an expansion entry; both are kept.
    EXPECT_EQ(std::count(apps.begin(), apps.end(), support + "/CrashReporter"), 2);
}

TEST(LocationsTest, LibraryFolderNamesAreCaseSensitive) {
    // A fixed set of 18 names, looked up with exact case.
    const auto& names = libraryFolderNames();
    EXPECT_EQ(names.size(), 18u);
    EXPECT_TRUE(names.count("Caches"));
    EXPECT_FALSE(names.count("caches"));
    EXPECT_TRUE(names.count("Frameworks"));
    EXPECT_TRUE(names.count("PrivilegedHelperTools"));
}

}  // namespace
}  // namespace sorvane
