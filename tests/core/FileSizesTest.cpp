/*
 * Tests allocated-size measurement on the real file system. A single file is measured by its
 * allocated blocks. A folder is measured by summing its visible regular files without following
 * links. A stopped measure returns the partial sum so far. Batches of named folders are measured
 * with or without a shared SizeWalkPool, and a parallel measure is matched against a sequential
 * walkDirectory over a random tree.
 */
#include "core/FileSizes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "platform/DirectoryWalker.h"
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
    // Sizes are allocated bytes, not lengths: a file extended to 1 MiB by truncate, with nothing
    // written, allocates no blocks.
    ASSERT_EQ(::truncate((dir / "sparse").c_str(), 1 << 20), 0);
    EXPECT_EQ(allocatedSizeOfFile(files, dir / "sparse"), 0);
    EXPECT_EQ(allocatedSize(files, dir / "sparse"), 0);
    // A missing path gives nullopt, while a missing folder measured as a folder below gives 0.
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
    // The sum is 4096 + 8192 + 4096 = 16384. The package's inner file counts, the hidden file and
    // hidden folder do not, and the link to the 409600-byte file is not followed.
    EXPECT_EQ(allocatedSizeOfDirectory(files, root), 16384);
    EXPECT_EQ(allocatedSize(files, root), 16384);

    writeFileOfSize(dir / "onlyHidden/.x", 4096);
    // A folder with only hidden content, a missing folder and a regular file passed as a folder
    // all give 0, not nullopt.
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
    FolderMeasureOptions options;
    options.stop = source.get_token();
    // The stop is requested inside the tenth visit, and that visit's file still counts, so the sum
    // is 10 × 4096 = 40960.
    options.onVisit = [&](const SizeWalkVisit&) {
        if (++visits == 10) source.request_stop();
    };
    EXPECT_EQ(measureFolder(files, dir.path(), options).allocatedBytes, 10 * 4096);
    std::stop_source stopped;
    stopped.request_stop();
    // A token that is already stopped measures nothing; the same folder with no stop gives 50 ×
    // 4096 = 204800.
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir.path(), stopped.get_token()), 0);
    EXPECT_EQ(allocatedSizeOfDirectory(files, dir.path()), 50 * 4096);
}

// Folders measured together give what each gives alone, whatever their name; an entry that is
// no folder, or a link to one, measures nothing.
TEST(FileSizesTest, FoldersMeasuredTogetherGiveTheirOwnSums) {
    TempDir dir;
    for (int i = 0; i < 30; ++i) {
        writeFileOfSize(dir / ("item" + std::to_string(i) + "/sub/f"),
                        4096 * static_cast<size_t>(i));
    }
    writeFileOfSize(dir / ".hidden-item/f", 8192);
    writeFileOfSize(dir / ".hidden-item/.inner", 8192);
    writeFileOfSize(dir / "file", 8192);
    ASSERT_EQ(::symlink("item1", (dir / "link").c_str()), 0);
    // Indices 1 to 3 are the file, the link and the missing name, which measure 0. Every other
    // entry is compared with measuring that folder alone.
    std::vector<std::string> names{".hidden-item", "file", "link", "missing"};
    for (int i = 0; i < 30; ++i) names.push_back("item" + std::to_string(i));

    SizeWalkPool pool(2);
    // A null pool and a two-thread pool must give the same results.
    for (SizeWalkPool* shared : {static_cast<SizeWalkPool*>(nullptr), &pool}) {
        FolderMeasureOptions options;
        options.pool = shared;
        const std::vector<FolderMeasure> measures =
            measureFolders(files, dir.path(), names, options);
        ASSERT_EQ(measures.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            const int64_t expected =
                i >= 1 && i <= 3 ? 0 : measureFolder(files, dir / names[i], {}).allocatedBytes;
            EXPECT_EQ(measures[i].allocatedBytes, expected) << names[i];
        }
        // .hidden-item is measured although its own name is hidden, yet its hidden .inner is
        // skipped, so it gives 8192, not 16384.
        EXPECT_EQ(measures[0].allocatedBytes, 8192);
    }
}

// Subfolders are measured on several threads; whatever their timing, the sum is the sequential
// walk's, every hard link counted in full.
TEST(FileSizesTest, FolderSizesEqualTheSequentialWalk) {
    TempDir dir;
    // A fixed seed builds the same tree on every run: 60 folders with every ninth hidden, and 400
    // files each under 20000 bytes.
    std::mt19937 random(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<std::string> folders{dir.path()};
    for (int i = 0; i < 60; ++i) {
        const std::string parent = folders[pick(folders.size())];
        folders.push_back(parent + (i % 9 == 0 ? "/.d" : "/d") + std::to_string(i));
        makeDirs(folders.back());
    }
    std::vector<std::string> made;
    for (int i = 0; i < 400; ++i) {
        made.push_back(folders[pick(folders.size())] + "/f" + std::to_string(i));
        writeFileOfSize(made.back(), pick(20000));
    }
    // Hard links repeat a file's blocks, and the ".." links would loop if followed. The expected
    // sum counts every hard link and follows no link.
    for (int i = 0; i < 40; ++i) {
        const std::string folder = folders[pick(folders.size())];
        ASSERT_EQ(
            ::link(made[pick(made.size())].c_str(), (folder + "/h" + std::to_string(i)).c_str()),
            0);
        ASSERT_EQ(::symlink("..", (folder + "/l" + std::to_string(i)).c_str()), 0);
    }
    int64_t sequential = 0;
    WalkOptions options;
    // Hidden entries are skipped to match the measure's own rule.
    options.skipHidden = true;
    ASSERT_TRUE(walkDirectory(files, dir.path(), options, [&](const WalkEntry& entry) {
                    if (entry.isRegularFile()) sequential += entry.status()->allocatedBytes;
                    return WalkAction::proceed;
                }).ok());
    ASSERT_GT(sequential, 0);
    // Five runs give thread timing more chances to differ.
    for (int run = 0; run < 5; ++run) {
        EXPECT_EQ(allocatedSizeOfDirectory(files, dir.path()), sequential);
    }
}

}  // namespace
}  // namespace sorvane
