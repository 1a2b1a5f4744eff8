/*
 * Tests walkDirectory on a fixture tree that holds plain files, hidden names, a package-named
 * folder and a symlink to a sibling folder. The tests check that each entry is reported with a
 * path, name and depth that agree. They check that options and visitor actions narrow or end the
 * walk, and that root failures come back as a Status. Deep chains must be walked with few open
 * descriptors, and an ancestor swapped mid-walk must be reported rather than re-entered. The last
 * test checks the package and hidden name rules that the walk's options rely on.
 */
#include "platform/DirectoryWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileNameRules.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::makeDirs;
using test::TempDir;
using test::writeFile;

// Relative path -> type letter (f file, d folder, l link) of everything a walk visited.
std::map<std::string, char> walkAll(const std::string& root, const WalkOptions& options,
                                    Status* status = nullptr) {
    std::map<std::string, char> seen;
    Status s = walkDirectory(posixFileSystem(), root, options, [&](const WalkEntry& e) {
        // Strips the root and its separating slash: root "/t" and path "/t/sub/b.txt" give
        // "sub/b.txt".
        std::string rel(e.path().substr(root.size() + 1));
        // The name must be the last component of the relative path, or all of it for a direct
        // child of the root.
        EXPECT_EQ(e.name(),
                  rel.substr(rel.rfind('/') == std::string::npos ? 0 : rel.rfind('/') + 1));
        // Depth is one more than the slashes in the relative path, so "a.txt" is 1 and
        // "sub/deeper/c.txt" is 3.
        EXPECT_EQ(e.depth(), 1 + std::count(rel.begin(), rel.end(), '/'));
        // Directory is tested before symlink and file; '?' marks anything else, which no expected
        // map holds, so such an entry fails the comparison.
        seen[rel] = e.isDirectory() ? 'd' : e.isSymlink() ? 'l' : e.isRegularFile() ? 'f' : '?';
        return WalkAction::proceed;
    });
    // The caller may pass no status pointer when only the visited entries matter.
    if (status) *status = s;
    return seen;
}

class DirectoryWalkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(dir / "a.txt", "x");
        writeFile(dir / "sub/b.txt", "x");
        writeFile(dir / "sub/deeper/c.txt", "x");
        writeFile(dir / ".hidden/d.txt", "x");
        writeFile(dir / "sub/.e", "x");
        writeFile(dir / "Tool.APP/Contents/Info.plist", "x");
        makeDirs(dir / "elsewhere/inside");
        writeFile(dir / "elsewhere/inside/z.txt", "x");
        // An absolute link from inside sub to the sibling folder; following it would list
        // "sub/link/inside" beside "elsewhere/inside".
        ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), (dir / "sub/link").c_str()), 0);
    }
    TempDir dir;
};

TEST_F(DirectoryWalkerTest, VisitsEverythingOnceAndNeverEntersALink) {
    Status status;
    auto seen = walkAll(dir.path(), {}, &status);
    ASSERT_TRUE(status.ok()) << status.message();
    std::map<std::string, char> expected = {
        {"a.txt", 'f'},
        {"sub", 'd'},
        {"sub/b.txt", 'f'},
        {"sub/deeper", 'd'},
        {"sub/deeper/c.txt", 'f'},
        {".hidden", 'd'},
        {".hidden/d.txt", 'f'},
        {"sub/.e", 'f'},
        {"Tool.APP", 'd'},
        {"Tool.APP/Contents", 'd'},
        {"Tool.APP/Contents/Info.plist", 'f'},
        {"elsewhere", 'd'},
        {"elsewhere/inside", 'd'},
        {"elsewhere/inside/z.txt", 'f'},
        {"sub/link", 'l'},
    };
    // Whole-map equality, so any entry reached through the link or any missing entry fails.
    EXPECT_EQ(seen, expected);
}

