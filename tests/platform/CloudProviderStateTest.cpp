/*
 * Checks the list of folders where cloud-sync clients keep their state, and the guard that decides
 * whether a path lies inside one of them. The first test creates two of those folders under a
 * temporary home and expects ten roots in a fixed order. It then runs a table of paths through the
 * guard, covering trailing slashes, dot segments, a link into a root, a CloudDocs component and
 * near-miss names. The second test reaches the home itself through a link.
 */
#include "platform/CloudProviderState.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::makeDirs;
using test::TempDir;

TEST(CloudProviderStateTest, CloudProviderStateRootsAndGuard) {
    TempDir dir;
    const std::string home = dir / "home";
    makeDirs(home + "/Library/CloudStorage/Drive");
    makeDirs(home + "/Library/Mobile Documents");
    auto roots = cloudProviderStateRoots(home);
    // Ten roots come back even though only two of them were created here.
    ASSERT_EQ(roots.size(), 10u);
    EXPECT_EQ(roots.front(), home + "/Library/Mobile Documents");
    EXPECT_EQ(roots.back(), home + "/Library/Caches/com.apple.FileProvider");

    makeDirs(dir / "elsewhere");
    // The link lies outside the home and points into a root, so the guard has to resolve it before
    // comparing.
    ASSERT_EQ(::symlink((home + "/Library/CloudStorage/Drive").c_str(),
                        (dir / "elsewhere/drive").c_str()),
              0);
    // The last four cases are false. A name that merely starts like a root, the same path in other
    // letter case, an unlisted cache, and the folder that only holds the link all fall outside
    // every root.
    const std::pair<std::string, bool> cases[] = {
        {home + "/Library/Mobile Documents", true},
        {home + "/Library/Mobile Documents/x/y.txt", true},
        {home + "/Library/Mobile Documents/", true},
        {home + "/Library/./CloudStorage/../CloudStorage/Drive", true},
        {dir / "elsewhere/drive/file.txt", true},
        {dir / "any/com~apple~CloudDocs/file", true},
        {home + "/Library/Caches/com.apple.bird/x", true},
        {home + "/Library/CloudStorageOld", false},
        {home + "/library/mobile documents", false},
        {home + "/Library/Caches/Other", false},
        {dir / "elsewhere", false},
    };
    // The structured binding gives each path with its expected answer, and the path is printed on
    // failure.
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(isCloudProviderStatePath(path, home), expected) << path;
    }
}

// The home passed to the guard is itself a link to the real folder, so both the home and the
// candidate path must be resolved before the root test.
TEST(CloudProviderStateTest, CloudGuardHoldsWhenTheHomeIsReachedThroughALink) {
    TempDir dir;
    makeDirs(dir / "real/Library/CloudStorage/Drive");
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "home").c_str()), 0);
    makeDirs(dir / "elsewhere");
    ASSERT_EQ(::symlink((dir / "real/Library/CloudStorage/Drive").c_str(),
                        (dir / "elsewhere/drive").c_str()),
              0);
    EXPECT_TRUE(isCloudProviderStatePath(dir / "elsewhere/drive/f", dir / "home"));
    // The link's own folder lies outside every root, even when the home is reached through a link.
    EXPECT_FALSE(isCloudProviderStatePath(dir / "elsewhere/f", dir / "home"));
}

}  // namespace
}  // namespace sorvane
