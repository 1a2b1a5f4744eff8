/*
 * Checks isSystemProtectedPath on real files. A path counts as protected when it has the immutable
 * or append-only inode flag, or when it has the user-namespace rootless extended attribute. A path
 * without these, a missing path, or a link to a flagged file counts as unprotected. An injected
 * failure reading the attribute also counts as no protection.
 */
#include "platform/ProtectionFlags.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/FileFlags.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::makeDirs;
using test::TempDir;
using test::writeFile;

TEST(ProtectionFlagsTest, ProtectionComesFromInodeFlagsOrTheRootlessAttribute) {
    TempDir dir;
    writeFile(dir / "plain", "x");
    EXPECT_FALSE(isSystemProtectedPath(dir / "plain"));
    EXPECT_FALSE(isSystemProtectedPath(dir / "missing"));

    makeDirs(dir / "rootless");
    // An empty value of size zero is enough, because the presence of the attribute is what counts.
    ASSERT_EQ(::setxattr((dir / "rootless").c_str(), "user.com.apple.rootless", "", 0, 0), 0)
        << "user extended attributes are not supported here";
    EXPECT_TRUE(isSystemProtectedPath(dir / "rootless"));
    // Another attribute, or the bare name without the namespace Linux needs, does not protect.
    makeDirs(dir / "other");
    ASSERT_EQ(::setxattr((dir / "other").c_str(), "user.com.apple.quarantine", "q", 1, 0), 0);
    EXPECT_FALSE(isSystemProtectedPath(dir / "other"));

    // Both the immutable and the append-only inode flag must each mark the file as protected.
    for (int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        std::string file = dir / ("flagged" + std::to_string(flag));
        writeFile(file, "x");
        test::InodeFlagGuard set(file, flag);
        // Setting the flag can fail, for example without the needed privilege or on an unsupported
        // file system. The test then skips rather than fails.
        if (set.error() != 0) GTEST_SKIP() << "this file system does not take inode flags (chattr)";
        EXPECT_TRUE(isSystemProtectedPath(file)) << flag;
        // A link to a protected file is judged by the link itself.
        std::string link = file + ".link";
        ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
        // The link carries no flag of its own, so the result shows the check does not follow it to
        // the target.
        EXPECT_FALSE(isSystemProtectedPath(link));
    }
}

TEST(ProtectionFlagsTest, AnUnreadableAttributeIsNoProtection) {
    TempDir dir;
    makeDirs(dir / "rootless");
    ASSERT_EQ(::setxattr((dir / "rootless").c_str(), "user.com.apple.rootless", "", 0, 0), 0);
    FaultInjectingFileSystem files(posixFileSystem());
    files.fail(FaultInjectingFileSystem::Operation::extendedAttribute, dir / "rootless", EACCES);
    // A failed attribute read yields false rather than an error. The same folder through the plain
    // file system shows the attribute itself would protect it.
    EXPECT_FALSE(isSystemProtectedPath(files, dir / "rootless"));
    EXPECT_TRUE(isSystemProtectedPath(posixFileSystem(), dir / "rootless"));
}

}  // namespace
}  // namespace sorvane