TEST_F(DirectoryWalkerTest, OptionsNarrowTheWalk) {
    struct Case {
        const char* what;
        WalkOptions options;
        std::set<std::string> present;
        std::set<std::string> absent;
    };
    WalkOptions hidden;
    hidden.skipHidden = true;
    WalkOptions packages;
    packages.skipPackageDescendants = true;
    WalkOptions shallow;
    shallow.maxDepth = 1;
    // Each case checks only a few paths on each side rather than a full listing.
    const Case cases[] = {
        {"skip hidden", hidden, {"sub", "sub/b.txt"}, {".hidden", ".hidden/d.txt", "sub/.e"}},
        {"skip package contents",
         packages,
         {"Tool.APP", "sub/deeper/c.txt"},
         {"Tool.APP/Contents"}},
        {"depth 1", shallow, {"a.txt", "sub", ".hidden"}, {"sub/b.txt", ".hidden/d.txt"}},
    };
    for (const Case& c : cases) {
        auto seen = walkAll(dir.path(), c.options);
        // The case label and path are streamed so a failure names which option and entry broke.
        for (const auto& p : c.present) EXPECT_TRUE(seen.count(p)) << c.what << ": " << p;
        for (const auto& p : c.absent) EXPECT_FALSE(seen.count(p)) << c.what << ": " << p;
    }
}

TEST_F(DirectoryWalkerTest, VisitorPrunesAndStops) {
    std::vector<std::string> pruned;
    Status s = walkDirectory(posixFileSystem(), dir.path(), {}, [&](const WalkEntry& e) {
        pruned.emplace_back(e.path());
        // Pruning "sub" still reports the folder itself but none of its children.
        return e.name() == "sub" ? WalkAction::skipDescendants : WalkAction::proceed;
    });
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(std::count(pruned.begin(), pruned.end(), dir / "sub/b.txt"), 0);
    // Exactly one visit of "sub", so pruning does not skip or repeat the folder itself.
    EXPECT_EQ(std::count(pruned.begin(), pruned.end(), dir / "sub"), 1);

    int visits = 0;
    // A visitor that stops on the first entry ends the walk with an ok status, unlike the stop
    // token below.
    s = walkDirectory(posixFileSystem(), dir.path(), {}, [&](const WalkEntry&) {
        ++visits;
        return WalkAction::stop;
    });
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(visits, 1);
}

TEST_F(DirectoryWalkerTest, StopTokenEndsTheWalkAsCancelled) {
    std::stop_source source;
    WalkOptions options;
    options.stop = source.get_token();
    int visits = 0;
    Status s = walkDirectory(posixFileSystem(), dir.path(), options, [&](const WalkEntry&) {
        // The stop is requested during the third visit; the walk returns cancelled without a
        // fourth visit.
        if (++visits == 3) source.request_stop();
        return WalkAction::proceed;
    });
    EXPECT_EQ(s.code(), StatusCode::cancelled);
    EXPECT_EQ(visits, 3);
}

TEST_F(DirectoryWalkerTest, RootFailuresAreReturnedAndRootLinkFollowedOnlyWhenAllowed) {
    Status s = walkDirectory(posixFileSystem(), dir / "missing", {},
                             [](const WalkEntry&) { return WalkAction::proceed; });
    // A missing root is reported through the status code, while a file root carries ENOTDIR as its
    // errno.
    EXPECT_EQ(s.code(), StatusCode::notFound);
    s = walkDirectory(posixFileSystem(), dir / "a.txt", {},
                      [](const WalkEntry&) { return WalkAction::proceed; });
    EXPECT_EQ(s.sysErrno(), ENOTDIR);

    std::string link = dir / "sub/link";
    // By default a root that is a symlink is followed, so the target's contents appear relative to
    // the link path.
    EXPECT_EQ(walkAll(link, {}).count("inside/z.txt"), 1u);
    WalkOptions noFollow;
    noFollow.followRootSymlink = false;
    Status linked;
    // With following off, nothing is visited and the status is a failure.
    EXPECT_TRUE(walkAll(link, noFollow, &linked).empty());
    EXPECT_FALSE(linked.ok());
}

// Counts every entry of /proc/self/fd, including "." and ".." and the descriptor this listing
// holds, so only differences from a baseline taken the same way mean anything.
int openDescriptorCount() {
    int count = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++count;
        ::closedir(d);
    }
    return count;
}

// A chain far deeper than the descriptors a walk keeps open, with many files on every level so
// the walk must come back to closed ancestors.
std::string makeChain(const TempDir& dir, int depth, int filesPerLevel) {
    // Returns the deepest folder; depth 3 with 2 files per level gives d1/d2/d3 with f0 and f1 in
    // each, nine entries in all.
    std::string path = dir.path();
    for (int level = 1; level <= depth; ++level) {
        path += "/d" + std::to_string(level);
        EXPECT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
        for (int f = 0; f < filesPerLevel; ++f) {
            int fd = ::open((path + "/f" + std::to_string(f)).c_str(), O_CREAT | O_WRONLY, 0644);
            EXPECT_GE(fd, 0);
            ::close(fd);
        }
    }
    return path;
}

