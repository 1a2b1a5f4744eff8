/*
 * Tests how the device and inode identities of files held by processes are gathered.
 * addMappedFiles parses text in the /proc maps format into a DeviceInodeSet. gatherFilesInUse
 * reads a proc-like root and, for each numeric process folder, adds its open descriptors, working
 * folder, root and mapped files. Processes it cannot read are skipped, and a missing root gives no
 * set plus an errno. One test builds a fake proc tree behind fault injection, and another checks
 * the real /proc.
 */
#include "platform/FilesInUse.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "support/FakeProcRoot.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::TempDir;
using Op = FaultInjectingFileSystem::Operation;

// Status without following links, so the identity is that of the entry itself.
DeviceInode identityOf(const std::string& path) {
    FileStatus status;
    EXPECT_EQ(posixFileSystem().status(AT_FDCWD, path.c_str(), Follow::no, status), 0) << path;
    return status.identity();
}

TEST(FilesInUseTest, MapsLinesNameTheirFileByDeviceAndInode) {
    const struct {
        std::string text;
        DeviceInodeSet expected;
    } cases[] = {
        {"55d0c4a00000-55d0c4a02000 r--p 00000000 fd:01 1311031    /usr/bin/sleep\n",
         {{makedev(0xfd, 0x01), 1311031}}},
        // Big device numbers are printed with more digits.
        {"7f00-7f01 r-xp 00000000 103:02 42 /lib/x.so\n", {{makedev(0x103, 0x02), 42}}},
        // Anonymous memory (inode 0), a name with spaces, blank and broken lines.
        {"7f00-7f01 rw-p 00000000 00:00 0 \n7f00-7f01 rw-p 00000000 08:01 7 /tmp/a b (deleted)\n"
         "\ngarbage\n7f00-7f01 rw-p 0 zz:01 9 /x\n7f00-7f01 rw-p 0 08:01 9x /x\n",
         {{makedev(8, 1), 7}}},
        // A line cut off by the end of what was read names nothing.
        {"7f00-7f01 r--p 00000000 08:01 7 /a\n7f00-7f01 r--p 00000000 08:01 12",
         {{makedev(8, 1), 7}}},
    };
    for (const auto& c : cases) {
        DeviceInodeSet found;
        addMappedFiles(c.text, found);
        EXPECT_EQ(found, c.expected) << c.text;
    }
}

TEST(FilesInUseTest, EveryReadableProcessContributesItsDescriptorsFoldersAndMappings) {
    TempDir dir;
    for (const char* name : {"open", "cwd", "root", "other"}) test::writeFile(dir / name, "x");
    test::makeDirs(dir / "work");
    test::FakeProcRoot proc(dir / "proc");
    proc.holdOpen(10, 3, dir / "open");
    // The descriptor links to a path that was never created, so it adds nothing.
    proc.holdOpen(10, 4, dir / "gone");  // a dangling descriptor link names nothing
    proc.workIn(11, dir / "work");
    proc.rootAt(11, dir / "root");
    proc.maps(11, "7f00-7f01 r--p 00000000 fd:01 99 /lib/x.so\n");
    proc.holdOpen(12, 0, dir / "other");          // unreadable below
    // "self" is not a process number, so its folder is ignored.
    test::writeFile(dir / "proc/self/fd/0", "");  // not a process number
    test::writeFile(dir / "proc/uptime", "1 1\n");

    FaultInjectingFileSystem files(posixFileSystem());
    // Process 12 cannot be opened; "other" is left out and the gather still succeeds.
    files.fail(Op::openDirectory, dir / "proc/12", EACCES);
    std::optional<DeviceInodeSet> inUse = gatherFilesInUse(files, dir / "proc");
    ASSERT_TRUE(inUse);
    // The open file, the working folder, the root and the mapped library from process 11's maps.
    EXPECT_EQ(*inUse, (DeviceInodeSet{identityOf(dir / "open"),
                                      identityOf(dir / "work"),
                                      identityOf(dir / "root"),
                                      {makedev(0xfd, 0x01), 99}}));

    int error = 0;
    // A missing proc root fails the whole gather and reports ENOENT.
    EXPECT_FALSE(gatherFilesInUse(files, dir / "missing", &error));
    EXPECT_EQ(error, ENOENT);
}

// The real process information: what this very process holds open is found.
TEST(FilesInUseTest, ThisProcessesOpenFileIsInUse) {
    TempDir dir;
    test::writeFile(dir / "held", "x");
    // The descriptor stays open until the end of the test, so it is listed in this process's fd
    // folder during the gather.
    UniqueFd held(::open((dir / "held").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(held);
    std::optional<DeviceInodeSet> inUse = gatherFilesInUse(posixFileSystem(), "/proc");
    ASSERT_TRUE(inUse);
    EXPECT_TRUE(inUse->contains(identityOf(dir / "held")));
}

}  // namespace
}  // namespace sorvane
