/*
 * Checks two things: that mount points are read out of a mountinfo-style table, and that folders
 * holding mounts are found in a live mount namespace. The second test mounts a tmpfs in a private
 * namespace run by a child. It reports back through a ChildOutcome, where an empty message means
 * every check passed.
 */
#include "platform/MountTable.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PrivateTmpfs.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(MountTableTest, MountPointsAreTheFifthFieldWithEscapesUndone) {
    // Only the fifth field is wanted, so the line "short line", which has too few fields, must be
    // dropped. The last line has no trailing newline and must still be read.
    const std::string table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 0:35 / /home/ann/Mail\\040Downloads rw - tmpfs tmpfs rw\n"
        "41 22 8:1 /srv /srv/back\\134slash\\011tab rw - ext4 /dev/sda1 rw\n"
        "short line\n"
        "42 22 0:36 / /last rw - tmpfs tmpfs rw";
    // Octal escapes are undone as the expected values show: \040 becomes a space, \134 a backslash
    // and \011 a tab.
    EXPECT_EQ(parseMountPoints(table),
              (std::vector<std::string>{"/", "/home/ann/Mail Downloads", "/srv/back\\slash\ttab",
                                        "/last"}));
}

// A mount strictly below the folder counts, one at the folder itself or beside it does not.
TEST(MountTableTest, KnowsWhereFileSystemsAreMounted) {
    test::TempDir dir;
    test::makeDirs(dir / "outer/inner");
    test::makeDirs(dir / "outer-sibling");
    // The first lambda mounts the tmpfs inside the private namespace. The second runs the checks
    // there and returns an empty string on success or a message naming the failed check.
    test::ChildOutcome outcome = test::runInPrivateMountNamespace(
        [&] { return test::mountTmpfs(dir / "outer/inner"); },
        [&]() -> std::string {
            // The folder is opened as a directory, because mayHoldMountPoints works on a
            // descriptor and not on a path.
            auto holds = [](const std::string& folder) {
                UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                return mayHoldMountPoints(posixFileSystem(), fd.get());
            };
            if (!holds(dir / "outer")) return "the mount below outer was missed";
            if (holds(dir / "outer/inner")) return "a mount at the folder itself counted";
            if (holds(dir / "outer-sibling")) return "a mount beside the folder counted";
            // The table alone tells where a mount begins (for kernels whose statx does not).
            auto listed = [](const std::string& path) {
                // O_PATH is enough here, since isListedMountPoint is given a descriptor for the
                // entry itself rather than a listing.
                UniqueFd fd(::open(path.c_str(), O_PATH | O_CLOEXEC));
                return isListedMountPoint(posixFileSystem(), fd.get());
            };
            if (!listed(dir / "outer/inner")) return "the mount point is not listed";
            if (listed(dir / "outer") || listed(dir / "outer-sibling")) return "a folder is listed";
            return {};
        });
    // A child that cannot set up the namespace or the mount reports skipped, which is not taken as
    // a failure.
    if (outcome.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << outcome.message;
    EXPECT_EQ(outcome.kind, test::ChildOutcome::Kind::passed) << outcome.message;
}

}  // namespace
}  // namespace sorvane