TEST(DirectoryWalkerDeepTest, DeepTreesKeepFewDescriptorsOpenAndVisitEverything) {
    TempDir dir;
    // 150 nested levels with 8 files each.
    const int depth = 150, files = 8;
    makeChain(dir, depth, files);
    const int baseline = openDescriptorCount();
    int maxOpen = 0, visited = 0;
    std::vector<int> errors;
    WalkOptions options;
    // Every failure reported through onError is kept; a clean walk must report none.
    options.onError = [&](std::string_view, int err) { errors.push_back(err); };
    Status s = walkDirectory(posixFileSystem(), dir.path(), options, [&](const WalkEntry& e) {
        ++visited;
        if (e.isDirectory()) maxOpen = std::max(maxOpen, openDescriptorCount() - baseline);
        return WalkAction::proceed;
    });
    ASSERT_TRUE(s.ok()) << s.message();
    // Each level contributes its folder and its files: 150 × (8 + 1) = 1350 visits.
    EXPECT_EQ(visited, depth * (files + 1));
    EXPECT_TRUE(errors.empty());
    // At most 40 extra descriptors for a 150-level chain, so the walk has to close ancestors and
    // come back to them later.
    EXPECT_LE(maxOpen, 40);
    // After the walk, no descriptor is left open.
    EXPECT_EQ(openDescriptorCount(), baseline);
}

TEST(DirectoryWalkerDeepTest, AnAncestorReplacedDuringTheWalkIsNotReenteredAndIsReported) {
    TempDir dir;
    const int depth = 80, files = 30;
    std::string deepest = makeChain(dir, depth, files);
    std::string ancestor = dir.path() + "/d1/d2/d3/d4/d5";
    std::vector<std::pair<std::string, int>> errors;
    WalkOptions options;
    options.onError = [&](std::string_view path, int err) { errors.emplace_back(path, err); };
    bool swapped = false, sawImpostor = false;
    Status s = walkDirectory(posixFileSystem(), dir.path(), options, [&](const WalkEntry& e) {
        if (e.name() == "impostor") sawImpostor = true;
        // The files inside d80 are at depth 81, so the swap happens once the walk is at the
        // bottom, with d5 long closed.
        if (!swapped && e.depth() == depth + 1) {
            swapped = true;
            // d5 moves away and a same-named chain is built in its place, so returning to d5 by
            // path reaches a different folder.
            EXPECT_EQ(::rename(ancestor.c_str(), (dir / "moved").c_str()), 0);
            // The same chain under the new folder, so only the identity check can tell.
            writeFile(ancestor + "/d6/d7/impostor", "");
            std::string chain = ancestor + "/d6/d7";
            // Extends the impostor chain to d40 so it matches the real chain's shape far below d5.
            for (int level = 8; level <= 40; ++level) chain += "/d" + std::to_string(level);
            makeDirs(chain);
        }
        return WalkAction::proceed;
    });
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_TRUE(swapped);
    EXPECT_FALSE(sawImpostor);
    // Exactly one error: the replaced ancestor is reported with ESTALE under its old path, and the
    // walk still ends ok without visiting the impostor.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].second, ESTALE);
    EXPECT_EQ(errors[0].first, ancestor);
}

TEST(FileNameRulesTest, PackagesAndHiddenNames) {
    // Package names are matched by suffix without regard to case; a bare suffix, a name that is
    // only the suffix or one with more after it is not a package.
    const std::pair<const char*, bool> packages[] = {
        {"Tool.app", true},       {"Tool.APP", true},
        {"Kit.framework", true},  {"Project.xcodeproj", true},
        {"Notes.rtfd", true},     {"Lib.photoslibrary", true},
        {"a.b.playground", true}, {"notes.txt", false},
        {"app", false},           {".app", false},
        {"Tool.app.zip", false},  {"Tool.", false},
    };
    for (auto [name, expected] : packages) EXPECT_EQ(isPackageName(name), expected) << name;
    // A hidden name starts with a dot; the empty name is not hidden.
    EXPECT_TRUE(isHiddenName(".git"));
    EXPECT_FALSE(isHiddenName("git."));
    EXPECT_FALSE(isHiddenName(""));
}

}  // namespace
}  // namespace sorvane
