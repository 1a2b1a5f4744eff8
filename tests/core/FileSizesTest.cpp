#include "core/FileSizes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>

#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::makeDirs;
using test::TempDir;
using test::writeFile;
using test::writeFileOfSize;

// Sets an inode flag (immutable, append-only) and clears it again on destruction so the
// temporary folder can be removed. `ok()` is false when the file system refuses such flags.
class InodeFlag {
public:
    InodeFlag(const std::string& path, int flag) : path_(path), flag_(flag) {
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= flag;
            ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    ~InodeFlag() {
        if (!ok_) return;
        int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~flag_;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) ::close(fd);
    }
    bool ok() const { return ok_; }

private:
    std::string path_;
    int flag_;
    bool ok_ = false;
};

TEST(FileSizesTest, ProtectionComesFromInodeFlagsOrTheRootlessAttribute) {
    TempDir dir;
    writeFile(dir / "plain", "x");
    EXPECT_FALSE(isSystemProtectedPath(dir / "plain"));
    EXPECT_FALSE(isSystemProtectedPath(dir / "missing"));

    makeDirs(dir / "rootless");
    ASSERT_EQ(::setxattr((dir / "rootless").c_str(), "user.com.apple.rootless", "", 0, 0), 0)
        << "user extended attributes are not supported here";
    EXPECT_TRUE(isSystemProtectedPath(dir / "rootless"));
    // Another attribute, or the bare name without the namespace Linux needs, does not protect.
    makeDirs(dir / "other");
    ASSERT_EQ(::setxattr((dir / "other").c_str(), "user.com.apple.quarantine", "q", 1, 0), 0);
    EXPECT_FALSE(isSystemProtectedPath(dir / "other"));

    for (int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        std::string file = dir / ("flagged" + std::to_string(flag));
        writeFile(file, "x");
        InodeFlag set(file, flag);
        if (!set.ok()) GTEST_SKIP() << "this file system does not take inode flags (chattr)";
        EXPECT_TRUE(isSystemProtectedPath(file)) << flag;
        // A link to a protected file is judged by the link itself.
        std::string link = file + ".link";
        ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
        EXPECT_FALSE(isSystemProtectedPath(link));
    }
}

TEST(FileSizesTest, FileSizesAreAllocatedBytes) {
    TempDir dir;
    writeFileOfSize(dir / "full", 8192);
    EXPECT_EQ(allocatedSizeOfFile(dir / "full"), 8192);
    writeFile(dir / "sparse", "");
    ASSERT_EQ(::truncate((dir / "sparse").c_str(), 1 << 20), 0);
    EXPECT_EQ(allocatedSizeOfFile(dir / "sparse"), 0);
    EXPECT_EQ(allocatedSize(dir / "sparse"), 0);
    EXPECT_EQ(allocatedSizeOfFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(allocatedSize(dir / "missing"), std::nullopt);
}

TEST(FileSizesTest, FolderSizesCountVisibleRegularFilesOnly) {
    TempDir dir;
    std::string root = dir / "root";
    writeFileOfSize(root + "/a", 4096);
    writeFileOfSize(root + "/sub/b", 8192);
    writeFileOfSize(root + "/Tool.app/Contents/c", 4096);  // packages are measured inside
    writeFileOfSize(root + "/.hidden", 40960);
    writeFileOfSize(root + "/.cache/d", 40960);
    writeFileOfSize(dir / "big", 409600);
    ASSERT_EQ(::symlink((dir / "big").c_str(), (root + "/link").c_str()), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(root), 16384);
    EXPECT_EQ(allocatedSize(root), 16384);

    writeFileOfSize(dir / "onlyHidden/.x", 4096);
    EXPECT_EQ(allocatedSizeOfDirectory(dir / "onlyHidden"), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(dir / "missing"), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(dir / "big"), 0);

    // A link to a folder is measured as the link, not as the folder.
    ASSERT_EQ(::symlink(root.c_str(), (dir / "folderLink").c_str()), 0);
    EXPECT_EQ(allocatedSize(dir / "folderLink"), allocatedSizeOfFile(dir / "folderLink"));
    EXPECT_LT(*allocatedSize(dir / "folderLink"), 16384);
}

TEST(FileSizesTest, AStoppedMeasureReturnsThePartialSum) {
    TempDir dir;
    for (int i = 0; i < 50; ++i) writeFileOfSize(dir / ("f" + std::to_string(i)), 4096);
    std::stop_source source;
    int visits = 0;
    int64_t partial =
        measureAllocatedBytes(dir.path(), source.get_token(), true, [&](std::string_view) {
            if (++visits == 10) source.request_stop();
        });
    EXPECT_EQ(partial, 10 * 4096);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(allocatedSizeOfDirectory(dir.path(), stopped.get_token()), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(dir.path()), 50 * 4096);
}

TEST(FileSizesTest, CloudProviderStateRootsAndGuard) {
    TempDir dir;
    const std::string home = dir / "home";
    makeDirs(home + "/Library/CloudStorage/Drive");
    makeDirs(home + "/Library/Mobile Documents");
    auto roots = cloudProviderStateRoots(home);
    ASSERT_EQ(roots.size(), 10u);
    EXPECT_EQ(roots.front(), home + "/Library/Mobile Documents");
    EXPECT_EQ(roots.back(), home + "/Library/Caches/com.apple.FileProvider");

    makeDirs(dir / "elsewhere");
    ASSERT_EQ(::symlink((home + "/Library/CloudStorage/Drive").c_str(),
                        (dir / "elsewhere/drive").c_str()),
              0);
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
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(isCloudProviderStatePath(path, home), expected) << path;
    }
}

TEST(FileSizesTest, CloudGuardHoldsWhenTheHomeIsReachedThroughALink) {
    TempDir dir;
    makeDirs(dir / "real/Library/CloudStorage/Drive");
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "home").c_str()), 0);
    makeDirs(dir / "elsewhere");
    ASSERT_EQ(::symlink((dir / "real/Library/CloudStorage/Drive").c_str(),
                        (dir / "elsewhere/drive").c_str()),
              0);
    EXPECT_TRUE(isCloudProviderStatePath(dir / "elsewhere/drive/f", dir / "home"));
    EXPECT_FALSE(isCloudProviderStatePath(dir / "elsewhere/f", dir / "home"));
}

}  // namespace
}  // namespace sorvane
