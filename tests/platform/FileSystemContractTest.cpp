/*
 * Runs one set of typed tests against two FileSystem implementations: the POSIX one and a
 * FaultInjectingFileSystem wrapped around it with no rules. Both must give the same results for
 * status, opening folders, listing, reading, links, extended attributes and volume queries. The
 * calls return an errno value, 0 on success, and fill an out parameter. A last test checks that
 * the wrapper's rules fail only the named operation on the named path, and that it counts each
 * failure.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::TempDir;
using Operation = FaultInjectingFileSystem::Operation;

// The read side as the real file system gives it, and as the fault-injecting wrapper gives it
// with no rule: both must answer every call alike, so a test that swaps one for the other tests
// the real behaviour.
struct Posix {
    const FileSystem& files() { return posixFileSystem(); }
};
struct WrappedWithoutRules {
    FaultInjectingFileSystem wrapper{posixFileSystem()};
    const FileSystem& files() { return wrapper; }
};

template <class Implementation>
class FileSystemContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeFile(dir / "folder/file", "hello");
        test::makeDirs(dir / "folder/sub");
        // A relative link target resolves within the folder that holds the link.
        ASSERT_EQ(::symlink("file", (dir / "folder/link").c_str()), 0);
        // A named pipe, used to check that opening one for reading does not block.
        ASSERT_EQ(::mkfifo((dir / "folder/fifo").c_str(), 0600), 0);
    }
    const FileSystem& files() { return implementation.files(); }

    Implementation implementation;
    TempDir dir;
};

using Implementations = ::testing::Types<Posix, WrappedWithoutRules>;
// Every TYPED_TEST body runs once for Posix and once for WrappedWithoutRules.
TYPED_TEST_SUITE(FileSystemContractTest, Implementations);

TYPED_TEST(FileSystemContractTest, StatusOfEntriesLinksAndDescriptors) {
    const FileSystem& fs = this->files();
    FileStatus file;
    ASSERT_EQ(fs.status(AT_FDCWD, (this->dir / "folder/file").c_str(), Follow::no, file), 0);
    EXPECT_TRUE(file.isRegular());
    // Five bytes, the length of "hello".
    EXPECT_EQ(file.size, 5);
    // Allocated space comes in 512-byte units.
    EXPECT_EQ(file.allocatedBytes % 512, 0);
    EXPECT_EQ(file.linkCount, 1u);
    EXPECT_FALSE(file.immutable);

    FileStatus link;
    ASSERT_EQ(fs.status(AT_FDCWD, (this->dir / "folder/link").c_str(), Follow::no, link), 0);
    EXPECT_TRUE(link.isSymlink());
    FileStatus target;
    ASSERT_EQ(fs.status(AT_FDCWD, (this->dir / "folder/link").c_str(), Follow::yes, target), 0);
    // With Follow::yes the link resolves to the same entry as the file it names.
    EXPECT_TRUE(target.sameEntry(file));

    UniqueFd folder;
    ASSERT_EQ(fs.openDirectory(AT_FDCWD, (this->dir / "folder").c_str(), Follow::no, folder), 0);
    FileStatus relative;
    // A name relative to an open folder descriptor gives the same entry as the absolute path.
    ASSERT_EQ(fs.status(folder.get(), "file", Follow::no, relative), 0);
    EXPECT_TRUE(relative.sameEntry(file));
    FileStatus ofFolder;
    ASSERT_EQ(fs.statusOf(folder.get(), ofFolder), 0);
    EXPECT_TRUE(ofFolder.isDirectory());

    FileStatus missing;
    // A missing path returns ENOENT itself, not -1.
    EXPECT_EQ(fs.status(AT_FDCWD, (this->dir / "missing").c_str(), Follow::no, missing), ENOENT);
}

TYPED_TEST(FileSystemContractTest, ListingsReadsAndLinks) {
    const FileSystem& fs = this->files();
    int error = -1;
    // On success the error is set to 0; the names come unsorted and without "." or "..", and the
    // link and pipe are listed by name.
    auto names = listFolderNames(fs, this->dir / "folder", Follow::yes, &error);
    ASSERT_TRUE(names);
    EXPECT_EQ(error, 0);
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"fifo", "file", "link", "sub"}));
    EXPECT_FALSE(listFolderNames(fs, this->dir / "missing", Follow::yes, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(listFolderNames(fs, this->dir / "folder/file", Follow::yes, &error));
    EXPECT_EQ(error, ENOTDIR);

    UniqueFd fd;
    ASSERT_EQ(fs.openForReading(AT_FDCWD, (this->dir / "folder/file").c_str(), fd), 0);
    char buffer[16];
    size_t n = 0;
    ASSERT_EQ(fs.read(fd.get(), buffer, sizeof buffer, n), 0);
    EXPECT_EQ(std::string(buffer, n), "hello");
    // A second read at the end of the file succeeds with zero bytes.
    ASSERT_EQ(fs.read(fd.get(), buffer, sizeof buffer, n), 0);
    EXPECT_EQ(n, 0u);

    // A link is never opened for reading, and a folder is not entered through one unless asked.
    UniqueFd refused;
    // Opening a link for reading fails with ELOOP rather than reading its target.
    EXPECT_EQ(fs.openForReading(AT_FDCWD, (this->dir / "folder/link").c_str(), refused), ELOOP);
    ASSERT_EQ(::symlink("sub", (this->dir / "folder/sublink").c_str()), 0);
    // A link to a folder is refused with Follow::no and opened with Follow::yes.
    EXPECT_NE(
        fs.openDirectory(AT_FDCWD, (this->dir / "folder/sublink").c_str(), Follow::no, refused), 0);
    EXPECT_EQ(
        fs.openDirectory(AT_FDCWD, (this->dir / "folder/sublink").c_str(), Follow::yes, refused),
        0);
    // A pipe opens without blocking.
    UniqueFd pipe;
    EXPECT_EQ(fs.openForReading(AT_FDCWD, (this->dir / "folder/fifo").c_str(), pipe), 0);

    std::string text;
    ASSERT_EQ(fs.readLink(AT_FDCWD, (this->dir / "folder/link").c_str(), text), 0);
    EXPECT_EQ(text, "file");
    // Reading a link from an entry that is not a link gives EINVAL.
    EXPECT_EQ(fs.readLink(AT_FDCWD, (this->dir / "folder/file").c_str(), text), EINVAL);
}

TYPED_TEST(FileSystemContractTest, AttributesAndVolumes) {
    const FileSystem& fs = this->files();
    const std::string file = this->dir / "folder/file";
    // Set with the raw call so only the read path goes through the implementation under test.
    ASSERT_EQ(::setxattr(file.c_str(), "user.sorvane.test", "v", 1, 0), 0);
    std::string value;
    ASSERT_EQ(fs.extendedAttribute(file.c_str(), "user.sorvane.test", value), 0);
    EXPECT_EQ(value, "v");
    // An absent attribute is ENODATA, distinct from a failed call.
    EXPECT_EQ(fs.extendedAttribute(file.c_str(), "user.sorvane.none", value), ENODATA);

    VolumeStatus volume;
    ASSERT_EQ(fs.volumeStatus(this->dir.path().c_str(), volume), 0);
    EXPECT_GT(volume.totalBlocks, 0u);
    EXPECT_GT(volume.fragmentSize, 0u);
    // Blocks available to unprivileged users never exceed the free blocks, which include reserved
    // ones.
    EXPECT_LE(volume.availableBlocks, volume.freeBlocks);
    EXPECT_EQ(fs.volumeStatus((this->dir / "missing").c_str(), volume), ENOENT);

    UniqueFd folder;
    ASSERT_EQ(fs.openDirectory(AT_FDCWD, this->dir.path().c_str(), Follow::yes, folder), 0);
    uint64_t magic = 0;
    // The file system type comes back as a nonzero magic number.
    EXPECT_EQ(fs.fileSystemType(folder.get(), magic), 0);
    EXPECT_NE(magic, 0u);
}

TEST(FaultInjectingFileSystemTest, FailsOnlyTheNamedCallOnTheNamedPath) {
    TempDir dir;
    test::writeFile(dir / "a/file", "x");
    test::writeFile(dir / "b/file", "y");
    FaultInjectingFileSystem fs(posixFileSystem());
    // Three rules on three operations; failureCounts below reports one count per rule, in the
    // order the rules were added.
    fs.fail(Operation::openDirectory, dir / "a", EACCES);
    fs.fail(Operation::read, dir / "b/file", EIO);
    fs.fail(Operation::status, dir / "b/file", EPERM);

    UniqueFd fd;
    EXPECT_EQ(fs.openDirectory(AT_FDCWD, (dir / "a").c_str(), Follow::yes, fd), EACCES);
    ASSERT_EQ(fs.openDirectory(AT_FDCWD, (dir / "b").c_str(), Follow::yes, fd), 0);
    // A path relative to a descriptor is matched by the path it names.
    FileStatus status;
    // The folder descriptor for b plus "file" names b/file, so the status rule matches.
    EXPECT_EQ(fs.status(fd.get(), "file", Follow::no, status), EPERM);
    // The status rule names only b/file, so a/file succeeds.
    EXPECT_EQ(fs.status(AT_FDCWD, (dir / "a/file").c_str(), Follow::no, status), 0);

    UniqueFd file;
    // No rule covers openForReading, so b/file opens; only its read fails.
    ASSERT_EQ(fs.openForReading(fd.get(), "file", file), 0);
    char byte;
    size_t n = 0;
    EXPECT_EQ(fs.read(file.get(), &byte, 1, n), EIO);
    // A descriptor call is matched by the path of the open descriptor.
    EXPECT_EQ(fs.statusOf(file.get(), status), EPERM);

    int error = 0;
    // The listing goes through openDirectory on a, so that rule's EACCES shows through here too.
    EXPECT_FALSE(listFolderNames(fs, dir / "a", Follow::yes, &error));
    EXPECT_EQ(error, EACCES);
    // openDirectory on a failed twice, read once and status twice, once by relative name and once
    // through the open descriptor: {2, 1, 2}.
    EXPECT_EQ(fs.failureCounts(), (std::vector<int>{2, 1, 2}));
}

}  // namespace
}  // namespace sorvane
