/*
 * Checks which paths an OrphanRemovalPolicy built for one home lets orphan removal touch. The
 * first test runs fixed strings through isOrphanRemovalAllowed, covering roots, lower-cased root
 * matching, forbidden fragments, a root itself, relative, empty and "/" paths and a ".." step. The
 * second test builds real symbolic links in a temporary home to show that the verdict follows
 * where a link resolves, while the link's own name is still judged.
 */
#include "uninstall/OrphanRemovalPolicy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(OrphanRemovalPolicyTest, RootsAndRefusals) {
    const OrphanRemovalPolicy policy("/Users/u");
    // The counts and index 5 pin the table sizes and order, so adding, removing or reordering a
    // root or fragment means updating these numbers.
    ASSERT_EQ(policy.orphanRemovalRoots().size(), 8u);
    EXPECT_EQ(policy.orphanRemovalRoots()[5], "/Users/u/Library/Application Support/CrashReporter");
    EXPECT_EQ(OrphanRemovalPolicy::orphanRemovalForbiddenFragments().size(), 16u);

    struct Case {
        const char* path;
        bool allowed;
    } cases[] = {
        {"/Users/u/Library/Logs/OldApp.log", true},
        {"/Users/u/Library/Logs", false},  // a root itself
        {"/Users/u/Library/Logs/", false},
        {"/Users/u/Library/Caches/com.oldapp.App", true},
        {"/Users/u/library/CACHES/com.oldapp.App", true},  // roots compare lower-cased
        {"/Users/u/Library/Caches/x/Library/Preferences/a.plist", false},
        {"/Users/u/Library/Caches/x/library/MAIL/y", false},
        {"/Users/u/Library/Caches/x/Library/containers", false},
        {"/Users/u/Library/Caches/com.apple.Safari", false},
        {"/Users/u/Library/Caches/COM.APPLE.thing", false},
        {"/Users/u/Library/Caches/.GlobalPreferences.plist", false},
        {"/Users/u/Library/Saved Application State/com.old.savedState", true},
        {"/Users/u/Library/HTTPStorages/com.old", true},
        {"/Users/u/Library/WebKit/com.old", true},
        {"/Users/u/Library/Application Support/CrashReporter/Old_123.plist", true},
        {"/Users/u/Library/Application Support/Old", false},  // no root covers it
        {"/Library/Caches/com.old.app", true},
        {"/Library/Logs/Old/x.log", true},
        {"/Library/Application Support/Old", false},
        {"/Users/u/Library/Caches/../Preferences/x.plist", false},
        {"/Users/u/.ssh", false},
        {"/Users/u/.ssh/id_ed25519", false},
        {"Library/Caches/x", false},  // not absolute
        {"", false},
        {"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(policy.isOrphanRemovalAllowed(c.path), c.allowed) << c.path;
}

TEST(OrphanRemovalPolicyTest, JudgesTheSymlinkResolvedPath) {
    test::TempDir home;
    test::makeDirs(home / "Library/Caches");
    test::makeDirs(home / ".ssh");
    test::makeDirs(home / "Library/Logs/Real");
    test::makeDirs(home / "Elsewhere");
    const OrphanRemovalPolicy policy(home.path());
    // The links are made after the policy is constructed, so the policy has to resolve them when
    // it is asked, not when it is built.
    ASSERT_EQ(::symlink((home / ".ssh").c_str(), (home / "Library/Caches/toSsh").c_str()), 0);
    ASSERT_EQ(::symlink((home / "Elsewhere").c_str(), (home / "Library/Caches/out").c_str()), 0);
    ASSERT_EQ(::symlink((home / "Library/Logs/Real").c_str(),
                        (home / "Library/Caches/com.apple.x").c_str()),
              0);
    ASSERT_EQ(::symlink((home / "Library/Logs/Real").c_str(), (home / "Library/Caches/ok").c_str()),
              0);
    // Links inside a root whose targets lie outside every root, such as .ssh or Elsewhere, are
    // refused, and so is any path that continues through them.
    EXPECT_FALSE(policy.isOrphanRemovalAllowed(home / "Library/Caches/toSsh"));
    EXPECT_FALSE(policy.isOrphanRemovalAllowed(home / "Library/Caches/toSsh/key"));
    EXPECT_FALSE(policy.isOrphanRemovalAllowed(home / "Library/Caches/out"));
    // The link's own name counts, not its target's.
    EXPECT_FALSE(policy.isOrphanRemovalAllowed(home / "Library/Caches/com.apple.x"));
    // ok resolves to a folder under Library/Logs, which is also a root, so it passes.
    EXPECT_TRUE(policy.isOrphanRemovalAllowed(home / "Library/Caches/ok"));
    // Components that do not exist yet still give an allowed verdict, so a missing entry under a
    // root is not refused.
    EXPECT_TRUE(policy.isOrphanRemovalAllowed(home / "Library/Caches/missing/deeper"));
}

}  // namespace
}  // namespace sorvane
