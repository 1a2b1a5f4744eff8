/*
 * Exercises StorageExplorer::scan on real folders built under the test system's root. Each test
 * lays out files, folders, hard links, symbolic links, FIFOs or mounts, then scans. It compares
 * the StorageScanResult entries and totals, the StorageScanProgress reports or the
 * StorageExplorerError against figures read back from the file system. SequentialOracle recomputes
 * a scan with plain lstat and readdir and one (device, inode) set shared by every child. The
 * randomized test requires each thread count to equal it exactly. Tests that need mount namespaces
 * scan in a child process and skip when mounting is refused.
 */
#include "tools/StorageExplorer.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/FileNameRules.h"
#include "platform/Paths.h"
#include "support/FileFlags.h"
#include "support/PrivateTmpfs.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using test::allocatedBytesOf;
using test::makeDirs;
using test::TestSystem;
using test::writeFileOfSize;
using Kind = StorageEntry::Kind;

// Each helper asserts that its system call returned 0 and, if not, streams the path it was
// creating.
void link(const std::string& from, const std::string& to) {
    ASSERT_EQ(::link(from.c_str(), to.c_str()), 0) << to;
}
void symlink(const std::string& target, const std::string& at) {
    ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
}
void fifo(const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << at; }

class StorageExplorerTest : public ::testing::Test {
protected:
    // Every scanned tree lives in the folder "root" below the test system's root, and at() builds
    // paths inside it.
    std::string root() const { return system.root() + "/root"; }
    std::string at(const std::string& relative) const { return root() + "/" + relative; }

    TestSystem system;
};

TEST_F(StorageExplorerTest, MeasuresEveryKindOfChildAndOrdersBySizeThenName) {
    writeFileOfSize(at("Data/big"), 100000);
    writeFileOfSize(at("Data/inner/shared"), 30000);
    link(at("Data/inner/shared"), at("Data/inner/shared2"));  // same folder: counted once
    // A link to the parent is not followed, so the walk cannot loop. It becomes one of Data's
    // skipped items.
    symlink("..", at("Data/loop"));
    fifo(at("Data/fifo"));
    makeDirs(at("Extra"));
    link(at("Data/inner/shared"), at("Extra/shared-again"));  // counted under Data already
    link(at("Data/inner/shared"), at("zz-link"));             // a child that counts nothing
    writeFileOfSize(at("App.app/Contents/MacOS/app"), 40000);
    writeFileOfSize(at(".hidden"), 20000);
    writeFileOfSize(at("a10"), 5000);
    writeFileOfSize(at("a2"), 5000);
    writeFileOfSize(at("empty"), 0);
    symlink(at("Data"), at("link"));
    fifo(at("pipe"));

    StorageExplorer explorer(system.context());
    // The chosen path contains "." and "..", yet rootURL comes back as the plain root, as checked
    // below.
    StorageScanOutcome outcome = explorer.scan(root() + "/./Data/..");
    ASSERT_TRUE(outcome.ok());
    const StorageScanResult& result = outcome.result();

    // Data holds its own blocks, inner's, big's and shared's once. shared2 adds nothing, so Data
    // counts 2 files and 2 folders and skips shared2, loop and fifo.
    const int64_t data = allocatedBytesOf(at("Data")) + allocatedBytesOf(at("Data/inner")) +
                         allocatedBytesOf(at("Data/big")) +
                         allocatedBytesOf(at("Data/inner/shared"));
    const int64_t app = allocatedBytesOf(at("App.app")) + allocatedBytesOf(at("App.app/Contents")) +
                        allocatedBytesOf(at("App.app/Contents/MacOS")) +
                        allocatedBytesOf(at("App.app/Contents/MacOS/app"));
    // After the kind come allocated size, file, folder, inaccessible and skipped counts. Sizes
    // fall from Data down to empty. a2 and a10 are equal, and a2 comes first, so digits in names
    // compare by value. zz-link, link and pipe count no file or folder and are left out.
    const std::vector<StorageEntry> expected = {
        {at("Data"), Kind::directory, data, 2, 2, 0, 3},
        {at("App.app"), Kind::package, app, 1, 3, 0, 0},
        {at(".hidden"), Kind::file, allocatedBytesOf(at(".hidden")), 1, 0, 0, 0},
        {at("a2"), Kind::file, allocatedBytesOf(at("a2")), 1, 0, 0, 0},
        {at("a10"), Kind::file, allocatedBytesOf(at("a10")), 1, 0, 0, 0},
        {at("Extra"), Kind::directory, allocatedBytesOf(at("Extra")), 0, 1, 0, 1},
        {at("empty"), Kind::file, 0, 1, 0, 0, 0},
    };
    EXPECT_EQ(result.rootURL, root());
    EXPECT_EQ(result.entries, expected);
    int64_t sum = 0;
    for (const StorageEntry& e : expected) sum += e.allocatedSize;
    EXPECT_EQ(result.totalAllocatedSize, sum);  // the root's own blocks are not counted
    // The files are big, shared, app, .hidden, a10, a2 and empty. The folders are Data, inner,
    // Extra, App.app, Contents and MacOS.
    EXPECT_EQ(result.fileCount, 7);
    EXPECT_EQ(result.directoryCount, 6);
    EXPECT_EQ(result.inaccessibleCount, 0);
    // Data's three, Extra's one, and the dropped link, FIFO and further hard link.
    EXPECT_EQ(result.skippedCount, 7);
}

