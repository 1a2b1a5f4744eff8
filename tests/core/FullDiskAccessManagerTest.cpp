/*
 * Tests how FullDiskAccessManager decides access, primes protected locations and resets its
 * permission, against a TestSystem whose files, processes and paths are scripted. Access counts as
 * granted when the system privacy folder is missing. Otherwise it needs a readable probe path: a
 * file that yields at least one byte, or an openable folder, with links followed. Priming reads a
 * list of seven paths in order in the background through the context's file system, and the
 * manager waits for it before it is gone. Reset runs the privacy tool, and reveal hands the
 * running executable to a handler if one is set.
 */
#include "core/FullDiskAccessManager.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "support/HangLimit.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

// A home folder and a system privacy folder inside one temporary folder; the privacy tool answers
// from the scripted runner.
struct Fixture {
    test::TestSystem system;
    const test::TempDir& root = system.dir;
    std::string home = system.home();
    std::string privacy = root / "system/com.apple.TCC";

    // The paths are set before any manager exists, because manager() builds a fresh one from the
    // context each time it is called.
    Fixture() {
        system.paths.privacy.privacyFolder = privacy;
        system.paths.privacy.tccutil = root / "tccutil";
    }
    FullDiskAccessManager manager() { return FullDiskAccessManager(system.context()); }
};

TEST(FullDiskAccessManagerTest, WithoutAPrivacyFolderAccessCountsAsGranted) {
    Fixture f;
    test::makeDirs(f.home);
    EXPECT_TRUE(f.manager().hasFullDiskAccess());
}

TEST(FullDiskAccessManagerTest, ProbeDecidesWhereThePrivacyFolderExists) {
    Fixture f;
    test::makeDirs(f.privacy);
    EXPECT_FALSE(f.manager().hasFullDiskAccess()) << "no probe path exists";

    test::writeFile(f.privacy + "/TCC.db", "");
    EXPECT_FALSE(f.manager().hasFullDiskAccess()) << "an empty file yields no byte";

    test::writeFile(f.privacy + "/TCC.db", "SQLite");
    EXPECT_TRUE(f.manager().hasFullDiskAccess()) << "the system database alone suffices";
}

TEST(FullDiskAccessManagerTest, LinkToAReadableMailFolderCounts) {
    Fixture f;
    test::makeDirs(f.privacy);
    test::makeDirs(f.root / "realmail/V10");
    test::makeDirs(f.home + "/Library");
    // Library/Mail is only a link, but it resolves to an existing folder, so the mail probe
    // passes.
    ASSERT_EQ(::symlink((f.root / "realmail").c_str(), (f.home + "/Library/Mail").c_str()), 0);
    EXPECT_TRUE(f.manager().hasFullDiskAccess());
    EXPECT_TRUE(
        FullDiskAccessManager::canReadProtectedPath(f.system.files, f.home + "/Library/Mail"));
    EXPECT_FALSE(
        FullDiskAccessManager::canReadProtectedPath(f.system.files, f.home + "/Library/missing"));
    // A link to a readable file counts as the file.
    test::writeFile(f.root / "real.db", "data");
    ASSERT_EQ(::symlink((f.root / "real.db").c_str(), (f.root / "link.db").c_str()), 0);
    EXPECT_TRUE(FullDiskAccessManager::canReadProtectedPath(f.system.files, f.root / "link.db"));
}

TEST(FullDiskAccessManagerTest, UnreadableProbePathsMeanNoAccess) {
    Fixture f;
    test::writeFile(f.privacy + "/TCC.db", "SQLite");
    test::writeFile(f.home + "/Library/Safari/CloudTabs.db", "tabs");
    test::makeDirs(f.home + "/Library/Mail");
    EXPECT_TRUE(f.manager().hasFullDiskAccess());

    using Operation = FaultInjectingFileSystem::Operation;
    // Each probe is made to fail with a permission error. The counts {1, 1, 1} show every injected
    // failure fired exactly once, with no retry.
    f.system.files.fail(Operation::openForReading, f.privacy + "/TCC.db", EACCES);
    f.system.files.fail(Operation::openForReading, f.home + "/Library/Safari/CloudTabs.db", EPERM);
    f.system.files.fail(Operation::openDirectory, f.home + "/Library/Mail", EACCES);
    EXPECT_FALSE(f.manager().hasFullDiskAccess());
    EXPECT_EQ(f.system.files.failureCounts(), (std::vector<int>{1, 1, 1}));
}

