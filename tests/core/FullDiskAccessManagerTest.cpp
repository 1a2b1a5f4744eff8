#include "core/FullDiskAccessManager.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "support/TempDir.h"

namespace sorvane {
namespace {

// A home folder and a system privacy folder inside one temporary folder.
struct Fixture {
    test::TempDir root;
    std::string home = root / "home";
    std::string privacy = root / "system/com.apple.TCC";

    FullDiskAccessManager manager(std::string tccutil = "/nonexistent/tccutil") const {
        return FullDiskAccessManager({home, privacy, std::move(tccutil), ""});
    }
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
    ASSERT_EQ(::symlink((f.root / "realmail").c_str(), (f.home + "/Library/Mail").c_str()), 0);
    EXPECT_TRUE(f.manager().hasFullDiskAccess());
    EXPECT_TRUE(FullDiskAccessManager::canReadProtectedPath(f.home + "/Library/Mail"));
    EXPECT_FALSE(FullDiskAccessManager::canReadProtectedPath(f.home + "/Library/missing"));
}

TEST(FullDiskAccessManagerTest, UnreadableProbePathsMeanNoAccess) {
    Fixture f;
    test::writeFile(f.privacy + "/TCC.db", "SQLite");
    test::writeFile(f.home + "/Library/Safari/CloudTabs.db", "tabs");
    test::makeDirs(f.home + "/Library/Mail");
    ASSERT_EQ(::chmod((f.privacy + "/TCC.db").c_str(), 0600), 0);
    ASSERT_EQ(::chmod((f.home + "/Library/Safari/CloudTabs.db").c_str(), 0600), 0);
    ASSERT_EQ(::chmod((f.home + "/Library/Mail").c_str(), 0700), 0);
    ASSERT_EQ(::chmod(f.root.path().c_str(), 0755), 0);

    // The files belong to root; the probe runs as "nobody", who may see but not read them.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        ::_exit(f.manager().hasFullDiskAccess() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported access, 2: could not drop privileges";
}

TEST(FullDiskAccessManagerTest, PrimingReadsEveryPathInOrderInTheBackground) {
    Fixture f;
    FullDiskAccessManager manager = f.manager();
    std::vector<std::string> paths = manager.primedPaths();
    ASSERT_EQ(paths.size(), 7u);
    EXPECT_EQ(paths[0], f.privacy + "/TCC.db");
    EXPECT_EQ(paths[6], f.home + "/Library/Application Support/com.apple.TCC");
    for (const std::string& path : paths) {
        if (path.ends_with(".db") || path.ends_with(".plist"))
            test::writeFile(path, "data");
        else
            test::makeDirs(path);
    }

    int fd = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::map<int, size_t> order;
    for (size_t i = 0; i < paths.size(); ++i) {
        int wd = ::inotify_add_watch(fd, paths[i].c_str(), IN_OPEN);
        ASSERT_GE(wd, 0) << paths[i];
        order[wd] = i;
    }

    manager.primeProtectedLocations();

    std::vector<size_t> opened;
    alignas(inotify_event) char buffer[4096];
    while (opened.size() < paths.size()) {
        pollfd pfd{fd, POLLIN, 0};
        ASSERT_EQ(::poll(&pfd, 1, 10000), 1) << "priming did not read every path";
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        for (char* p = buffer; p < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            if (event->len == 0) opened.push_back(order.at(event->wd));
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    EXPECT_EQ(opened, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(FullDiskAccessManagerTest, ResetRunsThePrivacyToolAndReadsItsStatus) {
    Fixture f;
    const std::string tool = f.root / "tccutil";
    const std::string argsFile = f.root / "args";
    EXPECT_FALSE(f.manager(tool).resetFullDiskAccess()) << "missing tool";

    test::writeExecutable(tool, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + argsFile + "'\nexit 0\n");
    EXPECT_TRUE(f.manager(tool).resetFullDiskAccess());
    EXPECT_EQ(test::readFile(argsFile), "reset|SystemPolicyAllFiles|com.sorvane.app|");

    test::writeExecutable(tool, "#!/bin/sh\nexit 1\n");
    EXPECT_FALSE(f.manager(tool).resetFullDiskAccess());
}

}  // namespace
}  // namespace sorvane
