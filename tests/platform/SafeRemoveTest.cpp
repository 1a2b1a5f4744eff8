/*
 * Checks removeItemNoFollow against real files, links, fifos, mounts and a racing thread, running
 * every test once for each AncestorWalk value through the parameterized fixture. Each test builds
 * a layout in its own TempDir, removes an item, then checks both the returned Status and what is
 * left on disk. The checks cover trees that hold links, paths refused with EINVAL, ELOOP or
 * ENOENT, a small descriptor bound, paths past PATH_MAX, mount boundaries, one locked file in a
 * tree, missing write rights, and a folder swapped for a link while removal runs.
 */
#include "platform/SafeRemove.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "support/FileFlags.h"
#include "support/FolderChain.h"
#include "support/PrivateTmpfs.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;
using test::makeDirs;
using test::TempDir;
using test::writeFile;

// Google Test makes a new fixture for each test, so every test gets its own dir and leaves no
// layout for the next one.
class SafeRemoveTest : public ::testing::TestWithParam<AncestorWalk> {
protected:
    // Only walk comes from the parameter, so the same expectations must hold for both walks. Tests
    // that change another field, such as maxOpenDirectories, start from this value so they keep
    // the walk.
    SafeRemoveOptions options() const {
        SafeRemoveOptions o;
        o.walk = GetParam();
        return o;
    }
    TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(BothWalks, SafeRemoveTest,
                         ::testing::Values(AncestorWalk::automatic, AncestorWalk::perComponent),
                         [](const auto& info) {
                             // Test names may only hold letters, digits and underscores, so each
                             // AncestorWalk value is mapped to a plain suffix here.
                             return info.param == AncestorWalk::automatic ? "openat2"
                                                                          : "perComponent";
                         });

TEST_P(SafeRemoveTest, RemovesFilesAndTreesButOnlyTheLinksInsideThem) {
    writeFile(dir / "outside/keep.txt", "keep");
    writeFile(dir / "file.txt", "x");
    makeDirs(dir / "empty");
    writeFile(dir / "tree/a/b/c.txt", "c");
    writeFile(dir / "tree/.hidden", "h");
    makeDirs(dir / "tree/a/empty");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "tree/a/to-outside").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "outside/keep.txt").c_str(), (dir / "tree/file-link").c_str()), 0);
    // A fifo is neither a regular file nor a folder. The tree must still be removable with it
    // inside.
    ASSERT_EQ(::mkfifo((dir / "tree/fifo").c_str(), 0600), 0);

    // Three kinds of item (a file, an empty folder and a full tree) each go through the same call
    // and must each be gone afterwards.
    for (const char* item : {"file.txt", "empty", "tree"}) {
        Status s = removeItemNoFollow(dir / item, options());
        EXPECT_TRUE(s.ok()) << item << ": " << s.message();
        EXPECT_FALSE(exists(dir / item)) << item;
    }
    EXPECT_EQ(test::readFile(dir / "outside/keep.txt"), "keep");
}

TEST_P(SafeRemoveTest, RefusesUnsafeOrMissingItemsAndTouchesNothing) {
    writeFile(dir / "target/keep.txt", "keep");
    makeDirs(dir / "real");
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link-to-dir").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "real/linked-parent").c_str()), 0);

    struct Case {
        std::string path;
        int err;
    };
    // The NUL case shows that the whole string is checked. Cut at the NUL, it would read
    // dir/target, which exists, and keep.txt inside it would be removed instead of EINVAL being
    // returned.
    const Case cases[] = {
        {"relative/path", EINVAL},
        {"", EINVAL},
        {"/", EINVAL},
        {dir / "real/..", EINVAL},
        {dir / "target" + std::string(1, '\0') + "x", EINVAL},
        {dir / "link-to-dir", ELOOP},                  // the item itself is a link
        {dir / "link-to-dir/keep.txt", ELOOP},         // a folder above it is a link
        {dir / "real/linked-parent/keep.txt", ELOOP},  // a deeper folder above it is a link
        {dir / "missing", ENOENT},
        {dir / "missing/below", ENOENT},
    };
    // Every case must fail with its own errno. Afterwards the final checks show that no case
    // removed anything through a link.
    for (const Case& c : cases) {
        Status s = removeItemNoFollow(c.path, options());
        EXPECT_FALSE(s.ok()) << c.path;
        EXPECT_EQ(s.sysErrno(), c.err) << c.path << ": " << s.message();
    }
    EXPECT_EQ(test::readFile(dir / "target/keep.txt"), "keep");
    // Refusing a link as the item must leave the link itself in place too.
    EXPECT_TRUE(exists(dir / "link-to-dir"));
}