TEST(FullDiskAccessManagerTest, PrimingReadsEveryPathInOrderInTheBackground) {
    Fixture f;
    FullDiskAccessManager manager = f.manager();
    std::vector<std::string> paths = manager.primedPaths();
    ASSERT_EQ(paths.size(), 7u);
    EXPECT_EQ(paths[0], f.privacy + "/TCC.db");
    EXPECT_EQ(paths[6], f.home + "/Library/Application Support/com.apple.TCC");
    for (const std::string& path : paths) {
        // Files for the .db and .plist paths and folders for the rest, so each path exists and can
        // be watched.
        if (path.ends_with(".db") || path.ends_with(".plist"))
            test::writeFile(path, "data");
        else
            test::makeDirs(path);
    }

    int fd = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::map<int, size_t> order;
    for (size_t i = 0; i < paths.size(); ++i) {
        // Each path gets an IN_OPEN watch, and the watch descriptor is mapped back to the path's
        // index.
        int wd = ::inotify_add_watch(fd, paths[i].c_str(), IN_OPEN);
        ASSERT_GE(wd, 0) << paths[i];
        order[wd] = i;
    }

    manager.primeProtectedLocations();

    std::vector<size_t> opened;
    alignas(inotify_event) char buffer[4096];
    while (opened.size() < paths.size()) {
        pollfd pfd{fd, POLLIN, 0};
        // Each poll waits at most the hang limit, so a missing open fails the test instead of
        // hanging it.
        ASSERT_EQ(::poll(&pfd, 1, test::kHangLimitMs), 1) << "priming did not read every path";
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        for (char* p = buffer; p < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            // An event without a name concerns the watched path itself. Opens of entries inside a
            // watched folder carry a name and are ignored.
            if (event->len == 0) opened.push_back(order.at(event->wd));
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    // Each path must be opened exactly once, in list order.
    EXPECT_EQ(opened, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));
}

// The reads go through the context's file system, and a manager that goes first waits for them:
// every primed path has been asked for once when it is gone.
TEST(FullDiskAccessManagerTest, PrimingUsesTheContextsFileSystemAndEndsWithTheManager) {
    Fixture f;
    size_t primed = 0;
    {
        FullDiskAccessManager manager = f.manager();
        for (const std::string& path : manager.primedPaths()) {
            // Every status call on a primed path fails and is counted, so the counts show how
            // often priming asked for each path.
            f.system.files.fail(FaultInjectingFileSystem::Operation::status, path, EACCES);
            ++primed;
        }
        manager.primeProtectedLocations();
        manager.primeProtectedLocations();  // after the first has ended
    }
    // Two primes, each asking for every path once, so every count is 2 by the time the manager's
    // scope has ended.
    EXPECT_EQ(f.system.files.failureCounts(), std::vector<int>(primed, 2));
}

TEST(FullDiskAccessManagerTest, ResetRunsThePrivacyToolAndReadsItsStatus) {
    Fixture f;
    const std::string tool = f.system.paths.privacy.tccutil;
    EXPECT_FALSE(f.manager().resetFullDiskAccess()) << "missing tool";

    f.system.processes.answer(tool, test::ScriptedProcessRunner::exited(0));
    std::stop_source source;
    // A zero exit makes the reset return true. The recorded request carries the reset arguments,
    // no timeout, and the caller's stop.
    EXPECT_TRUE(f.manager().resetFullDiskAccess(source.get_token()));
    const ProcessRequest request = f.system.processes.requests().back();
    EXPECT_EQ(request.arguments,
              (std::vector<std::string>{"reset", "SystemPolicyAllFiles", "com.sorvane.app"}));
    EXPECT_FALSE(request.timeout);
    source.request_stop();
    EXPECT_TRUE(request.stop.stop_requested());

    f.system.processes.reset();
    f.system.processes.answer(tool, test::ScriptedProcessRunner::exited(1));
    // Exit status 1 makes the reset return false.
    EXPECT_FALSE(f.manager().resetFullDiskAccess());
}

TEST(FullDiskAccessManagerTest, RevealHandsOverTheRunningExecutable) {
    Fixture f;
    f.system.program.executablePath = "/opt/sorvane/bin/sorvane";
    FullDiskAccessManager manager = f.manager();
    manager.revealAppInFinder();  // no handler: nothing happens
    std::string revealed;
    manager.setRevealHandler([&](const std::string& path) { revealed = path; });
    manager.revealAppInFinder();
    // The handler receives the program's executable path taken from the context.
    EXPECT_EQ(revealed, "/opt/sorvane/bin/sorvane");
}

}  // namespace
}  // namespace sorvane
