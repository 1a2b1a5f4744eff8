/*
 * Exercises the cleaning engine's cleanItems pass on a fixture home. Each test lays out files
 * under the fixture's cache, temporary or outside folders, hands a list of CleanableItems to the
 * clean helper, and checks the returned CleanupOutcome: freed bytes, count, removed paths,
 * messages, admin candidates and protected paths. It also checks the log lines kept under kSource
 * and the progress fractions. Some tests replace the fixture's removeItem hook to inject errno
 * failures, move the fixture clock, fake the process table, or run the pass in a private mount
 * namespace.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <thread>

#include "cleanup/CleaningEngine.h"
#include "cleanup/ExclusionList.h"
#include "core/ScanEngine.h"
#include "platform/ProcessRunner.h"
#include "platform/SafeRemove.h"
#include "support/CleaningEngineFixture.h"
#include "support/FakeProcRoot.h"
#include "support/FileFlags.h"
#include "support/FileTimes.h"
#include "support/FolderChain.h"
#include "support/PrivateTmpfs.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;

// Log source under which the pass records its warning, info and error lines; logOf(kSource) reads
// them back in order.
constexpr const char* kSource = "cleanItems(_:progressHandler:)";

// The engine on a fixture home. No absolute deletion root is kept: the fixture lives under the
// system's temporary folder, which is itself a root.
class CleanItemsTest : public ::testing::Test, protected test::CleaningEngineFixture {
protected:
    // Progress is cleared first, so a test that cleans twice sees only the second call's
    // fractions.
    CleanupOutcome clean(const std::vector<CleanableItem>& items) {
        progress.clear();
        return engine().cleanItems(items, [this](double value) { progress.push_back(value); });
    }

    // Goes through the fixture's defaults and home, so later passes treat the path, and any item
    // folder holding it, as excluded.
    void exclude(const std::string& path) { addExcludedPath(path, system.defaults, home()); }

    // The category defaults to userCache, whose items the pass accepts under the fixture's Caches
    // folder; the trailing true goes to make unchanged.
    static CleanableItem item(const std::string& name, const std::string& path, int64_t size,
                              CleaningCategory category = CleaningCategory::userCache) {
        return CleanableItem::make(name, path, size, category, true);
    }

    // Fractions reported by the latest clean, in the order the callback received them.
    std::vector<double> progress;
};

// With no items the callback is never called, so there is no final 1.0 either.
TEST_F(CleanItemsTest, EmptyListGivesAnEmptyOutcomeAndNoProgress) {
    CleanupOutcome outcome = clean({});
    EXPECT_EQ(outcome.freedBytes, 0);
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_TRUE(outcome.protectedPaths.empty());
    EXPECT_TRUE(progress.empty());
}

TEST_F(CleanItemsTest, EachItemIsDecidedInOrderWithItsTextsAndProgress) {
    test::writeFile(cache("app/file.bin"), "12345");
    test::writeFile(cache("tree/a/b/c"), "c");
    test::writeFile(cache("target/keep"), "keep");
    ASSERT_EQ(::symlink(cache("target").c_str(), cache("link").c_str()), 0);
    test::writeFile(home() + "/Documents/notes.txt", "mine");
    test::writeFile(cache("excluded/keep"), "keep");
    exclude(cache("excluded"));
    std::string escape = cache("../Keychains");
    test::writeFile(home() + "/Library/Keychains/login", "secret");

    // Nine items in this order: a file, a tree, a missing path, the same file again, a symlink, a
    // Documents file, an excluded folder, a relative path and a path leaving Caches through "..".
    const std::vector<CleanableItem> items = {
        item("File", cache("app/file.bin"), 100),
        item("Tree", cache("tree"), 200),
        item("Missing", cache("missing"), 300),
        item("File again", cache("app/file.bin"), 100),
        item("Link", cache("link"), 400),
        item("Notes", home() + "/Documents/notes.txt", 500),
        item("Excluded", cache("excluded"), 600),
        item("Relative", "Library/Caches/app", 700),
        item("Escape", escape, 800),
    };
    CleanupOutcome outcome = clean(items);

    // Only File (100) and Tree (200) count, giving 300. Missing is listed as removed but adds no
    // bytes, and the repeat of file.bin finds it gone and adds nothing and no message.
    EXPECT_EQ(outcome.freedBytes, 300);
    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_EQ(outcome.removedPaths,
              (std::set<std::string>{cache("app/file.bin"), cache("tree"), cache("missing")}));
    const std::vector<std::string> expectedMessages = {
        "Skipped symlink or unsafe path: " + cache("link"),
        "Skipped symlink or unsafe path: " + home() + "/Documents/notes.txt -> " + home() +
            "/Documents/notes.txt",
        "Excluded from cleanup: Excluded",
        "Skipped symlink or unsafe path: Library/Caches/app",
        "Skipped symlink or unsafe path: " + escape,
    };
    EXPECT_EQ(outcome.messages, expectedMessages);
    // Each message is logged as a warning except the exclusion at index 2, which appears only in
    // the outcome's messages.
    std::vector<std::string> expectedLog;
    for (size_t i = 0; i < expectedMessages.size(); ++i) {
        if (i != 2) expectedLog.push_back("warning: " + expectedMessages[i]);
    }
    EXPECT_EQ(logOf(kSource), expectedLog);
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_TRUE(outcome.protectedPaths.empty());

    // Progress is reported once per item, skipped ones included, as (i + 1) / 9: about 0.111 after
    // the first item and exactly 1.0 after the ninth.
    ASSERT_EQ(progress.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_DOUBLE_EQ(progress[i], static_cast<double>(i + 1) / 9.0);
    }
    EXPECT_FALSE(exists(cache("app/file.bin")));
    EXPECT_FALSE(exists(cache("tree")));
    // The link is skipped rather than followed, so its target keeps its content.
    EXPECT_EQ(test::readFile(cache("target/keep")), "keep");
    EXPECT_TRUE(exists(cache("link")));
    EXPECT_TRUE(exists(home() + "/Documents/notes.txt"));
    EXPECT_TRUE(exists(cache("excluded/keep")));
    EXPECT_TRUE(exists(home() + "/Library/Keychains/login"));
}

// One excluded path inside the item is enough to leave the whole item, so the unrelated sibling
// "other" stays too.
TEST_F(CleanItemsTest, AFolderHoldingAnExcludedPathIsNotTouched) {
    test::writeFile(cache("app/keep/settings"), "k");
    test::writeFile(cache("app/other"), "o");
    exclude(cache("app/keep"));
    CleanupOutcome outcome = clean({item("App cache", cache("app"), 10)});
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"Excluded from cleanup: App cache"});
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_TRUE(exists(cache("app/other")));
    EXPECT_EQ(progress, std::vector<double>{1.0});
}

// largeFiles items are removed only from the named user folders. The Movies file and the cache
// file each get a message and stay, even though the cache file would be accepted under userCache.
TEST_F(CleanItemsTest, LargeFilesOnlyFromDownloadsDocumentsAndDesktop) {
    test::writeFile(home() + "/Downloads/disk.dmg", "d");
    test::writeFile(home() + "/Movies/film.mov", "f");
    test::writeFile(cache("big.bin"), "b");
    CleanupOutcome outcome = clean({
        item("Disk", home() + "/Downloads/disk.dmg", 1, CleaningCategory::largeFiles),
        item("Film", home() + "/Movies/film.mov", 2, CleaningCategory::largeFiles),
        item("Big", cache("big.bin"), 4, CleaningCategory::largeFiles),
    });
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{home() + "/Downloads/disk.dmg"});
    EXPECT_EQ(outcome.freedBytes, 1);
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_TRUE(exists(home() + "/Movies/film.mov"));
    EXPECT_TRUE(exists(cache("big.bin")));

    // The same cache file is allowed in its own category.
    outcome = clean({item("Big", cache("big.bin"), 4, CleaningCategory::userCache)});
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("big.bin")});
}

TEST_F(CleanItemsTest, FailuresAreSortedByTheirCause) {
    for (const char* name : {"denied", "not-permitted", "sip", "busy"}) {
        test::writeFile(cache(name), "x");
    }
    // The system-integrity attribute makes the system protect the file.
    ASSERT_EQ(::lsetxattr(cache("sip").c_str(), "user.com.apple.rootless", "", 0, 0), 0);
    const std::map<std::string, int> failures = {
        {cache("denied"), EACCES},
        {cache("not-permitted"), EPERM},
        {cache("sip"), EPERM},
        {cache("busy"), EBUSY},
    };
    // Every removal reports the errno mapped to its path. failures.at throws for any other path,
    // so only these four may reach the hook.
    removeItem = [&](const std::string& path) {
        return statusFromErrno(failures.at(path), "Cannot remove", path);
    };

    const std::vector<CleanableItem> items = {
        item("Denied", cache("denied"), 1),
        item("Not permitted", cache("not-permitted"), 2),
        item("SIP", cache("sip"), 4),
        item("Busy", cache("busy"), 8),
    };
    CleanupOutcome outcome = clean(items);
    // EACCES, and EPERM without the system-integrity attribute, are deferred to the admin pass in
    // input order. EPERM with the attribute goes to protectedPaths. Only EBUSY becomes a user
    // message and an error log line.
    ASSERT_EQ(outcome.adminCandidates.size(), 2u);
    EXPECT_EQ(outcome.adminCandidates[0], items[0]);
    EXPECT_EQ(outcome.adminCandidates[1], items[1]);
    EXPECT_EQ(outcome.protectedPaths, std::set<std::string>{cache("sip")});
    // The message reads "<item name> at <path>: " followed by the status text that statusFromErrno
    // built from its prefix, the path and the errno's description.
    const std::string busyText = "Busy at " + cache("busy") + ": Cannot remove: " + cache("busy") +
                                 ": Device or resource busy";
    EXPECT_EQ(outcome.messages, std::vector<std::string>{busyText});
    EXPECT_EQ(logOf(kSource), (std::vector<std::string>{
                                  "info: Deferring to admin pass: " + cache("denied"),
                                  "info: Deferring to admin pass: " + cache("not-permitted"),
                                  "info: Skipping SIP-protected path: " + cache("sip"),
                                  "error: Clean failed: " + busyText,
                              }));
    EXPECT_EQ(outcome.freedBytes, 0);
    EXPECT_TRUE(outcome.removedPaths.empty());
    // Every item reports progress whatever became of it: four items give quarters.
    EXPECT_EQ(progress, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
}

TEST_F(CleanItemsTest, ImmutableEntryInsideAFolderDefersTheFolderToTheAdministratorPass) {
    test::writeFile(cache("app/locked"), "l");
    test::writeFile(cache("app/loose"), "x");
    test::ImmutableGuard guard(cache("app/locked"));
    // A non-zero error means the immutable flag could not be set on this file system, so there is
    // nothing to test.
    if (guard.error() != 0) GTEST_SKIP() << "immutable attribute not supported here";
    // The pass still removes what it can, so "loose" is gone, but the item is neither counted nor
    // messaged: it waits for the admin pass.
    CleanupOutcome outcome = clean({item("App", cache("app"), 5)});
    ASSERT_EQ(outcome.adminCandidates.size(), 1u);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_FALSE(exists(cache("app/loose")));
}

TEST_F(CleanItemsTest, ImmutableItemIsProtectedBySystem) {
    test::writeFile(cache("locked"), "l");
    test::ImmutableGuard guard(cache("locked"));
    if (guard.error() != 0) GTEST_SKIP() << "immutable attribute not supported here";
    // An immutable top-level item goes to protectedPaths, not to the admin pass, unlike an
    // immutable entry inside a folder.
    CleanupOutcome outcome = clean({item("Locked", cache("locked"), 5)});
    EXPECT_EQ(outcome.protectedPaths, std::set<std::string>{cache("locked")});
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_TRUE(outcome.messages.empty());
}

// While the pass removes a cache folder, a helper thread keeps exchanging one of its subfolders
// with a link to a folder outside every root. The outside folder must survive every round.
TEST_F(CleanItemsTest, SubfolderSwappedForALinkWhileThePassRunsIsNeverFollowed) {
    std::string outside = system.root() + "/outside";
    // Forty rounds give the swapper many chances to land its exchange at the moment the pass walks
    // the folder.
    for (int round = 0; round < 40; ++round) {
        test::writeFile(outside + "/precious", "keep");
        std::string folder = cache("race" + std::to_string(round));
        for (int i = 0; i < 5; ++i) test::writeFile(folder + "/sub/f" + std::to_string(i), "x");
        ASSERT_EQ(::symlink(outside.c_str(), (folder + "/swap").c_str()), 0);
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            std::string a = folder + "/sub";
            std::string b = folder + "/swap";
            // RENAME_EXCHANGE swaps both names atomically, so at every instant one of "sub" and
            // "swap" is the real folder and the other is the link to outside.
            while (!stop.load())
                ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        });
        CleanupOutcome outcome = clean({item("Race", folder, 1)});
        stop = true;
        swapper.join();
        ASSERT_EQ(test::readFile(outside + "/precious"), "keep") << "round " << round;
        // Each round ends with exactly one result: the item is either removed or reported, never
        // both and never neither.
        EXPECT_EQ(outcome.removedPaths.size() + outcome.messages.size(), 1u);
    }
}

// Each of these is judged by a form other than the one a removal would act on, so each is
// refused before anything is removed: a "/private" twin of an existing path (judged as the twin)
// and a path whose link lies past PATH_MAX (where whole-path calls see nothing).
TEST_F(CleanItemsTest, PathsThatWouldBeJudgedByAnotherFormAreSkipped) {
    test::writeFile(cache("App/data"), "keep");
    test::writeFile(system.root() + "/outside/precious", "keep");
    // Twenty-two levels of 200-character names give well over 4400 characters below Caches, past
    // Linux's PATH_MAX of 4096. The link is therefore made relative to chain.fd, since a
    // whole-path call cannot reach it.
    test::FolderChain chain =
        test::makeFolderChain(home() + "/Library/Caches", 22, std::string(200, 'd'));
    ASSERT_EQ(::symlinkat((system.root() + "/outside").c_str(), chain.fd.get(), "link"), 0);
    // The "/private" spelling of an existing cache folder; the pass refuses it instead of removing
    // the folder it would reach.
    const std::string twin = "/private" + cache("App");
    const std::string linked = chain.path + "/link/precious";

    CleanupOutcome outcome = clean({item("Twin", twin, 1), item("Linked", linked, 2)});
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{
                                    "Skipped symlink or unsafe path: " + twin,
                                    "Skipped symlink or unsafe path: " + linked,
                                }));
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_EQ(test::readFile(cache("App/data")), "keep");
    EXPECT_EQ(test::readFile(system.root() + "/outside/precious"), "keep");
    // The chain is torn down with the no-follow removal, so the link is removed without following
    // it into outside.
    EXPECT_TRUE(removeItemNoFollow(cache(std::string(200, 'd'))).ok());
}

// A folder of another file system mounted inside an item is neither entered nor removed: the
// item is reported with the reason and everything else in it is removed.
TEST_F(CleanItemsTest, AMountInsideAnItemIsLeftAloneAndReported) {
    const std::string outside = system.root() + "/outside";
    test::writeFile(outside + "/precious", "keep");
    test::writeFile(cache("M/loose"), "x");
    test::makeDirs(cache("M/mnt"));
    // The child runs a copy of the engine taken here, in the test's own process.
    CleaningEngine cleaner = engine();
    // The first lambda bind-mounts outside onto M/mnt inside a private mount namespace. The second
    // runs the pass there and returns an empty string on success or a description of what went
    // wrong.
    test::ChildOutcome child = test::runInPrivateMountNamespace(
        [&] { return test::bindMount(outside, cache("M/mnt")); },
        [&]() -> std::string {
            CleanupOutcome outcome = cleaner.cleanItems({item("Mounted", cache("M"), 1)}, nullptr);
            const std::string expected = "Mounted at " + cache("M") +
                                         ": Cannot remove: " + cache("M/mnt") +
                                         ": another file system is mounted there; it was left "
                                         "untouched";
            if (outcome.messages != std::vector<std::string>{expected})
                return "messages: " + (outcome.messages.empty() ? "" : outcome.messages[0]);
            if (!outcome.removedPaths.empty() || outcome.cleanedCount != 0)
                return "the item counted as removed";
            if (test::readFile(outside + "/precious") != "keep") return "outside file lost";
            if (exists(cache("M/loose"))) return "the rest of the item was left";
            return {};
        });
    // The child reports skipped when the namespace or the bind mount cannot be set up on this
    // machine.
    if (child.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << child.message;
    EXPECT_EQ(child.kind, test::ChildOutcome::Kind::passed) << child.message;
    // Checked again outside the child, where the mount never existed, to confirm the pass did not
    // reach the real folder.
    EXPECT_EQ(test::readFile(outside + "/precious"), "keep");
}

TEST_F(CleanItemsTest, ActionsWhoseToolsAreMissingNeverCountAsSuccess) {
    test::writeFile(cache("docker-folder/layer"), "l");
    const std::vector<CleanableItem> items = {
        item("Purgeable", "", 1, CleaningCategory::purgeableSpace),
        item("Snapshot", "com.apple.TimeMachine.2024", 1, CleaningCategory::purgeableSpace),
        item("Prune", "", 1, CleaningCategory::dockerCache),
        item("Docker folder", cache("docker-folder"), 7, CleaningCategory::dockerCache),
        item("Runtime", "simctl-runtime:ABC", 1, CleaningCategory::xcodeJunk),
        item("Bare runtime prefix", "simctl-runtime:", 1, CleaningCategory::xcodeJunk),
    };
    // The two purgeable items add neither count nor message. The prune item and the runtime item
    // each add one message about a missing tool, and the bare "simctl-runtime:" prefix is refused
    // as an unsafe path. Only the plain folder counts, with its 7 bytes.
    CleanupOutcome outcome = clean(items);
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("docker-folder")});
    EXPECT_EQ(outcome.cleanedCount, 1);
    EXPECT_EQ(outcome.freedBytes, 7);
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "Docker CLI not found \u2014 install Docker Desktop or OrbStack",
                  "Xcode command-line tools not found \u2014 install Xcode or run "
                  "xcode-select --install",
                  "Skipped symlink or unsafe path: simctl-runtime:",
              }));
}

// Time passes between the scan and the clean: an entry of a temporary folder touched, read or
// opened since the scan stays, with its line, while the others go.
TEST_F(CleanItemsTest, TemporaryEntriesUsedSinceTheScanAreSkipped) {
    const std::string tmp = system.paths.directoryRoots.tmp;
    // Only the temporary folder is a deletion root here, so the scanned systemJunk entries are
    // allowed.
    system.paths.safety.absoluteDeletionRoots = {tmp};
    // Stands in for the process table the pass reads to learn which files are held open.
    test::FakeProcRoot proc(system.paths.resources.procRoot);
    for (const char* entry :
         {"touched.bin", "held/data", "read/deep/data", "idle.bin", "idle/data"})
        test::writeFileOfSize(tmp + "/" + entry, 4000);
    // The entries' change times (now) cannot be set back: the clock stands a year after them.
    system.clock.set(test::fileSystemNow(tmp) + std::chrono::hours(24 * 365));
    const Date now = system.clock.now();
    // Eleven days old is enough for the scan to offer all five entries, checked just below.
    test::setTreeTimes(tmp, now - std::chrono::hours(24 * 11));
    const std::vector<CleanableItem> scanned =
        ScanEngine(system.context()).scan(CleaningCategory::systemJunk).items;
    ASSERT_EQ(scanned.size(), 5u);

    // After the scan, three entries are used in different ways: touched.bin gets fresh times,
    // held/data is recorded as open, and read/deep/data gets one time that is now.
    test::setFileTimes(tmp + "/touched.bin", now, now);
    proc.holdOpen(7, 3, tmp + "/held/data");
    // A use deep inside a folder keeps the whole top-level entry, "read".
    test::setFileTimes(tmp + "/read/deep/data", now - std::chrono::hours(24 * 11), now);
    CleanupOutcome outcome = clean(scanned);
    // Sorted so that the comparison does not depend on the order the scan listed the entries in.
    std::sort(outcome.messages.begin(), outcome.messages.end());
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{
                                    "held at " + tmp + "/held: in use since the scan",
                                    "read at " + tmp + "/read: in use since the scan",
                                    "touched.bin at " + tmp + "/touched.bin: in use since the scan",
                                }));
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{tmp + "/idle", tmp + "/idle.bin"}));
    EXPECT_EQ(outcome.cleanedCount, 2);
    for (const char* kept : {"/touched.bin", "/held/data", "/read/deep/data"}) {
        EXPECT_TRUE(exists(tmp + kept)) << kept;
    }

    // Without the process information nothing can be judged unused.
    system.files.fail(FaultInjectingFileSystem::Operation::openDirectory, proc.path(), EACCES);
    proc.end(7);
    outcome = clean(scanned);
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_EQ(outcome.messages.size(), 3u);
    for (const std::string& message : outcome.messages) {
        EXPECT_TRUE(message.ends_with(": cannot tell whether it is in use")) << message;
    }
}

// `cp -a` keeps a tree's old times: a copy made a moment ago is somebody's work, not old junk.
// It is not offered, and a cleanup handed it anyway leaves it. Its age counts from the copy.
TEST_F(CleanItemsTest, EntriesCopiedInWithTheirOldTimesAreNeitherOfferedNorRemoved) {
    const std::string tmp = system.paths.directoryRoots.tmp;
    system.paths.safety.absoluteDeletionRoots = {tmp};
    test::FakeProcRoot proc(system.paths.resources.procRoot);
    const std::string source = system.root() + "/source";
    test::writeFileOfSize(source + "/project/src/main.c", 4000);
    test::writeFileOfSize(source + "/project/.git/HEAD", 40);
    test::writeFileOfSize(source + "/download.iso", 4000);
    test::makeDirs(tmp);
    // The copies' change times are the file system's now, while the source tree's times are set 40
    // days back and kept by cp -a.
    system.clock.set(test::fileSystemNow(tmp));
    test::setTreeTimes(source, system.clock.now() - std::chrono::hours(24 * 40));
    ProcessRequest copy;
    copy.executable = "/bin/cp";
    copy.arguments = {"-a", source + "/project", source + "/download.iso", tmp};
    // A real cp run, not the fixture's process runner, so the copy keeps its times exactly as cp
    // -a sets them.
    const ProcessResult copied = system.realProcesses.run(copy);
    ASSERT_TRUE(copied.exitedWith(0)) << copied.standardError;

    const std::vector<CleanableItem> copies = {
        CleanableItem::make("project", tmp + "/project", 8192, CleaningCategory::systemJunk, true),
        CleanableItem::make("download.iso", tmp + "/download.iso", 4000,
                            CleaningCategory::systemJunk, true),
    };
    // The scan offers nothing because age counts from the copy, which is zero days old. Cleaning
    // the items by hand then meets the same in-use check.
    EXPECT_EQ(ScanEngine(system.context()).scan(CleaningCategory::systemJunk).items.size(), 0u);
    CleanupOutcome outcome = clean(copies);
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "project at " + tmp + "/project: in use since the scan",
                  "download.iso at " + tmp + "/download.iso: in use since the scan",
              }));
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_TRUE(exists(tmp + "/project/src/main.c"));
    EXPECT_TRUE(exists(tmp + "/download.iso"));

    // Eleven days later both copies are old enough: the scan offers both and the pass removes
    // both.
    system.clock.advance(std::chrono::hours(24 * 11));
    EXPECT_EQ(ScanEngine(system.context()).scan(CleaningCategory::systemJunk).items.size(), 2u);
    outcome = clean(copies);
    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_FALSE(exists(tmp + "/project"));
    EXPECT_FALSE(exists(tmp + "/download.iso"));
}

// A home kept inside the temporary folder is one entry of it; the caches deep inside are no
// temporary entries and go as they would anywhere else.
TEST_F(CleanItemsTest, CachesOfAHomeInsideTheTemporaryFolderAreRemovedAsAnywhereElse) {
    // With the whole fixture root as the temporary folder, home and its caches lie inside it.
    system.paths.directoryRoots.tmp = system.root();
    test::writeFileOfSize(cache("com.example.one/data"), 4000);
    test::writeFileOfSize(cache("com.example.two/data"), 4000);
    const std::vector<CleanableItem> offered =
        ScanEngine(system.context()).scan(CleaningCategory::userCache).items;
    ASSERT_EQ(offered.size(), 2u);
    const CleanupOutcome outcome = clean(offered);
    // No "in use" lines appear: the caches are judged as user caches, not as temporary entries.
    EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_FALSE(exists(cache("com.example.one")));
    EXPECT_FALSE(exists(cache("com.example.two")));
}

// One folder given twice under two spellings goes once; whichever comes second finds it gone,
// which is neither a failure nor an unsafe path.
TEST_F(CleanItemsTest, AFolderGivenUnderTwoSpellingsIsRemovedOnce) {
    const std::string plain = cache("App");
    // The same folder spelled with a doubled slash and a trailing slash.
    const std::string other = home() + "/Library/Caches//App/";
    // Both orders are tried, so either spelling may be the one that finds the folder already gone.
    for (const auto& [first, second] : {std::pair{plain, other}, std::pair{other, plain}}) {
        test::writeFile(cache("App/data"), "x");
        const CleanupOutcome outcome =
            clean({item("App", first, 100), item("App again", second, 100)});
        EXPECT_EQ(outcome.messages, std::vector<std::string>{}) << first;
        EXPECT_EQ(outcome.cleanedCount, 1) << first;
        EXPECT_EQ(outcome.freedBytes, 100) << first;
        // Both spellings are listed as removed, while count and bytes (100) are taken once.
        EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{plain, other})) << first;
        EXPECT_FALSE(exists(plain)) << first;
    }
}

}  // namespace
}  // namespace sorvane
