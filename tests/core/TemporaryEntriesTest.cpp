#include "core/TemporaryEntries.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <set>
#include <string>

#include "core/ScanEngineFixture.h"
#include "support/ChildProcesses.h"
#include "support/FakeProcRoot.h"
#include "support/FileFlags.h"
#include "support/FileTimes.h"

namespace sorvane {
namespace {

using std::chrono::hours;
using test::makeDirs;
using test::writeFileOfSize;

// System junk of a sandboxed machine whose temporary folders are "<root>/tmp" and
// "<root>/private/var/tmp" and whose process information is a fake folder, on the context's manual
// clock. Fixtures are made, then given their age. Their status change times are the moment they
// were made and cannot be set back, so the clock stands a year after it: those times are then a
// year old and the ages the tests give decide.
class TemporaryEntriesTest : public test::ScanEngineTest {
protected:
    TemporaryEntriesTest()
        : tmp(root + "/tmp"), varTmp(root + "/private/var/tmp"), proc(root + "/proc") {
        makeDirs(tmp);
        makeDirs(varTmp);
        system.clock.set(test::fileSystemNow(tmp) + days(365));
    }

    Date ago(std::chrono::seconds age) const { return system.clock.now() - age; }
    static constexpr std::chrono::seconds days(int n) { return std::chrono::hours(24 * n); }
    // Gives `path` and everything below it the age `age`.
    void age(const std::string& path, std::chrono::seconds age) const {
        test::setTreeTimes(path, ago(age));
    }

    std::set<std::string> offered() {
        std::set<std::string> paths;
        for (const CleanableItem& item : scan(CleaningCategory::systemJunk).items) {
            paths.insert(item.path);
        }
        return paths;
    }

    static DeviceInode identityOf(const std::string& path) {
        FileStatus status;
        EXPECT_EQ(posixFileSystem().status(AT_FDCWD, path.c_str(), Follow::no, status), 0);
        return status.identity();
    }

    const std::string tmp;
    const std::string varTmp;
    test::FakeProcRoot proc;
};

TEST_F(TemporaryEntriesTest, OnlyEntriesIdleForTheirFoldersAgeAreOffered) {
    writeFileOfSize(tmp + "/idle.bin", 4000);
    age(tmp + "/idle.bin", days(11));
    writeFileOfSize(tmp + "/fresh.bin", 4000);
    age(tmp + "/fresh.bin", hours(1));
    writeFileOfSize(tmp + "/ahead.bin", 4000);
    age(tmp + "/ahead.bin", -hours(24));
    // A deep file read yesterday keeps its whole folder.
    writeFileOfSize(tmp + "/build/obj/deep.o", 5000);
    age(tmp + "/build", days(11));
    test::setFileTimes(tmp + "/build/obj/deep.o", ago(days(11)), ago(days(1)));
    // So does a hidden file written yesterday, although it is not counted in the size.
    writeFileOfSize(tmp + "/job/out.log", 5000);
    writeFileOfSize(tmp + "/job/.lock", 10);
    age(tmp + "/job", days(11));
    age(tmp + "/job/.lock", days(1));
    // A folder's own access time moves whenever it is listed: it says nothing.
    writeFileOfSize(tmp + "/listed/data", 5000);
    age(tmp + "/listed", days(11));
    test::setFileTimes(tmp + "/listed", ago(days(11)), ago(hours(1)));
    // The system's /var/tmp waits 30 days.
    writeFileOfSize(varTmp + "/week.bin", 4000);
    age(varTmp + "/week.bin", days(11));
    writeFileOfSize(varTmp + "/month.bin", 4000);
    age(varTmp + "/month.bin", days(31));

    const CategoryResult result = scan(CleaningCategory::systemJunk);
    std::set<std::string> paths;
    for (const CleanableItem& item : result.items) {
        paths.insert(item.path);
        EXPECT_EQ(item.category, CleaningCategory::systemJunk);
        EXPECT_TRUE(item.isSelected);
    }
    EXPECT_EQ(paths,
              (std::set<std::string>{tmp + "/idle.bin", tmp + "/listed", varTmp + "/month.bin"}));
    EXPECT_EQ(result.totalSize, 4000 + test::allocatedBytesOf(tmp + "/listed/data") + 4000);
}

TEST_F(TemporaryEntriesTest, EntriesARunningProcessUsesAreNotOffered) {
    for (const char* entry :
         {"open/sub/data", "cwd/sub/data", "mapped.bin", "chroot/data", "free.bin"}) {
        writeFileOfSize(tmp + "/" + entry, 4000);
    }
    age(tmp, days(11));
    proc.holdOpen(100, 5, tmp + "/open/sub/data");
    proc.workIn(101, tmp + "/cwd/sub");
    const DeviceInode mapped = identityOf(tmp + "/mapped.bin");
    proc.maps(102,
              fmt::format("7f00-7f01 r-xp 00000000 {:02x}:{:02x} {} {}\n", major(mapped.device),
                          minor(mapped.device), mapped.inode, tmp + "/mapped.bin"));
    proc.rootAt(103, tmp + "/chroot");
    EXPECT_EQ(offered(), (std::set<std::string>{tmp + "/free.bin"}));

    for (int pid : {100, 101, 102, 103}) proc.end(pid);
    EXPECT_EQ(offered().size(), 5u);
}

// A real process: a child holding a file of one entry open and working inside another.
TEST_F(TemporaryEntriesTest, AnEntryHeldByARunningChildIsOfferedOnceItEnds) {
    writeFileOfSize(tmp + "/held/data", 4000);
    writeFileOfSize(tmp + "/workdir/sub/data", 4000);
    age(tmp, days(11));
    system.paths.resources.procRoot = "/proc";

    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const std::string file = tmp + "/held/data";
    const std::string folder = tmp + "/workdir/sub";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-signal-safe calls until exec, which closes `ready` and so signals the test.
        if (::chdir(folder.c_str()) != 0 || ::open(file.c_str(), O_RDONLY) < 0) ::_exit(1);
        ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(1);
    }
    test::KillOnExit killer{child};
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 0);  // exec happened
    ::close(ready[0]);

