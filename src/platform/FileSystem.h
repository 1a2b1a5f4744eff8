#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/UniqueFd.h"

namespace sorvane {

// The read side of the file system, as scanners and file tools see it: status, listings, reads and
// the few attributes they need, relative to directory descriptors. Every operation returns 0 or
// an errno (never throws, never sets errno for the caller). The mutating side (removal, Trash,
// staging) is not here: it lives with the code that owns those guarantees.
//
// The real implementation is posixFileSystem(); tests wrap it in FaultInjectingFileSystem to make
// one call on one path fail, so an unreadable entry needs no permission tricks.
// Thread safety: implementations may be called from any thread.

// A file's identity on this machine: the device and inode its status reports. Two paths with the
// same pair name one file, through hard links or a bind mount that shows it twice.
struct DeviceInode {
    uint64_t device = 0;
    uint64_t inode = 0;
    friend bool operator==(const DeviceInode&, const DeviceInode&) = default;
};
struct DeviceInodeHash {
    size_t operator()(const DeviceInode& id) const {
        return std::hash<uint64_t>()(id.inode * 0x9E3779B97F4A7C15ull ^ id.device);
    }
};
using DeviceInodeSet = std::unordered_set<DeviceInode, DeviceInodeHash>;

// What one statx call tells about an entry.
struct FileStatus {
    uint64_t device = 0;  // makedev(major, minor)
    uint64_t inode = 0;
    uint32_t mode = 0;  // file type and permission bits
    uint64_t linkCount = 0;
    uint32_t owner = 0;
    int64_t size = 0;            // logical bytes
    int64_t allocatedBytes = 0;  // blocks * 512
    timespec modified{};
    timespec accessed{};
    timespec changed{};            // the status change time, which no caller can set back
    std::optional<timespec> born;  // when the file system records a birth time
    bool immutable = false;
    bool appendOnly = false;
    bool mountRoot = false;  // the entry is the root of a mount

    bool isDirectory() const { return S_ISDIR(mode); }
    bool isRegular() const { return S_ISREG(mode); }
    bool isSymlink() const { return S_ISLNK(mode); }
    // Same device and inode.
    bool sameEntry(const FileStatus& other) const {
        return device == other.device && inode == other.inode;
    }
    DeviceInode identity() const { return DeviceInode{device, inode}; }
};

// Figures of the volume holding a path (statvfs).
struct VolumeStatus {
    uint64_t fragmentSize = 0;
    uint64_t totalBlocks = 0;
    uint64_t freeBlocks = 0;       // including the blocks reserved for root
    uint64_t availableBlocks = 0;  // for unprivileged users
};

enum class Follow { no, yes };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // `at` is a directory descriptor, or AT_FDCWD with an absolute path as `name`.
    virtual int status(int at, const char* name, Follow follow, FileStatus& out) const = 0;
    virtual int statusOf(int fd, FileStatus& out) const = 0;
    // O_RDONLY | O_DIRECTORY | O_CLOEXEC, plus O_NOFOLLOW unless `follow`.
    virtual int openDirectory(int at, const char* name, Follow follow, UniqueFd& out) const = 0;
    // O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC: a link is never opened and a FIFO never
    // blocks. Callers check the type with statusOf().
    virtual int openForReading(int at, const char* name, UniqueFd& out) const = 0;
    // One getdents64 call: `bytesRead` 0 means the end of the listing.
    virtual int readDirectory(int fd, void* buffer, size_t size, size_t& bytesRead) const = 0;
    // One read call (EINTR retried): `bytesRead` 0 means the end of the file.
    virtual int read(int fd, void* buffer, size_t size, size_t& bytesRead) const = 0;
    virtual int readLink(int at, const char* name, std::string& out) const = 0;
    // The value of an extended attribute of the entry itself (a final link not followed).
    virtual int extendedAttribute(const char* path, const char* attribute,
                                  std::string& out) const = 0;
    virtual int volumeStatus(const char* path, VolumeStatus& out) const = 0;
    // The f_type magic number of the file system holding the open descriptor (fstatfs).
    virtual int fileSystemType(int fd, uint64_t& magic) const = 0;
};

