#include "platform/ParallelSizeWalk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"
#include "support/FileTimes.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::allocatedBytesOf;
using test::makeDirs;
using test::TempDir;
using test::writeFileOfSize;
using Op = FaultInjectingFileSystem::Operation;

SizeWalkResult walk(const FileSystem& files, const std::string& folder,
                    const std::vector<std::string>& names, const SizeWalkOptions& options) {
    UniqueFd fd;
    EXPECT_EQ(files.openDirectory(AT_FDCWD, folder.c_str(), Follow::no, fd), 0) << folder;
    return measureChildren(files, fd.get(), folder, names, options);
}

// The scan engine's folder measure: everything below the folder as one entry, its own blocks left
// out, hidden names neither counted nor entered nor met, every link of a file counted in full.
TEST(ParallelSizeWalkTest, FolderContentsWithHiddenNamesLeftOutAndEveryHardLinkCounted) {
    TempDir dir;
    writeFileOfSize(dir / "d/a", 5000);
    ASSERT_EQ(::link((dir / "d/a").c_str(), (dir / "d/b").c_str()), 0);
    writeFileOfSize(dir / "d/.h", 5000);
    writeFileOfSize(dir / "d/.hd/x", 5000);
    writeFileOfSize(dir / ".top", 5000);
    ASSERT_EQ(::symlink("a", (dir / "d/link").c_str()), 0);
    std::mutex mutex;
    std::set<std::string> met;
    SizeWalkOptions options;
    options.skipHidden = true;
    options.visit = [&](const SizeWalkVisit& entry) {
        std::lock_guard lock(mutex);
        met.insert(entry.path());
    };
    UniqueFd fd;
    ASSERT_EQ(posixFileSystem().openDirectory(AT_FDCWD, dir.path().c_str(), Follow::no, fd), 0);
    SizeWalkResult r = measureFolderContents(posixFileSystem(), fd.get(), dir.path(), options);
    ASSERT_FALSE(r.cancelled);
    SizeTally expected{2 * allocatedBytesOf(dir / "d/a"), allocatedBytesOf(dir / "d"), 2, 1, 0, 1};
    EXPECT_EQ(r.children, (std::vector<MeasuredChild>{{MeasuredKind::none, expected}}));
    EXPECT_EQ(r.totals, expected);
    EXPECT_EQ(met, (std::set<std::string>{dir / "d", dir / "d/a", dir / "d/b", dir / "d/link"}));
}

// What cannot be read below the walked entries is counted, never fatal: an unreadable status
// loses the item, an unreadable listing keeps the folder.
TEST(ParallelSizeWalkTest, UnreadableItemsAreCountedAsInaccessible) {
    TempDir dir;
    writeFileOfSize(dir / "c/f", 5000);
    writeFileOfSize(dir / "c/sub/g", 5000);
    const int64_t sub = allocatedBytesOf(dir / "c/sub");
    const int64_t c = allocatedBytesOf(dir / "c");
    const int64_t file = allocatedBytesOf(dir / "c/f");  // g takes as much
    const struct {
        Op operation;
        std::string path;
        SizeTally expected;
    } cases[] = {
        {Op::status, dir / "c/f", {file, c + sub, 1, 2, 1, 0}},
        {Op::openDirectory, dir / "c/sub", {file, c + sub, 1, 2, 1, 0}},
        {Op::readDirectory, dir / "c/sub", {file, c + sub, 1, 2, 1, 0}},
        {Op::status, dir / "c/sub", {file, c, 1, 1, 1, 0}},
        {Op::openDirectory, dir / "c", {0, c, 0, 1, 1, 0}},
    };
    for (const auto& test : cases) {
        FaultInjectingFileSystem files(posixFileSystem());
        files.fail(test.operation, test.path, EACCES);
        SizeWalkResult r = walk(files, dir.path(), {"c"}, {});
        EXPECT_EQ(r.children[0].tally, test.expected) << test.path;
        EXPECT_EQ(r.children[0].kind, MeasuredKind::directory) << test.path;
    }
}