    EXPECT_EQ(offered(), std::set<std::string>{});

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    killer.pid = 0;
    EXPECT_EQ(offered(), (std::set<std::string>{tmp + "/held", tmp + "/workdir"}));
}

TEST_F(TemporaryEntriesTest, SocketsPipesAndFoldersHoldingThemAreNotOffered) {
    auto bindSocket = [](const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path) << path;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
        ::close(fd);
    };
    bindSocket(tmp + "/s");
    writeFileOfSize(tmp + "/server/log", 4000);
    bindSocket(tmp + "/server/s");
    writeFileOfSize(tmp + "/piped/log", 4000);
    ASSERT_EQ(::mkfifo((tmp + "/piped/fifo").c_str(), 0600), 0);
    writeFileOfSize(tmp + "/plain/log", 4000);
    age(tmp, days(11));
    EXPECT_EQ(offered(), std::set<std::string>{tmp + "/plain"});
}

// Made as root, scanned as nobody: only nobody's own entry is offered.
TEST_F(TemporaryEntriesTest, EntriesOfAnotherUserAreNotOffered) {
    writeFileOfSize(tmp + "/root-owned/data", 4000);
    writeFileOfSize(tmp + "/root-owned.bin", 4000);
    writeFileOfSize(tmp + "/mine/data", 4000);
    writeFileOfSize(tmp + "/mine.bin", 4000);
    for (const std::string& path : {tmp + "/mine", tmp + "/mine/data", tmp + "/mine.bin"}) {
        ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0) << path;
    }
    age(tmp, days(11));
    for (const std::string& folder : {system.dir.path(), root, root + "/private",
                                      root + "/private/var", tmp, varTmp, proc.path()}) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;
    }
    const int verdict = test::runAsNobody([&] {
        return offered() == std::set<std::string>{tmp + "/mine", tmp + "/mine.bin"} ? 0 : 1;
    });
    ASSERT_NE(verdict, -1) << "cannot run as nobody";
    EXPECT_EQ(verdict, 0);
}

// Without the process information nothing is known to be unused: the temporary folders offer
// nothing, the other folders are unaffected.
TEST_F(TemporaryEntriesTest, UnreadableProcessesLeaveTheTemporaryFoldersOut) {
    writeFileOfSize(tmp + "/idle.bin", 4000);
    age(tmp, days(11));
    writeFileOfSize(root + "/Library/Logs/old.log", 4000);
    system.files.fail(FaultInjectingFileSystem::Operation::openDirectory, proc.path(), EACCES);
    EXPECT_EQ(offered(), std::set<std::string>{root + "/Library/Logs/old.log"});
    EXPECT_EQ(logLines(), std::vector<std::string>{
                              "warning|scanDirectory(path:category:recursive:maxDepth:isSelected:"
                              "excluding:)|Cannot read the running processes at " +
                              proc.path() + ": Permission denied"});
}

// Only what System Junk lists from a temporary folder, its direct entries, is judged as a
// temporary entry; a home or project kept deeper inside is not.
TEST(TemporaryFolderListingTest, DirectEntriesOfEitherFolderWithItsAge) {
    test::TempDir dir;
    makeDirs(dir / "tmp");
    makeDirs(dir / "var/tmp");
    makeDirs(dir / "private/var");
    ASSERT_EQ(::symlink((dir / "var/tmp").c_str(), (dir / "private/var/tmp").c_str()), 0);
    SystemPaths paths;
    paths.directoryRoots.tmp = dir / "tmp";
    paths.directoryRoots.privateVarTmp = dir / "private/var/tmp";
    const struct {
        std::string path;
        std::optional<std::chrono::seconds> age;
    } cases[] = {
        {dir / "tmp/a", std::chrono::hours(240)},
        {dir / "tmp/a/b", std::nullopt},
        {dir / "tmp/home/Library/Caches/App", std::nullopt},
        {dir / "tmp/./a", std::chrono::hours(240)},
        {dir / "var/tmp/a", std::chrono::hours(720)},  // where the root's link leads
        {dir / "var/tmp/a/b", std::nullopt},
        {dir / "tmp", std::nullopt},
        {dir / "tmpx/a", std::nullopt},
        {dir / "var/a", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TemporaryFolder> folder = temporaryFolderListing(c.path, paths, "/h");
        EXPECT_EQ(folder ? std::optional(folder->idleAge) : std::nullopt, c.age) << c.path;
    }
}

}  // namespace
}  // namespace sorvane
