#include <gtest/gtest.h>

#include "state/AppState.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;

TEST(OrphanSearchGenerationTest, AnOlderSearchNeverOverwritesTheListOfANewerOne) {
    test::StateTestKit kit;
    const std::string caches = kit.system.home() + "/Library/Caches";
    test::makeDirs(caches + "/Old");
    kit.locations = [&] {
        Locations locations(kit.system.context());
        locations.reverseSearch.paths = {caches};
        return locations;
    };
    auto state = kit.makeState();

    state->findOrphans();
    ASSERT_TRUE(kit.background.runOne());  // the first search lists only "Old"
    test::makeDirs(caches + "/New");
    state->findOrphans();
    ASSERT_TRUE(kit.background.runOne());

    // The first search's answer arrives first and is dropped: the newer one still runs.
    ASSERT_TRUE(kit.mainQueue.runOne());
    EXPECT_TRUE(state->isSearchingOrphans());
    EXPECT_TRUE(state->orphanedFiles().empty());
    ASSERT_TRUE(kit.mainQueue.runOne());
    EXPECT_FALSE(state->isSearchingOrphans());
    EXPECT_EQ(state->orphanedFiles(), (Paths{caches + "/New", caches + "/Old"}));
}

}  // namespace
}  // namespace sorvane
