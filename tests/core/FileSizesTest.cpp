#include "core/FileSizes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/TempDir.h"

namespace sorvane {
namespace {

const FileSystem& files = posixFileSystem();

using test::makeDirs;
using test::TempDir;
using test::writeFile;
using test::writeFileOfSize;

TEST(FileSizesTest, FileSizesAreAllocatedBytes) {
    TempDir dir;
    writeFileOfSize(dir / "full", 8192);
    EXPECT_EQ(allocatedSizeOfFile(files, dir / "full"), 8192);
    writeFile(dir / "sparse", "");
    ASSERT_EQ(::truncate((dir / "sparse").c_str(), 1 << 20), 0);
    EXPECT_EQ(allocatedSizeOfFile(files, dir / "sparse"), 0);
    EXPECT_EQ(allocatedSize(files, dir / "sparse"), 0);
    EXPECT_EQ(allocatedSizeOfFile(files, dir / "missing"), std::nullopt);
    EXPECT_EQ(allocatedSize(files, dir / "missing"), std::nullopt);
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
    EXPECT_EQ(allocatedSizeOfDirectory(files, root), 16384);
    EXPECT_EQ(allocatedSize(files, root), 16384);

    writeFileOfSize(dir / "onlyHidden/.x", 4096);
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir / "onlyHidden"), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir / "missing"), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir / "big"), 0);

    // A link to a folder is measured as the link, not as the folder.
    ASSERT_EQ(::symlink(root.c_str(), (dir / "folderLink").c_str()), 0);
    EXPECT_EQ(allocatedSize(files, dir / "folderLink"),
              allocatedSizeOfFile(files, dir / "folderLink"));
    EXPECT_LT(*allocatedSize(files, dir / "folderLink"), 16384);
}

TEST(FileSizesTest, AStoppedMeasureReturnsThePartialSum) {
    TempDir dir;
    for (int i = 0; i < 50; ++i) writeFileOfSize(dir / ("f" + std::to_string(i)), 4096);
    std::stop_source source;
    int visits = 0;
    int64_t partial =
        measureAllocatedBytes(files, dir.path(), source.get_token(), true, [&](std::string_view) {
            if (++visits == 10) source.request_stop();
        });
    EXPECT_EQ(partial, 10 * 4096);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir.path(), stopped.get_token()), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir.path()), 50 * 4096);
}

}  // namespace
}  // namespace sorvane