TEST_P(SafeRemoveTest, DeepTreeWithFewDescriptorsIsRemovedCompletely) {
    std::string deep = dir / "deep";
    std::string level = deep;
    // Deeper than the descriptor bound many times over: climbing back reopens closed folders.
    for (int i = 0; i < 200; ++i) {
        level += "/d" + std::to_string(i);
        writeFile(level + "/f", "x");
        // The side folder gives each level a second subfolder. After a deeper level is done, the
        // walk must come back to the level above and still find its side folder.
        writeFile(level + "/side/g", "y");
    }
    SafeRemoveOptions o = options();
    // With 3 open folders against 200 levels, most of the folders above the current one have to be
    // closed and opened again during the walk.
    o.maxOpenDirectories = 3;
    Status s = removeItemNoFollow(deep, o);
    EXPECT_TRUE(s.ok()) << s.message();
    EXPECT_FALSE(exists(deep));
}

// Paths past PATH_MAX: the item's folders are reached a component at a time, the tree below it
// is removed however long its paths grow, and a link anywhere on the way is still refused.
TEST_P(SafeRemoveTest, PathsLongerThanPathMaxAreHandledComponentByComponent) {
    const std::string name(200, 'n');
    makeDirs(dir / "long");
    test::FolderChain folder = test::makeFolderChain(dir / "long", 22, name);
    // 22 names of 200 bytes plus their slashes come to at least 4422 bytes. That is longer than
    // PATH_MAX on Linux (4096), so the folder cannot be named in one system call.
    ASSERT_GT(folder.path.size(), 4400u);
    // The tree is built relative to folder's descriptor, because its full path is too long for
    // calls that take a whole path.
    test::FolderChain tree = test::makeFolderChain(folder.fd.get(), folder.path, 1, "tree");
    test::makeFolderChain(tree.fd.get(), tree.path, 30, name, "f");
    writeFile(dir / "outside/keep", "keep");
    // The link is made relative to the deep folder's descriptor, so it sits at the end of the long
    // path, past PATH_MAX.
    ASSERT_EQ(::symlinkat((dir / "outside").c_str(), folder.fd.get(), "link"), 0);

    Status s = removeItemNoFollow(tree.path, options());
    EXPECT_TRUE(s.ok()) << errnoDescription(s.sysErrno());
    struct stat st;
    // Asking relative to the parent's descriptor is the way to learn that tree is gone, since stat
    // on tree.path by its full name could not reach it.
    EXPECT_NE(::fstatat(folder.fd.get(), "tree", &st, AT_SYMLINK_NOFOLLOW), 0);
    // Even past PATH_MAX, a link on the way to the item is still refused with ELOOP, and
    // outside/keep is not touched.
    EXPECT_EQ(removeItemNoFollow(folder.path + "/link/keep", options()).sysErrno(), ELOOP);
    EXPECT_EQ(test::readFile(dir / "outside/keep"), "keep");
    // Removing long takes the whole chain of long names with it, which also tidies up after the
    // test.
    EXPECT_TRUE(removeItemNoFollow(dir / "long", options()).ok());
    EXPECT_FALSE(exists(dir / "long"));
}