// The real file system.
const FileSystem& posixFileSystem();

// Reads a folder's entries from an open descriptor through a FileSystem, "." and ".." left out,
// in the order the file system lists them.
class DirectoryReader {
public:
    enum class Type { unknown, regular, directory, symlink, other };
    struct Entry {
        std::string_view name;  // valid until the next call of next()
        Type type = Type::unknown;
        uint64_t inode = 0;
    };

    DirectoryReader(const FileSystem& files, int fd) : files_(files), fd_(fd) {}
    // The next entry; false at the end or after a failure (then error() is its errno).
    bool next(Entry& entry);
    int error() const { return error_; }

private:
    const FileSystem& files_;
    int fd_;
    alignas(8) char buffer_[32768];
    size_t length_ = 0;
    size_t offset_ = 0;
    int error_ = 0;
    bool ended_ = false;
};

// One record of a buffer that FileSystem::readDirectory filled: the entry's name (NUL-terminated
// in the buffer), type and inode, and the record's length (the next one starts there). "." and
// ".." are records like any other.
struct DirectoryRecord {
    std::string_view name;
    DirectoryReader::Type type = DirectoryReader::Type::unknown;
    uint64_t inode = 0;
    size_t length = 0;
};
// Precondition: `record` is the start of a whole record, 8-byte aligned.
DirectoryRecord directoryRecordAt(const char* record);

// The names in a folder (hidden names included), in listing order; none when it cannot be opened
// or read, with the errno in `error` when one is passed. `follow` decides whether the folder itself
// may be reached through a link.
std::optional<std::vector<std::string>> listFolderNames(const FileSystem& files,
                                                        const std::string& folder,
                                                        Follow follow = Follow::yes,
                                                        int* error = nullptr);

// A whole regular file read through `files` (a final link is not followed); none when it cannot
// be opened or read, is not a regular file, or holds more than `maxBytes`. Files of /proc report
// size 0, so the size is learnt by reading, never from the status.
std::optional<std::string> readFileContents(const FileSystem& files, const std::string& path,
                                            size_t maxBytes);

// Wraps another FileSystem and makes chosen calls fail: each rule names an operation, the absolute
// path the call acts on (for descriptor calls, the path of the open descriptor) and the errno to
// return. Every other call passes through unchanged. For tests.
class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Operation {
        status,
        openDirectory,
        openForReading,
        readDirectory,
        read,
        readLink,
        extendedAttribute,
        volumeStatus,
        fileSystemType,
    };

    explicit FaultInjectingFileSystem(const FileSystem& inner) : inner_(inner) {}
    void fail(Operation operation, std::string path, int error);
    // How many calls each rule has failed so far, in the order the rules were added.
    std::vector<int> failureCounts() const;

    int status(int at, const char* name, Follow follow, FileStatus& out) const override;
    int statusOf(int fd, FileStatus& out) const override;
    int openDirectory(int at, const char* name, Follow follow, UniqueFd& out) const override;
    int openForReading(int at, const char* name, UniqueFd& out) const override;
    int readDirectory(int fd, void* buffer, size_t size, size_t& bytesRead) const override;
    int read(int fd, void* buffer, size_t size, size_t& bytesRead) const override;
    int readLink(int at, const char* name, std::string& out) const override;
    int extendedAttribute(const char* path, const char* attribute, std::string& out) const override;
    int volumeStatus(const char* path, VolumeStatus& out) const override;
    int fileSystemType(int fd, uint64_t& magic) const override;

private:
    struct Rule {
        Operation operation;
        std::string path;
        int error;
        int count = 0;
    };
    // The errno of the first rule matching the call, or 0.
    int injected(Operation operation, const std::string& path) const;
    bool hasRule(Operation operation) const;

    const FileSystem& inner_;
    mutable std::mutex mutex_;
    mutable std::vector<Rule> rules_;
};

}  // namespace sorvane