TEST_F(StorageExplorerTest, ChosenFolderErrorsComeInOrderWithTheStandardizedPath) {
    makeDirs(at("Tool.app/Contents"));
    makeDirs(at("Remote.icloud"));
    makeDirs(at("plain"));
    writeFileOfSize(at("file.app"), 10);
    symlink(at("Tool.app"), at("Link.app"));
    // An existing folder that fails with EACCES when opened is reported as unreadable, like one
    // that is missing.
    system.files.fail(FaultInjectingFileSystem::Operation::openDirectory, at("plain"), EACCES);

    using E = StorageExplorerError::Kind;
    // A link pointing at a package is still reported as a symbolic link. A plain file named like a
    // package is reported as not a folder. A real folder with a cloud placeholder name is refused
    // as cloud-only.
    const struct {
        std::string chosen;
        E kind;
        std::string text;
    } cases[] = {
        {"Link.app", E::symbolicLink, "Symbolic links cannot be scanned: "},
        {"Tool.app", E::package, "App and document packages are excluded: "},
        {"file.app", E::notDirectory, "The selected item is not a folder: "},
        {"Remote.icloud", E::cloudOnly,
         "The selected folder is stored in the cloud and has not been downloaded: "},
        {"missing", E::unavailable, "The selected folder could not be read: "},
        {"plain", E::unavailable, "The selected folder could not be read: "},
    };
    StorageExplorer explorer(system.context());
    for (const auto& c : cases) {
        int reports = 0;
        // The folder "x" does not exist, yet the error names at(chosen), so "x/.." is dropped from
        // the path.
        StorageScanOutcome outcome =
            explorer.scan(root() + "/x/../" + c.chosen, [&](const auto&) { ++reports; });
        ASSERT_FALSE(outcome.ok()) << c.chosen;
        ASSERT_FALSE(outcome.isCancelled()) << c.chosen;
        EXPECT_EQ(outcome.error(), StorageExplorerError(c.kind, at(c.chosen)));
        EXPECT_EQ(outcome.error().errorDescription(), c.text + at(c.chosen));
        // Each error is found before any progress is reported.
        EXPECT_EQ(reports, 0) << c.chosen;
    }
}

