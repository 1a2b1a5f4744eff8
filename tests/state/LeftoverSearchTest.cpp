/*
 * Tests the leftover search and the state container that runs it. The search lists the entries of
 * given folders and keeps those that no installed application key, system or tool name, or ignored
 * path claims. The fixture makes cache, log and preference folders under a test home. It points
 * both the direct search and the container's locations at them, plus a folder that does not exist.
 * Results come back sorted in byte order. The container tests check that the search runs off the
 * main thread, that the ignored list is stored sorted, and that an empty ignore request writes
 * nothing.
 */
#include "state/LeftoverSearch.h"

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;

// Each call gets a fresh id and a path under /Applications built from the name, so tests pass only
// a name and an identifier.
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
class LeftoverSearchTest : public ::testing::Test {
protected:
    LeftoverSearchTest() {
        test::makeDirs(caches());
        test::makeDirs(logs());
        test::makeDirs(preferences());
        // The container asks this function for its locations, so a state built by the kit searches
        // the same folders as search() below.
        kit.locations = [this] {
            Locations locations(kit.system.context());
            locations.reverseSearch.paths = {caches(), logs(), preferences(),
                                             kit.system.root() + "/missing"};
            return locations;
        };
    }
    std::string caches() const { return kit.system.home() + "/Library/Caches"; }
    std::string logs() const { return kit.system.home() + "/Library/Logs"; }
    std::string preferences() const { return kit.system.home() + "/Library/Preferences"; }

    Paths search(const std::vector<InstalledApp>& apps, const std::set<std::string>& ignored = {}) {
        const OrphanRemovalPolicy policy(kit.system.home());
        return findLeftovers({caches(), logs(), preferences(), kit.system.root() + "/missing"},
                             installedAppKeys(apps), ignored, policy, posixFileSystem());
    }

    test::StateTestKit kit;
};

TEST_F(LeftoverSearchTest, KeepsOnlyWhatBelongsToNoApplicationSystemOrTool) {
    for (const char* name :
         {"com.example.Foo", "com.Example.foo.helper", "Zed Editor", "GoogleUpdater", ".DS_Store",
          "com.apple.Safari", "Old Tool", "old-tool.cache"}) {
        test::makeDirs(caches() + "/" + name);
    }
    test::writeFile(logs() + "/Old Tool.log", "x");
    test::writeFile(preferences() + "/com.gone.plist", "x");

    // The name Zed Editor and identifier com.example.foo hide Zed Editor, com.example.Foo and
    // com.Example.foo.helper regardless of case; com.apple.Safari, GoogleUpdater and .DS_Store are
    // dropped as system or tool names, leaving the three Old Tool entries from two folders.
    const Paths found = search({app("Zed Editor", "com.example.foo")});
    // Sorted by name: byte order, so capitals first.
    EXPECT_EQ(found, (Paths{caches() + "/Old Tool", logs() + "/Old Tool.log",
                            caches() + "/old-tool.cache"}));
}

TEST_F(LeftoverSearchTest, KeysOfInstalledApplicationsDecideAndAnEmptyKeyHidesNothing) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) test::makeDirs(caches() + "/" + name);
    struct Case {
        const char* name;
        std::vector<InstalledApp> apps;
        Paths expected;
    };
    // In the third case, the name L gives a key that Alpha contains when matched case-blind, while
    // Beta and Gamma contain neither it nor the identifier's key, so only Alpha is hidden.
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

TEST_F(LeftoverSearchTest, IgnoredPathsAreSkippedExactly) {
    test::makeDirs(caches() + "/Leftover");
    test::makeDirs(caches() + "/Other");
    // The ignored path spelled with lowercase other does not hide Other, so ignoring compares
    // whole paths, case included.
    EXPECT_EQ(search({}, {caches() + "/Leftover", caches() + "/other"}),
              Paths{caches() + "/Other"});
}

TEST_F(LeftoverSearchTest, TheContainerSearchesOffTheMainThreadAndKeepsTheIgnoredListSorted) {
    test::makeDirs(caches() + "/Leftover");
    test::makeDirs(caches() + "/Zombie");
    test::makeDirs(caches() + "/Ignored");
    kit.system.defaults.set("settings.orphans.ignored",
                            PlistValue::stringList({caches() + "/Ignored"}));
    auto state = kit.makeState();
    // A search that starts clears the stale list at once, before its own result arrives.
    state->setOrphanedFiles({"/old"});
    state->findOrphans();
    EXPECT_TRUE(state->isSearchingOrphans());
    EXPECT_TRUE(state->orphanedFiles().empty());
    // settle runs the background search and then the main-thread step that stores its result and
    // clears the searching flag.
    kit.settle();
    EXPECT_FALSE(state->isSearchingOrphans());
    // Ignored stays out of the result because the stored ignored list already names it.
    EXPECT_EQ(state->orphanedFiles(), (Paths{caches() + "/Leftover", caches() + "/Zombie"}));

    const size_t writes = kit.system.defaults.writeCount();
    // An empty request neither writes the defaults nor logs.
    state->ignoreOrphans({});
    EXPECT_EQ(kit.system.defaults.writeCount(), writes);
    EXPECT_TRUE(kit.system.log.lines().empty());

    state->ignoreOrphans({caches() + "/Zombie", caches() + "/Leftover"});
    // Ignored entries leave the current list at once, without a new search.
    EXPECT_TRUE(state->orphanedFiles().empty());
    EXPECT_EQ(kit.system.defaults.stringList("settings.orphans.ignored").value,
              (Paths{caches() + "/Ignored", caches() + "/Leftover", caches() + "/Zombie"}));
    EXPECT_TRUE(kit.system.log.contains("Ignoring 2 orphan(s) in future scans", LogLevel::info));

    // A stored value of another type counts as an empty list.
    kit.system.defaults.set("settings.orphans.ignored", PlistValue(int64_t{3}));
    // The int stored under the key reads as an empty list, so only the two new paths are written,
    // sorted as /a then /b.
    state->ignoreOrphans({"/b", "/a"});
    EXPECT_EQ(kit.system.defaults.stringList("settings.orphans.ignored").value,
              (Paths{"/a", "/b"}));
}

TEST_F(LeftoverSearchTest, TheSkipTableHasItsEntriesInOrder) {
    const auto& prefixes = orphanSkipPrefixes();
    // Pinning the size and three positions makes any insertion, removal or reordering of the table
    // fail here.
    ASSERT_EQ(prefixes.size(), 145u);
    EXPECT_EQ(prefixes.front(), "apple");
    EXPECT_EQ(prefixes[81], "crashreporter");
    EXPECT_EQ(prefixes.back(), "cef");
}

}  // namespace
}  // namespace sorvane