// Nothing where another file system is mounted is entered or removed: not a bind mount of an
// outside folder (same device, another mount), not a tmpfs (another device), not a file mounted
// over a file, and not the item itself when it is a mount. The rest of the item is removed.
TEST_P(SafeRemoveTest, NeverLeavesTheItemsFileSystem) {
    writeFile(dir / "outside/precious", "keep");
    writeFile(dir / "outside-file", "keep");
    writeFile(dir / "item/loose", "x");
    writeFile(dir / "item/sub/loose", "x");
    makeDirs(dir / "item/sub/bound");
    makeDirs(dir / "item/tmpfs");
    writeFile(dir / "item/file-mount", "");
    makeDirs(dir / "mounted-item");
    const SafeRemoveOptions o = options();
    // The first function mounts everything inside a private mount namespace, and the second then
    // removes inside it. A non-empty string from either function carries the reason back in
    // outcome.message.
    test::ChildOutcome outcome = test::runInPrivateMountNamespace(
        [&]() -> std::string {
            for (const std::string& refused : {
                     test::bindMount(dir / "outside", dir / "item/sub/bound"),
                     test::mountTmpfs(dir / "item/tmpfs"),
                     test::bindMount(dir / "outside-file", dir / "item/file-mount"),
                     test::bindMount(dir / "outside", dir / "mounted-item"),
                 }) {
                if (!refused.empty()) return refused;
            }
            // This file proves later that nothing on the tmpfs was removed.
            int fd = ::open((dir / "item/tmpfs/on-tmpfs").c_str(), O_CREAT | O_WRONLY, 0600);
            if (fd < 0) return "cannot write on the tmpfs";
            ::close(fd);
            return {};
        },
        [&]() -> std::string {
            Status s = removeItemNoFollow(dir / "item", o);
            // The refusal must be EXDEV with a message that names the mount as the reason, not
            // some other failure.
            if (s.ok() || s.sysErrno() != EXDEV) return "removal gave: " + s.message();
            if (s.message().find("another file system is mounted there") == std::string::npos)
                return "unclear reason: " + s.message();
            if (test::readFile(dir / "outside/precious") != "keep") return "outside folder lost";
            if (test::readFile(dir / "outside-file") != "keep") return "outside file lost";
            if (!exists(dir / "item/tmpfs/on-tmpfs")) return "the tmpfs was emptied";
            // Whatever lies beside the mount points must still be removed, both at the top of item
            // and inside sub.
            if (exists(dir / "item/loose") || exists(dir / "item/sub/loose"))
                return "the rest of the item was left";
            // The item is itself a bind mount of outside here, so it must be refused as a whole
            // and outside left full.
            Status mounted = removeItemNoFollow(dir / "mounted-item", o);
            if (mounted.sysErrno() != EXDEV) return "mount as item: " + mounted.message();
            if (test::readFile(dir / "outside/precious") != "keep") return "mounted item emptied";
            return {};
        });
    if (outcome.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << outcome.message;
    EXPECT_EQ(outcome.kind, test::ChildOutcome::Kind::passed) << outcome.message;
    // This check runs in the parent after the child ends, so outside is seen again without any of
    // the child's mounts.
    EXPECT_EQ(test::readFile(dir / "outside/precious"), "keep");
}

TEST_P(SafeRemoveTest, PartialFailureRemovesTheRestAndReportsTheFirstError) {
    writeFile(dir / "item/a.txt", "a");
    writeFile(dir / "item/stuck/locked.txt", "l");
    writeFile(dir / "item/z/z.txt", "z");
    // While the guard is in place the file cannot be unlinked, so stuck cannot be emptied either.
    test::ImmutableGuard guard(dir / "item/stuck/locked.txt");
    if (guard.error() != 0) GTEST_SKIP() << "immutable attribute not supported here";

    Status s = removeItemNoFollow(dir / "item", options());
    // a.txt comes before the locked file and z after it. Both are gone, which shows the failure is
    // reported with the locked file's path while removal goes on past it.
    EXPECT_EQ(s.code(), StatusCode::permission);
    EXPECT_EQ(s.sysErrno(), EPERM);
    EXPECT_NE(s.message().find(dir / "item/stuck/locked.txt"), std::string::npos) << s.message();
    EXPECT_FALSE(exists(dir / "item/a.txt"));
    EXPECT_FALSE(exists(dir / "item/z"));
    EXPECT_TRUE(exists(dir / "item/stuck/locked.txt"));
}

TEST_P(SafeRemoveTest, WithoutWriteRightsNothingIsRemoved) {
    // With 0755, other users can enter dir but cannot write in it, and owned-by-root is made with
    // the same rights.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    writeFile(dir / "owned-by-root/file", "f");
    SafeRemoveOptions o = options();
    int err =
        test::runAsNobody([&] { return removeItemNoFollow(dir / "owned-by-root", o).sysErrno(); });
    // Without write rights on owned-by-root, nobody may neither delete its file nor remove the
    // folder itself. The error is EACCES and the file stays.
    EXPECT_EQ(err, EACCES);
    EXPECT_TRUE(exists(dir / "owned-by-root/file"));
}

// A helper thread keeps exchanging a subfolder of the item with a link to an outside folder
// while the item is removed. Whatever the interleaving, the outside folder keeps its contents.
TEST_P(SafeRemoveTest, SubfolderSwappedForALinkDuringRemovalIsNeverFollowed) {
    std::string outside = dir / "outside";
    for (int round = 0; round < 100; ++round) {
        // The outside file is written again in every round, so each round checks that it survived
        // that round alone.
        writeFile(outside + "/precious.txt", "keep");
        std::string item = dir / ("item" + std::to_string(round));
        for (int i = 0; i < 5; ++i) writeFile(item + "/sub/f" + std::to_string(i), "x");
        writeFile(item + "/sub/deeper/g", "y");
        // renameat2 with RENAME_EXCHANGE swaps sub and this link in one atomic step. At any moment
        // either name may be the real folder or the link to outside.
        ASSERT_EQ(::symlink(outside.c_str(), (item + "/swap").c_str()), 0);

        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            std::string a = item + "/sub";
            std::string b = item + "/swap";
            while (!stop.load()) {
                ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
            }
        });
        Status s = removeItemNoFollow(item, options());
        // Whether removal succeeds depends on the interleaving, so its status is not checked, only
        // the outside file.
        stop = true;
        swapper.join();
        ASSERT_EQ(test::readFile(outside + "/precious.txt"), "keep") << "round " << round;
        (void)s;
        (void)removeItemNoFollow(item, options());
    }
}

}  // namespace
}  // namespace sorvane