TEST_F(StorageExplorerTest, ReportsAtEveryMultipleOf64AndOnceAtTheEnd) {
    makeDirs(root());
    std::vector<StorageScanProgress> reports;
    auto record = [&](const StorageScanProgress& p) { reports.push_back(p); };
    StorageExplorer explorer(system.context());
    ASSERT_TRUE(explorer.scan(root(), record).ok());
    ASSERT_EQ(reports.size(), 1u);  // an empty folder: the final report alone
    // The figures are root, current item, bytes, scanned item count and two further counts.
    EXPECT_EQ(reports[0], (StorageScanProgress{root(), root(), 0, 0, 0, 0}));

    // This makes 143 items: 141 files and the folders d and e. That gives reports at 64 and 128
    // plus the final one.
    for (int i = 0; i < 140; ++i) writeFileOfSize(at("d/f" + std::to_string(i)), 100);
    writeFileOfSize(at("e/f"), 100);
    // One thread reports at the exact multiples; several report once per multiple reached, with
    // the figures of the moment.
    for (unsigned threads : {1u, 8u}) {
        reports.clear();
        StorageScanOutcome outcome =
            StorageExplorer(system.context(), threads).scan(root(), record);
        ASSERT_TRUE(outcome.ok());
        ASSERT_EQ(reports.size(), 3u) << threads;
        for (const StorageScanProgress& p : reports) {
            EXPECT_EQ(p.rootURL, root());
            EXPECT_TRUE(isPathEqualOrBelow(p.currentURL, root())) << p.currentURL;
        }
        if (threads == 1) {
            EXPECT_EQ(reports[0].scannedItemCount, 64);
            EXPECT_EQ(reports[1].scannedItemCount, 128);
        }
        EXPECT_GE(reports[0].scannedItemCount, 64);
        EXPECT_GE(reports[1].scannedItemCount, 128);
        EXPECT_LE(reports[0].allocatedSize, reports[1].allocatedSize);
        // The final report names the root as the current item and carries the finished totals.
        EXPECT_EQ(reports[2], (StorageScanProgress{
                                  root(), root(), outcome.result().totalAllocatedSize, 143, 0, 0}));
    }
}

// On one thread the reports follow the sequential rule exactly: an item that counts nothing
// while the count stands at a multiple of 64 reports again with the same figures.
TEST_F(StorageExplorerTest, AnItemThatCountsNothingAtAMultipleReportsAgain) {
    // Folder a and its 63 files make exactly 64 counted items and hold all of the bytes.
    for (int i = 0; i < 63; ++i) writeFileOfSize(at("a/f" + std::to_string(i)), 100);
    fifo(at("b-pipe"));
    symlink("a", at("c-link"));  // passed over before it is measured: no report
    std::vector<StorageScanProgress> reports;
    StorageExplorer explorer(system.context(), 1);
    StorageScanOutcome outcome =
        explorer.scan(root(), [&](const StorageScanProgress& p) { reports.push_back(p); });
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(reports.size(), 3u);
    const int64_t size = outcome.result().totalAllocatedSize;
    EXPECT_EQ(reports[0].scannedItemCount, 64);
    EXPECT_EQ(reports[0].allocatedSize, size);
    // The pipe counts nothing at 64, so the same figures are reported again under its name. The
    // last figure rises to 1 for the pipe and to 2 by the end, once the link is passed.
    EXPECT_EQ(reports[1], (StorageScanProgress{root(), at("b-pipe"), size, 64, 0, 1}));
    EXPECT_EQ(reports[2], (StorageScanProgress{root(), root(), size, 64, 0, 2}));
}