// With few descriptors to spare, folders waiting for their subfolders close theirs and are
// reopened, one component at a time, when needed: the figures stay the same.
TEST(ParallelSizeWalkTest, FiguresHoldWhenDescriptorsRunShort) {
    TempDir dir;
    std::string level = dir / "top";
    for (int depth = 0; depth < 40; ++depth) {
        for (const char* side : {"/a", "/b", "/c"}) makeDirs(level + side);
        level += "/next";
    }
    writeFileOfSize(level + "/f", 100);
    SizeWalkResult plenty = walk(posixFileSystem(), dir.path(), {"top"}, {});
    EXPECT_EQ(plenty.totals.directories, 161);
    EXPECT_EQ(plenty.totals.files, 1);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit few = saved;
    few.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    for (unsigned threads : {1u, 4u}) {
        SizeWalkOptions options;
        options.maxThreads = threads;
        SizeWalkResult r = walk(posixFileSystem(), dir.path(), {"top"}, options);
        EXPECT_EQ(r.children, plenty.children) << threads;
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
}

// Walks running at once on one pool smaller than their number each give the figures they give
// alone, and a walk stopped midway leaves the others whole.
TEST(ParallelSizeWalkTest, WalksSharingAPoolGiveTheirOwnFigures) {
    TempDir dir;
    constexpr int kTrees = 6;
    std::vector<std::string> names;
    for (int t = 0; t < kTrees; ++t) {
        names.push_back("t" + std::to_string(t));
        for (int f = 0; f < 40 + 30 * t; ++f) {
            const std::string folder =
                "/d" + std::to_string(f % (3 + t)) + "/e" + std::to_string(f % 2);
            writeFileOfSize(dir / (names.back() + folder + "/f" + std::to_string(f)),
                            static_cast<size_t>(100 * f));
        }
    }
    std::vector<SizeWalkResult> alone;
    SizeWalkOptions sequential;
    sequential.maxThreads = 1;
    for (const std::string& name : names)
        alone.push_back(walk(posixFileSystem(), dir.path(), {name}, sequential));

    SizeWalkPool pool(3);
    for (int round = 0; round < 4; ++round) {
        std::vector<SizeWalkResult> shared(kTrees);
        std::stop_source stopped;
        std::atomic<int> visits{0};
        {
            std::vector<std::jthread> walks;
            for (int t = 0; t < kTrees; ++t) {
                walks.emplace_back([&, t] {
                    SizeWalkOptions options;
                    options.pool = &pool;
                    shared[static_cast<size_t>(t)] = walk(posixFileSystem(), dir.path(),
                                                          {names[static_cast<size_t>(t)]}, options);
                });
            }
            walks.emplace_back([&] {
                SizeWalkOptions options;
                options.pool = &pool;
                options.stop = stopped.get_token();
                options.visit = [&](const SizeWalkVisit&) {
                    if (++visits == 20) stopped.request_stop();
                };
                EXPECT_TRUE(walk(posixFileSystem(), dir.path(), names, options).cancelled);
            });
        }
        for (int t = 0; t < kTrees; ++t) {
            EXPECT_EQ(shared[static_cast<size_t>(t)].children,
                      alone[static_cast<size_t>(t)].children)
                << "tree " << t << ", round " << round;
        }
    }
}

TEST(ParallelSizeWalkTest, PseudoFileSystemsAreKnownByTheirMagic) {
    for (uint64_t magic : std::initializer_list<uint64_t>{
             PROC_SUPER_MAGIC, SYSFS_MAGIC, CGROUP2_SUPER_MAGIC, DEVPTS_SUPER_MAGIC, 0x19800202}) {
        EXPECT_TRUE(isPseudoFileSystem(magic)) << magic;
    }
    for (uint64_t magic : std::initializer_list<uint64_t>{EXT4_SUPER_MAGIC, TMPFS_MAGIC,
                                                          BTRFS_SUPER_MAGIC, XFS_SUPER_MAGIC}) {
        EXPECT_FALSE(isPseudoFileSystem(magic)) << magic;
    }
}

// Gathering activity meets hidden entries too (for the activity alone), takes a folder's
// modification time but never its access time, every entry's status change time, and changes
// none of the figures.
TEST(ParallelSizeWalkTest, ActivityOfATreeMissesNothingBelowIt) {
    TempDir dir;
    const std::string e = dir / "e";
    writeFileOfSize(e + "/a", 5000);
    writeFileOfSize(e + "/sub/deep", 5000);
    writeFileOfSize(e + "/.git/objects/o", 5000);
    // Setting a time changes the status now; the times set lie after that, so each case decides.
    const Date t0 = test::fileSystemNow(e) + std::chrono::hours(1);
    auto at = [&](int seconds) { return t0 + std::chrono::seconds(seconds); };
    auto nanos = [&](int seconds) { return fileTimeNanos(test::fileTimeOf(at(seconds))); };
    auto measure = [&](const FileSystem& files, const DeviceInodeSet* marked, bool gather) {
        SizeWalkOptions options;
        options.skipHidden = true;
        options.gatherActivity = gather;
        options.marked = marked;
        UniqueFd fd;
        EXPECT_EQ(files.openDirectory(AT_FDCWD, e.c_str(), Follow::no, fd), 0);
        return measureFolderContents(files, fd.get(), e, options);
    };
    const SizeWalkResult plain = measure(posixFileSystem(), nullptr, false);
    EXPECT_TRUE(plain.activities.empty());

    const struct {
        std::string path;
        int modified;
        int accessed;
        int newest;  // expected newest use, seconds after t0
    } cases[] = {
        {e + "/sub/deep", 0, 50, 50},
        {e + "/.git/objects/o", 60, 0, 60},
        {e + "/.git/objects", 65, 0, 65},
        {e + "/sub", 0, 70, 0},  // listing a folder moves its access time
        {e + "/sub", 80, 0, 80},
    };
    for (const auto& c : cases) {
        test::setTreeTimes(e, t0);
        test::setFileTimes(c.path, at(c.modified), at(c.accessed));
        const SizeWalkResult r = measure(posixFileSystem(), nullptr, true);
        EXPECT_EQ(r.children, plain.children) << c.path;
        ASSERT_EQ(r.activities.size(), 1u);
        EXPECT_EQ(r.activities[0], (TreeActivity{nanos(c.newest), false, false, false})) << c.path;
    }

    // Times set back leave the change of status they caused, below the entry and hidden too.
    test::setTreeTimes(e, t0 - std::chrono::hours(48));
    ASSERT_EQ(::chmod((e + "/.git/objects/o").c_str(), 0600), 0);
    FileStatus changed;
    ASSERT_EQ(
        posixFileSystem().status(AT_FDCWD, (e + "/.git/objects/o").c_str(), Follow::no, changed),
        0);
    EXPECT_EQ(measure(posixFileSystem(), nullptr, true).activities[0].newestUseNanos,
              fileTimeNanos(changed.changed));

    test::setTreeTimes(e, t0);
    auto identity = [](const std::string& path) {
        FileStatus status;
        EXPECT_EQ(posixFileSystem().status(AT_FDCWD, path.c_str(), Follow::no, status), 0);
        return status.identity();
    };
    for (const std::string& held : {e + "/.git/objects/o", e + "/sub"}) {
        const DeviceInodeSet marked = {identity(held)};
        EXPECT_TRUE(measure(posixFileSystem(), &marked, true).activities[0].holdsMarked) << held;
    }
    const DeviceInodeSet elsewhere = {identity(dir.path())};
    EXPECT_FALSE(measure(posixFileSystem(), &elsewhere, true).activities[0].holdsMarked);

    // Unreadable, even where hidden and uncounted: what it holds is unknown.
    FaultInjectingFileSystem files(posixFileSystem());
    files.fail(Op::openDirectory, e + "/.git/objects", EACCES);
    const SizeWalkResult unreadable = measure(files, nullptr, true);
    EXPECT_TRUE(unreadable.activities[0].incomplete);
    EXPECT_EQ(unreadable.children, plain.children);

    ASSERT_EQ(::mkfifo((e + "/sub/pipe").c_str(), 0600), 0);
    EXPECT_TRUE(measure(posixFileSystem(), nullptr, true).activities[0].holdsSpecial);
}

}  // namespace
}  // namespace sorvane
