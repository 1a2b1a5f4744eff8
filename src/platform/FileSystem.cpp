/*
 * Implements FileSystem over Linux calls (statx, openat, raw getdents64, readlinkat, lgetxattr,
 * statvfs, fstatfs), returning errno values rather than leaving them in errno; opens and reads
 * retry EINTR. DirectoryReader pulls getdents64 buffers through any FileSystem and decodes them
 * with directoryRecordAt, and listFolderNames and readFileContents build on that interface, so
 * they behave the same over the real instance or the fault-injecting wrapper.
 * FaultInjectingFileSystem holds a mutex-guarded rule list; for an operation that has a rule, a
 * call is turned back into an absolute path and the first matching rule's errno is returned,
 * otherwise the call passes through.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sorvane {
namespace {

// The fixed head of the record getdents64 writes (the C library does not declare it); the
// NUL-terminated name follows at kDirentNameOffset.
struct LinuxDirent64Head {
    uint64_t d_ino;
    int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
};
// The head is 8 + 8 + 2 + 1 bytes, so the name starts at 19, while sizeof(LinuxDirent64Head) is
// padded to 24 and cannot be used.
constexpr size_t kDirentNameOffset = 19;

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_UID | STATX_INO |
                                STATX_SIZE | STATX_BLOCKS | STATX_MTIME | STATX_ATIME |
                                STATX_CTIME | STATX_BTIME;

void fromStatx(const struct statx& sx, FileStatus& out) {
    out.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    out.inode = sx.stx_ino;
    out.mode = sx.stx_mode;
    out.linkCount = sx.stx_nlink;
    out.owner = sx.stx_uid;
    // stx_size is unsigned; clamped so it fits the signed field.
    out.size = static_cast<int64_t>(std::min<uint64_t>(sx.stx_size, INT64_MAX));
    // stx_blocks counts 512-byte units; clamping at INT64_MAX / 512 keeps the product from
    // overflowing.
    out.allocatedBytes =
        static_cast<int64_t>(std::min<uint64_t>(sx.stx_blocks, INT64_MAX / 512)) * 512;
    out.modified =
        timespec{static_cast<time_t>(sx.stx_mtime.tv_sec), static_cast<long>(sx.stx_mtime.tv_nsec)};
    out.accessed =
        timespec{static_cast<time_t>(sx.stx_atime.tv_sec), static_cast<long>(sx.stx_atime.tv_nsec)};
    out.changed =
        timespec{static_cast<time_t>(sx.stx_ctime.tv_sec), static_cast<long>(sx.stx_ctime.tv_nsec)};
    // stx_mask tells which requested fields were filled; without a birth time `born` is cleared,
    // so a reused FileStatus does not keep an earlier file's value.
    if (sx.stx_mask & STATX_BTIME) {
        out.born = timespec{static_cast<time_t>(sx.stx_btime.tv_sec),
                            static_cast<long>(sx.stx_btime.tv_nsec)};
    } else {
        out.born.reset();
    }
    // A flag counts only when the kernel reports it knows that attribute (stx_attributes_mask) and
    // the attribute is set.
    auto attribute = [&](uint64_t bit) {
        return (sx.stx_attributes_mask & bit) != 0 && (sx.stx_attributes & bit) != 0;
    };
    out.immutable = attribute(STATX_ATTR_IMMUTABLE);
    out.appendOnly = attribute(STATX_ATTR_APPEND);
    out.mountRoot = attribute(STATX_ATTR_MOUNT_ROOT);
}

int statxCall(int at, const char* name, int flags, FileStatus& out) {
    struct statx sx {};
    // AT_STATX_SYNC_AS_STAT asks for the same synchronisation as stat().
    if (::statx(at, name, flags | AT_STATX_SYNC_AS_STAT, kStatxMask, &sx) != 0) return errno;
    fromStatx(sx, out);
    return 0;
}

int openCall(int at, const char* name, int flags, UniqueFd& out) {
    int fd;
    do {
        fd = ::openat(at, name, flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    // `out` changes only on success, so a failed open leaves it as it was.
    out.reset(fd);
    return 0;
}

class PosixFileSystem final : public FileSystem {
public:
    int status(int at, const char* name, Follow follow, FileStatus& out) const override {
        return statxCall(at, name, follow == Follow::yes ? 0 : AT_SYMLINK_NOFOLLOW, out);
    }
    int statusOf(int fd, FileStatus& out) const override {
        // An empty name with AT_EMPTY_PATH makes statx describe the descriptor itself.
        return statxCall(fd, "", AT_EMPTY_PATH, out);
    }
    int openDirectory(int at, const char* name, Follow follow, UniqueFd& out) const override {
        int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        if (follow == Follow::no) flags |= O_NOFOLLOW;
        return openCall(at, name, flags, out);
    }
    int openForReading(int at, const char* name, UniqueFd& out) const override {
        return openCall(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, out);
    }
    int readDirectory(int fd, void* buffer, size_t size, size_t& bytesRead) const override {
        for (;;) {
            // Fills the buffer with whole records and returns their byte count, 0 once the listing
            // is exhausted.
            long n = ::syscall(SYS_getdents64, fd, buffer, size);
            if (n >= 0) {
                bytesRead = static_cast<size_t>(n);
                return 0;
            }
            if (errno != EINTR) return errno;
        }
    }
    int read(int fd, void* buffer, size_t size, size_t& bytesRead) const override {
        for (;;) {
            ssize_t n = ::read(fd, buffer, size);
            if (n >= 0) {
                bytesRead = static_cast<size_t>(n);
                return 0;
            }
            if (errno != EINTR) return errno;
        }
    }
    int readLink(int at, const char* name, std::string& out) const override {
        std::string buffer(256, '\0');
        for (;;) {
            ssize_t n = ::readlinkat(at, name, buffer.data(), buffer.size());
            if (n < 0) return errno;
            // readlinkat neither NUL-terminates nor reports truncation, so a result that fills the
            // buffer may be cut: the buffer grows fourfold, 256, 1024, 4096 and on to 1048576
            // bytes, and a target still filling that gives ENAMETOOLONG.
            if (static_cast<size_t>(n) < buffer.size()) {
                buffer.resize(static_cast<size_t>(n));
                out = std::move(buffer);
                return 0;
            }
            if (buffer.size() >= (1u << 20)) return ENAMETOOLONG;
            buffer.resize(buffer.size() * 4);
        }
    }
    int extendedAttribute(const char* path, const char* attribute,
                          std::string& out) const override {
        // The first call asks for the size, the second reads; an attribute that grew between them
        // gives ERANGE and a new try, up to four, after which ERANGE is returned.
        for (int attempt = 0; attempt < 4; ++attempt) {
            ssize_t size = ::lgetxattr(path, attribute, nullptr, 0);
            if (size < 0) return errno;
            std::string value(static_cast<size_t>(size), '\0');
            ssize_t n = ::lgetxattr(path, attribute, value.data(), value.size());
            if (n >= 0) {
                value.resize(static_cast<size_t>(n));
                out = std::move(value);
                return 0;
            }
            if (errno != ERANGE) return errno;  // grew meanwhile: ask again
        }
        return ERANGE;
    }
    int volumeStatus(const char* path, VolumeStatus& out) const override {
        struct statvfs vfs {};
        if (::statvfs(path, &vfs) != 0) return errno;
        out.fragmentSize = vfs.f_frsize;
        out.totalBlocks = vfs.f_blocks;
        out.freeBlocks = vfs.f_bfree;
        out.availableBlocks = vfs.f_bavail;
        return 0;
    }
    int fileSystemType(int fd, uint64_t& magic) const override {
        struct statfs fs {};
        if (::fstatfs(fd, &fs) != 0) return errno;
        magic = static_cast<uint64_t>(fs.f_type);
        return 0;
    }
};

// DT_UNKNOWN means the file system left the type out of the listing, so only a status call can
// tell.
DirectoryReader::Type typeOf(unsigned char dtype) {
    switch (dtype) {
        case DT_REG:
            return DirectoryReader::Type::regular;
        case DT_DIR:
            return DirectoryReader::Type::directory;
        case DT_LNK:
            return DirectoryReader::Type::symlink;
        case DT_UNKNOWN:
            return DirectoryReader::Type::unknown;
        default:
            return DirectoryReader::Type::other;
    }
}

// The path an open descriptor names, for matching fault rules; empty when unknown.
std::string descriptorPath(int fd) {
    // AT_FDCWD is no descriptor, so the working folder comes from getcwd; one longer than the
    // buffer gives an empty path.
    if (fd == AT_FDCWD) {
        char buffer[4096];
        return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
    }
    // The /proc link names the path the descriptor was opened on; it is read through the real file
    // system, so no fault rule applies to this lookup.
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string out;
    if (posixFileSystem().readLink(AT_FDCWD, link.c_str(), out) != 0) return {};
    return out;
}

std::string joinedPath(int at, const char* name) {
    // An absolute name stands alone, an empty one names `at` itself, anything else is joined with
    // one slash: at "/home/u", "x" gives "/home/u/x"; at "/", it gives "/x".
    if (name[0] == '/') return name;
    std::string base = descriptorPath(at);
    if (name[0] == '\0') return base;
    if (base.empty() || base.back() != '/') base += '/';
    return base + name;
}

}  // namespace

const FileSystem& posixFileSystem() {
    // A function-local static, built once on first use, even when first calls run concurrently.
    static const PosixFileSystem instance;
    return instance;
}

DirectoryRecord directoryRecordAt(const char* record) {
    // Relies on the alignment precondition; the name view stops at the record's NUL, not at
    // d_reclen.
    const auto* head = reinterpret_cast<const LinuxDirent64Head*>(record);
    return DirectoryRecord{std::string_view(record + kDirentNameOffset), typeOf(head->d_type),
                           head->d_ino, head->d_reclen};
}

bool DirectoryReader::next(Entry& entry) {
    for (;;) {
        // After the end or a failure, further calls return false without another system call.
        if (ended_ || error_ != 0) return false;
        // A new buffer is read only after every record of the last one has been stepped over by
        // its d_reclen.
        if (offset_ >= length_) {
            size_t bytes = 0;
            if (int err = files_.readDirectory(fd_, buffer_, sizeof buffer_, bytes)) {
                error_ = err;
                return false;
            }
            if (bytes == 0) {
                ended_ = true;
                return false;
            }
            length_ = bytes;
            offset_ = 0;
        }
        const DirectoryRecord record = directoryRecordAt(buffer_ + offset_);
        offset_ += record.length;
        if (record.name == "." || record.name == "..") continue;
        // The name points into buffer_, which the next refill overwrites.
        entry.name = record.name;
        entry.type = record.type;
        entry.inode = record.inode;
        return true;
    }
}

std::optional<std::vector<std::string>> listFolderNames(const FileSystem& files,
                                                        const std::string& folder, Follow follow,
                                                        int* error) {
    UniqueFd fd;
    int err = files.openDirectory(AT_FDCWD, folder.c_str(), follow, fd);
    std::vector<std::string> names;
    if (err == 0) {
        DirectoryReader reader(files, fd.get());
        DirectoryReader::Entry entry;
        while (reader.next(entry)) names.emplace_back(entry.name);
        // The reader's error tells a failed listing from an empty folder; names gathered before a
        // failure are dropped.
        err = reader.error();
    }
    // Set to 0 on success as well.
    if (error) *error = err;
    if (err != 0) return std::nullopt;
    return names;
}

std::optional<std::string> readFileContents(const FileSystem& files, const std::string& path,
                                            size_t maxBytes) {
    UniqueFd fd;
    if (files.openForReading(AT_FDCWD, path.c_str(), fd) != 0) return std::nullopt;
    FileStatus status;
    // The type is checked on the opened descriptor, not the path, so what is checked is what will
    // be read; a FIFO, opened without blocking thanks to O_NONBLOCK, is refused here.
    if (files.statusOf(fd.get(), status) != 0 || !status.isRegular()) return std::nullopt;
    std::string contents;
    char buffer[16384];
    for (;;) {
        size_t count = 0;
        if (files.read(fd.get(), buffer, sizeof buffer, count) != 0) return std::nullopt;
        if (count == 0) return contents;
        // Room left is maxBytes minus what is held, the min keeping it from wrapping below zero:
        // with maxBytes 20000, 16384 held and another 16384 read, room is 3616 and the file is
        // refused; a file of exactly maxBytes is accepted.
        if (count > maxBytes - std::min(maxBytes, contents.size())) return std::nullopt;
        contents.append(buffer, count);
    }
}

void FaultInjectingFileSystem::fail(Operation operation, std::string path, int error) {
    std::lock_guard lock(mutex_);
    // Rules keep their order; injected() takes the first match, so an earlier rule shadows a later
    // one for the same call.
    rules_.push_back(Rule{operation, std::move(path), error});
}

std::vector<int> FaultInjectingFileSystem::failureCounts() const {
    std::lock_guard lock(mutex_);
    std::vector<int> counts;
    for (const Rule& rule : rules_) counts.push_back(rule.count);
    return counts;
}

bool FaultInjectingFileSystem::hasRule(Operation operation) const {
    std::lock_guard lock(mutex_);
    return std::any_of(rules_.begin(), rules_.end(),
                       [&](const Rule& rule) { return rule.operation == operation; });
}

// Paths are compared as exact strings, with no normalising; the matching rule's count is raised
// through the mutable rule list even though the call is const.
int FaultInjectingFileSystem::injected(Operation operation, const std::string& path) const {
    std::lock_guard lock(mutex_);
    for (Rule& rule : rules_) {
        if (rule.operation == operation && rule.path == path) {
            ++rule.count;
            return rule.error;
        }
    }
    return 0;
}

// Paths are worked out only for operations that have rules, so an unused wrapper costs little.
#define SORVANE_INJECT(operation, pathExpression)                      \
    if (hasRule(operation)) {                                          \
        if (int err = injected(operation, pathExpression)) return err; \
    }

int FaultInjectingFileSystem::status(int at, const char* name, Follow follow,
                                     FileStatus& out) const {
    SORVANE_INJECT(Operation::status, joinedPath(at, name));
    return inner_.status(at, name, follow, out);
}
int FaultInjectingFileSystem::statusOf(int fd, FileStatus& out) const {
    // statusOf shares Operation::status with status, so one rule on a path fails both forms.
    SORVANE_INJECT(Operation::status, descriptorPath(fd));
    return inner_.statusOf(fd, out);
}
int FaultInjectingFileSystem::openDirectory(int at, const char* name, Follow follow,
                                            UniqueFd& out) const {
    SORVANE_INJECT(Operation::openDirectory, joinedPath(at, name));
    return inner_.openDirectory(at, name, follow, out);
}
int FaultInjectingFileSystem::openForReading(int at, const char* name, UniqueFd& out) const {
    SORVANE_INJECT(Operation::openForReading, joinedPath(at, name));
    return inner_.openForReading(at, name, out);
}
int FaultInjectingFileSystem::readDirectory(int fd, void* buffer, size_t size,
                                            size_t& bytesRead) const {
    SORVANE_INJECT(Operation::readDirectory, descriptorPath(fd));
    return inner_.readDirectory(fd, buffer, size, bytesRead);
}
int FaultInjectingFileSystem::read(int fd, void* buffer, size_t size, size_t& bytesRead) const {
    SORVANE_INJECT(Operation::read, descriptorPath(fd));
    return inner_.read(fd, buffer, size, bytesRead);
}
int FaultInjectingFileSystem::readLink(int at, const char* name, std::string& out) const {
    SORVANE_INJECT(Operation::readLink, joinedPath(at, name));
    return inner_.readLink(at, name, out);
}
int FaultInjectingFileSystem::extendedAttribute(const char* path, const char* attribute,
                                                std::string& out) const {
    // Path-taking calls match the path exactly as the caller passed it, relative or not.
    SORVANE_INJECT(Operation::extendedAttribute, std::string(path));
    return inner_.extendedAttribute(path, attribute, out);
}
int FaultInjectingFileSystem::volumeStatus(const char* path, VolumeStatus& out) const {
    SORVANE_INJECT(Operation::volumeStatus, std::string(path));
    return inner_.volumeStatus(path, out);
}
int FaultInjectingFileSystem::fileSystemType(int fd, uint64_t& magic) const {
    SORVANE_INJECT(Operation::fileSystemType, descriptorPath(fd));
    return inner_.fileSystemType(fd, magic);
}

#undef SORVANE_INJECT

}  // namespace sorvane