TEST_F(StorageExplorerTest, AChildUnreadableToTheUserIsKeptAndCountedAsInaccessible) {
    writeFileOfSize(at("locked/secret"), 5000);
    writeFileOfSize(at("open/file"), 5000);
    writeFileOfSize(at("open/sub/secret"), 5000);
    // The test system's root gets 0755 so the other user can reach root. locked and open/sub get
    // 0700 and stay closed to that user.
    ASSERT_EQ(::chmod(system.root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(at("locked").c_str(), 0700), 0);
    ASSERT_EQ(::chmod(at("open/sub").c_str(), 0700), 0);
    // open counts its file and both of its folders but nothing inside sub. locked keeps only its
    // own blocks. Both are listed, and each adds one inaccessible item.
    const std::vector<StorageEntry> expected = {
        {at("open"), Kind::directory,
         allocatedBytesOf(at("open")) + allocatedBytesOf(at("open/file")) +
             allocatedBytesOf(at("open/sub")),
         1, 2, 1, 0},
        {at("locked"), Kind::directory, allocatedBytesOf(at("locked")), 0, 1, 1, 0},
    };
    StorageExplorer explorer(system.context());
    // 0: as expected; 1: the scan failed; 2: other figures.
    int verdict = test::runAsNobody([&] {
        StorageScanOutcome outcome = explorer.scan(root());
        if (!outcome.ok()) return 1;
        const StorageScanResult& r = outcome.result();
        // The three folders are open, open/sub and locked.
        return r.entries == expected && r.inaccessibleCount == 2 && r.directoryCount == 3 ? 0 : 2;
    });
    EXPECT_EQ(verdict, 0);
}

// The Part's sequential walk, written plainly: children in name order, each subtree depth-first,
// one set of file identities for the whole scan.
class SequentialOracle {
public:
    // Names are measured in the given order, and that order decides which hard link counts its
    // bytes. A child is listed only when it is itself a folder or regular file and counts at least
    // one of them. The stable sort on size alone keeps equal sizes in the given order, so callers
    // pass names already sorted.
    StorageScanResult scan(const std::string& root, const std::vector<std::string>& sortedNames) {
        StorageScanResult result;
        result.rootURL = root;
        for (const std::string& name : sortedNames) {
            StorageEntry entry;
            entry.url = root + "/" + name;
            bool kept = false;
            measure(entry.url, true, entry, kept);
            result.totalAllocatedSize += entry.allocatedSize;
            result.fileCount += entry.fileCount;
            result.directoryCount += entry.directoryCount;
            result.inaccessibleCount += entry.inaccessibleCount;
            result.skippedCount += entry.skippedCount;
            if (kept && entry.fileCount + entry.directoryCount > 0) {
                result.entries.push_back(entry);
            }
        }
        std::stable_sort(
            result.entries.begin(), result.entries.end(),
            [](const auto& a, const auto& b) { return a.allocatedSize > b.allocatedSize; });
        return result;
    }

private:
    // Adds path's figures to e, recursing into folders. itself marks the child being measured,
    // whose kind is set and which is marked kept. Placeholder names are skipped before lstat, so
    // such folders are never walked. lstat does not follow links, so symbolic links and FIFOs
    // reach the last branch.
    void measure(const std::string& path, bool itself, StorageEntry& e, bool& kept) {
        struct stat st {};
        if (isCloudPlaceholderName(lastPathComponent(path))) {
            ++e.skippedCount;
        } else if (::lstat(path.c_str(), &st) != 0) {
            ++e.inaccessibleCount;
        } else if (S_ISDIR(st.st_mode)) {
            kept |= itself;
            if (itself) {
                e.kind = isPackageName(lastPathComponent(path)) ? Kind::package : Kind::directory;
            }
            // st_blocks counts 512-byte units, so 8 blocks add 4096 bytes.
            e.allocatedSize += st.st_blocks * 512;
            ++e.directoryCount;
            DIR* d = ::opendir(path.c_str());
            // A folder that cannot be opened keeps its own blocks and folder count and adds one
            // inaccessible item.
            if (!d) {
                ++e.inaccessibleCount;
                return;
            }
            std::vector<std::string> names;
            while (dirent* entry = ::readdir(d)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            ::closedir(d);
            // Within one child the order of names cannot change its totals. The first link to an
            // inode counts, and the other is skipped either way.
            for (const std::string& name : names) measure(path + "/" + name, false, e, kept);
        } else if (S_ISREG(st.st_mode)) {
            kept |= itself;
            if (itself) e.kind = Kind::file;
            // The first sighting of a (device, inode) pair counts its bytes and one file. Every
            // later link, in this child or a later one, is skipped.
            if (seen_.insert({st.st_dev, st.st_ino}).second) {
                e.allocatedSize += st.st_blocks * 512;
                ++e.fileCount;
            } else {
                ++e.skippedCount;
            }
        } else {
            ++e.skippedCount;
        }
    }
    // seen_ is shared by all children and never cleared, so each scan needs a new oracle.
    std::set<std::pair<dev_t, ino_t>> seen_;
};

TEST_F(StorageExplorerTest, ParallelScansEqualTheSequentialWalk) {
    // Zero-padded names, so that byte order and name order agree for the oracle.
    std::mt19937 random(20240611);
    // pick(n) returns a value in [0, n) from the fixed seed, so every run builds the same tree.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> folders;
    std::vector<std::string> children;
    for (int c = 0; c < 24; ++c) {
        char name[16];
        std::snprintf(name, sizeof name, "c%03d", c);
        children.push_back(name);
        // Children c005, c011, c017 and c023 are files, made last as hard links.
        if (c % 6 == 5) continue;  // a file child, made below
        folders.push_back(at(name));
        makeDirs(at(name));
        // There are three levels of subfolders: 1 to 4 in the first level, then 1 to 3. Each
        // parent is one of the three most recent folders, so the trees grow both deep and wide.
        // One name in five is hidden.
        for (int depth = 0, fan = 1 + pick(4); depth < 3; ++depth, fan = 1 + pick(3)) {
            for (int f = 0; f < fan; ++f) {
                const int recent = std::min<int>(3, static_cast<int>(folders.size()));
                const std::string parent =
                    folders[folders.size() - 1 - static_cast<size_t>(pick(recent))];
                std::string sub = parent + "/" + (pick(5) == 0 ? ".d" : "d") +
                                  std::to_string(depth) + std::to_string(f);
                makeDirs(sub);
                folders.push_back(sub);
            }
        }
    }
    std::vector<std::string> files;
    for (int i = 0; i < 600; ++i) {
        const std::string& folder = folders[static_cast<size_t>(pick(int(folders.size())))];
        // One file in seven gets a placeholder name and is skipped. About a third are empty.
        std::string path = folder + "/f" + std::to_string(i) + (pick(7) == 0 ? ".icloud" : "");
        writeFileOfSize(path, static_cast<size_t>(pick(3) == 0 ? 0 : pick(12000)));
        files.push_back(path);
    }
    for (int i = 0; i < 120; ++i) {  // hard links spread over every child, both ways
        const std::string& folder = folders[static_cast<size_t>(pick(int(folders.size())))];
        link(files[static_cast<size_t>(pick(int(files.size())))],
             folder + "/h" + std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) {
        const std::string& folder = folders[static_cast<size_t>(pick(int(folders.size())))];
        symlink("..", folder + "/l" + std::to_string(i));
    }
    fifo(folders[3] + "/fifo");
    // Each file child links files[35], [77], [119] or [161]. It counts only if no earlier child
    // already holds that file.
    for (int c = 5; c < 24; c += 6) link(files[static_cast<size_t>(c * 7)], at(children[c]));

    const StorageScanResult expected = SequentialOracle().scan(root(), children);
    // This requires that skipped items were met in bulk.
    ASSERT_GT(expected.skippedCount, 120);
    // The three 8-thread runs repeat the same scan under different scheduling. Each result must
    // equal the oracle's in every figure.
    for (unsigned threads : {1u, 2u, 8u, 8u, 8u}) {
        StorageExplorer explorer(system.context(), threads);
        StorageScanOutcome outcome = explorer.scan(root());
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.result(), expected) << threads << " threads";
    }
}

// A folder bind-mounted inside the tree shows its files again, each with a single link: every
// file counts once however it is reached, under the first child in name order. Inside itself, the
// folder measures what du -s -B1 reports. On a private tmpfs (whose folders take no blocks), in a
// mount namespace of a child process.
TEST_F(StorageExplorerTest, FilesShownAgainThroughBindMountsCountOnce) {
    makeDirs(root());
    StorageExplorer explorer(system.context());
    test::ChildOutcome outcome = test::runInPrivateMountNamespace(
        [&]() -> std::string {
            // Setup returns the first refusal message, or an empty string when every mount
            // succeeded.
            if (std::string refused = test::mountTmpfs(root()); !refused.empty()) return refused;
            writeFileOfSize(at("self/a"), 5000);
            writeFileOfSize(at("self/b"), 9000);
            makeDirs(at("self/inner"));
            writeFileOfSize(at("z-source/c"), 7000);
            makeDirs(at("a-view"));
            // inner now shows self again, and a-view shows z-source's file c.
            for (const std::string& refused : {test::bindMount(at("self"), at("self/inner")),
                                               test::bindMount(at("z-source"), at("a-view"))}) {
                if (!refused.empty()) return refused;
            }
            return {};
        },
        [&]() -> std::string {
            StorageScanOutcome self = explorer.scan(at("self"));
            if (!self.ok()) return "the scan of self failed";
            // du -s -B1 counts the folder's own blocks, and each file once.
            const int64_t du = allocatedBytesOf(at("self")) + allocatedBytesOf(at("self/a")) +
                               allocatedBytesOf(at("self/b"));
            const StorageScanResult& r = self.result();
            // The scan leaves out the chosen folder's own blocks, so they are added back before
            // comparing with du.
            if (r.totalAllocatedSize + allocatedBytesOf(at("self")) != du || r.fileCount != 2) {
                return "self measures " + std::to_string(r.totalAllocatedSize) + " bytes in " +
                       std::to_string(r.fileCount) + " files";
            }
            StorageScanOutcome all = explorer.scan(root());
            if (!all.ok()) return "the scan of the tree failed";
            const StorageScanResult expected =
                SequentialOracle().scan(root(), {"a-view", "self", "z-source"});
            // The three files are a, b and c. c counts under a-view, the first child in name
            // order, and is skipped under z-source.
            if (all.result() != expected || expected.fileCount != 3) return "the tree differs";
            return {};
        });
    if (outcome.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << outcome.message;
    EXPECT_EQ(outcome.kind, test::ChildOutcome::Kind::passed) << outcome.message;
}

TEST_F(StorageExplorerTest, AStopFromTheProgressCallbackCancelsPromptly) {
    // This makes 1600 files in eight folders, so many reports would follow if the stop were
    // ignored.
    for (int c = 0; c < 8; ++c) {
        for (int i = 0; i < 200; ++i) {
            writeFileOfSize(at("c" + std::to_string(c) + "/f" + std::to_string(i)), 10);
        }
    }
    std::stop_source source;
    int reports = 0;
    StorageExplorer explorer(system.context(), 8);
    StorageScanOutcome outcome = explorer.scan(
        root(),
        [&](const StorageScanProgress&) {
            ++reports;
            source.request_stop();
        },
        source.get_token());
    EXPECT_TRUE(outcome.isCancelled());
    // Even on 8 threads, no report follows the one that asked to stop.
    EXPECT_EQ(reports, 1);

    std::stop_source before;
    before.request_stop();
    // A token stopped before the call also gives a cancelled outcome. {} passes no progress
    // callback.
    EXPECT_TRUE(explorer.scan(root(), {}, before.get_token()).isCancelled());
}

// Kernel pseudo file systems mounted inside the folder count as skipped and are not walked; a
// real file system mounted there is walked. Runs in a private mount namespace of a child process.
TEST_F(StorageExplorerTest, PseudoFileSystemsAreSkippedAndRealOnesCrossed) {
    makeDirs(at("proc"));
    makeDirs(at("deep/sys"));
    makeDirs(at("tmp"));
    StorageExplorer explorer(system.context());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Making / recursively private keeps the new mounts inside this namespace. Exit code 77
        // marks a refusal, which the parent turns into a skip.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("proc", at("proc").c_str(), "proc", 0, nullptr) != 0 ||
            ::mount("sysfs", at("deep/sys").c_str(), "sysfs", 0, nullptr) != 0 ||
            ::mount("tmpfs", at("tmp").c_str(), "tmpfs", 0, nullptr) != 0) {
            ::_exit(77);
        }
        // One byte written into the tmpfs gives tmp a file to count.
        FILE* f = std::fopen(at("tmp/file").c_str(), "w");
        if (!f || std::fputs("x", f) < 0 || std::fclose(f) != 0) ::_exit(3);
        StorageScanOutcome outcome = explorer.scan(root());
        if (!outcome.ok()) ::_exit(4);
        const StorageScanResult& r = outcome.result();
        // "deep" holds only the skipped sysfs; "tmp" holds one file; "proc" is left out.
        bool good = r.entries.size() == 2 && r.skippedCount == 2 && r.fileCount == 1 &&
                    r.entries[0].url == at("deep") && r.entries[0].skippedCount == 1 &&
                    r.entries[0].directoryCount == 1 && r.entries[1].url == at("tmp") &&
                    r.entries[1].fileCount == 1 && r.entries[1].directoryCount == 1;
        ::_exit(good ? 0 : 5);
    }
    // _exit ends the child without running exit handlers. The parent reads its code: 0 passed, 3
    // the file was not written, 4 the scan failed, 5 the figures differ.
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "mount namespaces are not permitted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace sorvane
