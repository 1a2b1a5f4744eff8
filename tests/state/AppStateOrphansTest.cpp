/*
 * Tests the state's search for leftover files and its persisted list of ignored leftovers. The
 * fixture makes the cache, log and preferences folders under the kit's home and points the reverse
 * search at them, plus a path that does not exist. The ignored list is read from and written to
 * the defaults key settings.orphans.ignored, merged with new entries and kept sorted. Each change
 * emits signals that AppStateSignalLog records.
 */
#include <gtest/gtest.h>

#include "state/AppState.h"
#include "support/AppStateSignalLog.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;

// A home whose user cache and log folders hold the entries each test names; the container's
// search lists those two folders and one outside the removable roots.
class AppStateOrphansTest : public ::testing::Test {
protected:
    AppStateOrphansTest() {
        test::makeDirs(caches());
        test::makeDirs(logs());
        test::makeDirs(preferences());
        // Replaces the locations factory, so every state the kit builds searches only these
        // folders.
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

    test::StateTestKit kit;
};

TEST_F(AppStateOrphansTest, TheContainerSearchesOffTheMainThreadAndKeepsTheIgnoredListSorted) {
    test::makeDirs(caches() + "/Leftover");
    test::makeDirs(caches() + "/Zombie");
    // The Ignored folder is listed as ignored before the state is created, so the search must skip
    // it.
    test::makeDirs(caches() + "/Ignored");
    kit.system.defaults.set("settings.orphans.ignored",
                            PlistValue::stringList({caches() + "/Ignored"}));
    auto state = kit.makeState();
    EXPECT_EQ(state->ignoredOrphans(), Paths{caches() + "/Ignored"});
    // A stale result is set first, to show that a search clears the list as soon as it starts.
    state->setOrphanedFiles({"/old"});
    state->findOrphans();
    EXPECT_TRUE(state->isSearchingOrphans());
    EXPECT_TRUE(state->orphanedFiles().empty());
    kit.settle();
    EXPECT_FALSE(state->isSearchingOrphans());
    // Only the two folders that are not ignored are found, in sorted order; the missing search
    // path adds nothing.
    EXPECT_EQ(state->orphanedFiles(), (Paths{caches() + "/Leftover", caches() + "/Zombie"}));

    const size_t writes = kit.system.defaults.writeCount();
    // An empty list writes nothing to defaults and logs nothing.
    state->ignoreOrphans({});
    EXPECT_EQ(kit.system.defaults.writeCount(), writes);
    EXPECT_TRUE(kit.system.log.lines().empty());

    test::AppStateSignalLog log(*state);
    state->ignoreOrphans({caches() + "/Zombie", caches() + "/Leftover"});
    // Ignoring removes the entries from the leftovers and emits these three signals in this order.
    EXPECT_EQ(log.take(), (Paths{"orphanedFiles", "ignoredOrphans", "changed"}));
    EXPECT_TRUE(state->orphanedFiles().empty());
    // The new entries are merged with the stored one and sorted.
    const Paths ignored{caches() + "/Ignored", caches() + "/Leftover", caches() + "/Zombie"};
    EXPECT_EQ(kit.system.defaults.stringList("settings.orphans.ignored").value, ignored);
    EXPECT_EQ(state->ignoredOrphans(), ignored);
    EXPECT_TRUE(kit.system.log.contains("Ignoring 2 orphan(s) in future scans", LogLevel::info));

    // A stored value of another type counts as an empty list.
    kit.system.defaults.set("settings.orphans.ignored", PlistValue(int64_t{3}));
    // Given /b then /a, the stored list becomes /a, /b, since the integer value contributed
    // nothing.
    state->ignoreOrphans({"/b", "/a"});
    EXPECT_EQ(kit.system.defaults.stringList("settings.orphans.ignored").value,
              (Paths{"/a", "/b"}));

    // Forgetting removes the key and leaves the current leftovers as they are.
    state->setOrphanedFiles({caches() + "/Leftover"});
    log.take();
    // The leftovers are untouched, so no orphanedFiles signal fires.
    state->forgetIgnoredOrphans();
    EXPECT_EQ(log.take(), (Paths{"ignoredOrphans", "changed"}));
    EXPECT_TRUE(kit.system.defaults.object("settings.orphans.ignored") == std::nullopt);
    EXPECT_TRUE(state->ignoredOrphans().empty());
    EXPECT_EQ(state->orphanedFiles(), Paths{caches() + "/Leftover"});
}

}  // namespace
}  // namespace sorvane
