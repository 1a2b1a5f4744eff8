/*
 * Exercises findOrphans, which lists entries in the given folders and keeps those that no
 * installed application's keys, skip prefix, ignored path or removal policy claims. The fixture
 * creates the cache, log and preferences folders of a test home. Each search covers those three
 * folders plus one that does not exist, and passes it the keys from installedAppKeys for the given
 * apps, the removal policy for that home and the POSIX file system.
 */
#include "uninstall/OrphanSearch.h"

#include <gtest/gtest.h>

#include "platform/Uuid.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;

// Builds an InstalledApp with a fresh id and a path under /Applications derived from its name. The
// tests vary only the name and the bundle identifier.
InstalledApp app(std::string name, std::string bundleIdentifier) {
    InstalledApp record;
    record.id = Uuid::generate();
    record.appName = std::move(name);
    record.bundleIdentifier = std::move(bundleIdentifier);
    record.path = "/Applications/" + record.appName + ".app";
    return record;
}

// A home whose user cache and log folders hold the entries each test names; the search lists
// those two folders and one outside the removable roots.
class OrphanSearchTest : public ::testing::Test {
protected:
    OrphanSearchTest() {
        test::makeDirs(caches());
        test::makeDirs(logs());
        test::makeDirs(preferences());
    }
    std::string caches() const { return system.home() + "/Library/Caches"; }
    std::string logs() const { return system.home() + "/Library/Logs"; }
    std::string preferences() const { return system.home() + "/Library/Preferences"; }

    // The missing folder is listed with the others and the search still returns results, so a root
    // that cannot be listed does not stop the search.
    Paths search(const std::vector<InstalledApp>& apps, const std::set<std::string>& ignored = {}) {
        const OrphanRemovalPolicy policy(system.home());
        return findOrphans({caches(), logs(), preferences(), system.root() + "/missing"},
                           installedAppKeys(apps), ignored, policy, posixFileSystem());
    }

    test::TestSystem system;
};

TEST_F(OrphanSearchTest, KeepsOnlyWhatBelongsToNoApplicationSystemOrTool) {
    for (const char* name :
         {"com.example.Foo", "com.Example.foo.helper", "Zed Editor", "GoogleUpdater", ".DS_Store",
          "com.apple.Safari", "Old Tool", "old-tool.cache"}) {
        test::makeDirs(caches() + "/" + name);
    }
    test::writeFile(logs() + "/Old Tool.log", "x");
    test::writeFile(preferences() + "/com.gone.plist", "x");

    // The app's name and identifier hide Zed Editor, com.example.Foo and its helper. The other
    // cache entries, apart from the two Old Tool ones, fall to skip rules, and com.gone.plist lies
    // in Preferences, outside the removable roots.
    const Paths found = search({app("Zed Editor", "com.example.foo")});
    // Sorted by name: byte order, so capitals first.
    EXPECT_EQ(found, (Paths{caches() + "/Old Tool", logs() + "/Old Tool.log",
                            caches() + "/old-tool.cache"}));
}

TEST_F(OrphanSearchTest, KeysOfInstalledApplicationsDecideAndAnEmptyKeyHidesNothing) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) test::makeDirs(caches() + "/" + name);
    struct Case {
        const char* name;
        std::vector<InstalledApp> apps;
        Paths expected;
    };
    // An app named L gives the key l, which occurs in alpha but not in beta or gamma. Its
    // identifier x.y.zz matches none of the three names.
    const std::vector<Case> cases = {
        {"no applications yet", {}, {caches() + "/Alpha", caches() + "/Beta", caches() + "/Gamma"}},
        // Names and identifiers that normalise to nothing contribute no key.
        {"empty keys",
         {app(" .-_", ""), app("", "...")},
         {caches() + "/Alpha", caches() + "/Beta", caches() + "/Gamma"}},
        {"a one-letter name hides every name holding it",
         {app("L", "x.y.zz")},
         {caches() + "/Beta", caches() + "/Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(c.apps), c.expected);
    }
}

TEST_F(OrphanSearchTest, IgnoredPathsAreSkippedExactly) {
    test::makeDirs(caches() + "/Leftover");
    test::makeDirs(caches() + "/Other");
    // Ignored paths are matched as exact strings, so the lower-cased other does not hide Other.
    EXPECT_EQ(search({}, {caches() + "/Leftover", caches() + "/other"}),
              Paths{caches() + "/Other"});
}

TEST_F(OrphanSearchTest, TheSkipTableHasItsEntriesInOrder) {
    const auto& prefixes = orphanSkipPrefixes();
    // The size and three sampled positions pin the table, so changing its entries or their order
    // means updating these values.
    ASSERT_EQ(prefixes.size(), 145u);
    EXPECT_EQ(prefixes.front(), "apple");
    EXPECT_EQ(prefixes[81], "crashreporter");
    EXPECT_EQ(prefixes.back(), "cef");
}

}  // namespace
}  // namespace sorvane
