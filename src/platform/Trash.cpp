#include "platform/Trash.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/FileIO.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"
#include "platform/SystemContext.h"
#include "platform/UniqueFd.h"
#include "platform/Uuid.h"

namespace sorvane {
namespace {

constexpr std::string_view kInfoSuffix = ".trashinfo";
constexpr size_t kMaxNameBytes = 255;
// An extension longer than this is treated as part of the name when a name must be shortened.
constexpr size_t kMaxKeptExtension = 32;
constexpr int kMaxNameAttempts = 100000;
constexpr std::string_view kDirectorySizes = "directorysizes";
// A directorysizes file holds one short line per trashed folder; a larger one is left alone.
constexpr size_t kMaxDirectorySizesBytes = 16u << 20;

// Path= holds the file name's bytes escaped as in URLs: every byte but the unreserved ASCII
// characters and "/" becomes %XX, so any byte sequence survives the key file's text format.
std::string percentEncoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of a percent-encoded text; none when an escape is cut short or not hexadecimal.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return out;
}

// DeletionDate= is the local time without a zone, "YYYY-MM-DDThh:mm:ss".
std::string localDeletionDate(Date date) {
    time_t seconds = static_cast<time_t>(
        std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count());
    struct tm tm {};
    if (::localtime_r(&seconds, &tm) == nullptr) return "1970-01-01T00:00:00";
    return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", tm.tm_year + 1900,
                       tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// At most `size` bytes of `text`, never ending inside a UTF-8 sequence. Bytes that belong to no
// sequence the cut would split (a name that is not UTF-8, such as Latin-1 text made of bytes
// 0x80-0xBF) are cut where they stand.
std::string_view utf8Prefix(std::string_view text, size_t size) {
    if (text.size() <= size) return text;
    // A sequence is at most 4 bytes long: its lead byte lies at most 3 bytes before the cut.
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return text.substr(0, length > back ? size - back : size);
    }
    return text.substr(0, size);
}

// The name an item gets in the trash on the given attempt: its own name first, then
// "stem.N.ext"; shortened where needed so that NAME.trashinfo is still a valid file name.
std::string trashEntryName(std::string_view name, int attempt) {
    std::string_view stem = name;
    std::string_view extension;
    size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= kMaxKeptExtension) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    std::string counter = attempt == 1 ? std::string() : "." + std::to_string(attempt);
    size_t room = kMaxNameBytes - kInfoSuffix.size() - counter.size() - extension.size();
    std::string entry(utf8Prefix(stem, room));
    entry += counter;
    entry += extension;
    return entry;
}

int openFolder(int at, const std::string& name, bool followLink, UniqueFd& out) {
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd;
    do {
        fd = ::openat(at, name.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    out.reset(fd);
    return 0;
}

// Opens the folder `name`, creating it (mode 0700) when it is missing.
int openOrCreateFolder(int at, const std::string& name, bool followLink, UniqueFd& out) {
    int err = openFolder(at, name, followLink, out);
    if (err != ENOENT) return err;
    if (::mkdirat(at, name.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return openFolder(at, name, followLink, out);
}

// One trash: its two folders, the path of files/ (for the caller) and, for the trash of another
// file system, that file system's top folder (Path= is then relative to it).
struct TrashFolder {
    UniqueFd files;
    UniqueFd info;
    std::string filesPath;
    std::string topFolder;  // empty for the home trash
};

int openTrashSubfolders(int trash, const std::string& trashPath, TrashFolder& out) {
    if (int err = openOrCreateFolder(trash, "files", false, out.files)) return err;
    if (int err = openOrCreateFolder(trash, "info", false, out.info)) return err;
    out.filesPath = appendingPathComponent(trashPath, "files");
    return 0;
}

// A folder with the sticky bit: in it nobody can move or remove what another user made.
bool isStickyFolder(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0;
}

bool isOwnFolder(int fd, unsigned uid) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

// The trash of the file system whose top folder is `top`: $top/.Trash/$uid when $top/.Trash is a
// real folder with the sticky bit (the administrator's shared trash), else $top/.Trash-$uid.
int openVolumeTrash(const std::string& top, unsigned uid, TrashFolder& out) {
    UniqueFd topFd;
    if (int err = openFolder(AT_FDCWD, top, false, topFd)) return err;
    const std::string uidText = std::to_string(uid);
    UniqueFd shared;
    if (openFolder(topFd.get(), ".Trash", false, shared) == 0 && isStickyFolder(shared.get())) {
        UniqueFd mine;
        const std::string path = appendingPathComponent(top, ".Trash/" + uidText);
        if (openOrCreateFolder(shared.get(), uidText, false, mine) == 0 &&
            isOwnFolder(mine.get(), uid) && openTrashSubfolders(mine.get(), path, out) == 0) {
            out.topFolder = top;
            return 0;
        }
        out.files.reset();
        out.info.reset();
    }
    UniqueFd mine;
    const std::string name = ".Trash-" + uidText;
    if (int err = openOrCreateFolder(topFd.get(), name, false, mine)) return err;
    if (!isOwnFolder(mine.get(), uid)) return EPERM;  // someone else's folder under our name
    if (int err = openTrashSubfolders(mine.get(), appendingPathComponent(top, name), out)) {
        return err;
    }
    out.topFolder = top;
    return 0;
}

// The top folder of the file system that holds the folder `folder` (an absolute path without
// links): the highest ancestor on the same mount.
std::string topFolderOf(std::string folder) {
    while (folder != "/") {
        std::string up = deletingLastPathComponent(folder);
        if (up.empty()) up = "/";
        MountRecord here;
        MountRecord above;
        if (mountRecordOf(AT_FDCWD, folder.c_str(), Follow::no, here) != 0 ||
            mountRecordOf(AT_FDCWD, up.c_str(), Follow::no, above) != 0 || here.leaves(above)) {
            break;
        }
        folder = std::move(up);
    }
    return folder;
}

// The path the kernel has for an open descriptor (links resolved).
int descriptorPath(int fd, std::string& out) {
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string buffer(4096, '\0');
    ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    if (static_cast<size_t>(n) >= buffer.size()) return ENAMETOOLONG;
    buffer.resize(static_cast<size_t>(n));
    if (buffer.empty() || buffer[0] != '/') return ENOENT;  // " (deleted)" or a pseudo path
    out = std::move(buffer);
    return 0;
}

int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Writes the file `name` in the folder `folderFd`, created exclusively (for an info file, this
// reserves its name). EEXIST means the name is taken.
int writeNewFile(int folderFd, const std::string& name, std::string_view contents) {
    int fd;
    do {
        fd = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    int err = writeAll(fd, contents);
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) ::unlinkat(folderFd, name.c_str(), 0);
    return err;
}

// Renames without ever replacing an entry already in the trash.
int renameNoReplace(int fromDir, const char* fromName, int toDir, const char* toName) {
    if (::renameat2(fromDir, fromName, toDir, toName, RENAME_NOREPLACE) == 0) return 0;
    int err = errno;
    if (err != EINVAL && err != ENOSYS) return err;
    // File systems without RENAME_NOREPLACE: the name was free a moment ago and lies in the
    // user's own trash folder, so a plain rename after one more look is the best available.
    struct stat st {};
    if (::fstatat(toDir, toName, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::renameat(fromDir, fromName, toDir, toName) == 0 ? 0 : errno;
}

// Whether a directorysizes line ("SIZE MTIME NAME", NAME percent-encoded) is the line of the
// entry `name`. A line that cannot be read as one belongs to no entry.
bool isDirectorySizeOf(std::string_view line, std::string_view name) {
    size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    space = line.find(' ', space + 1);
    if (space == std::string_view::npos) return false;
    const std::optional<std::string> entry = percentDecoded(line.substr(space + 1));
    return entry && *entry == name;
}

// Takes the line of the entry `name` out of the directorysizes file of the trash open as
// `trashFd`. The new content is written to a file of its own and renamed over the old one, so
// other Trash clients read the old or the new file, never a mix; every other line stays as it was.
// 0 or the errno.
int dropDirectorySize(int trashFd, std::string_view name) {
    const std::string file(kDirectorySizes);
    UniqueFd fd(::openat(trashFd, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return errno == ENOENT ? 0 : errno;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return 0;  // not a cache any client wrote; nothing of ours in it
    std::string contents;
    if (int err = readAll(fd.get(), kMaxDirectorySizesBytes, contents)) return err;

    std::string kept;
    kept.reserve(contents.size());
    bool dropped = false;
    for (size_t start = 0; start < contents.size();) {
        size_t end = contents.find('\n', start);
        end = end == std::string::npos ? contents.size() : end + 1;
        std::string_view line(contents.data() + start, end - start);
        std::string_view text = line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
        if (isDirectorySizeOf(text, name)) {
            dropped = true;
        } else {
            kept += line;
        }
        start = end;
    }
    if (!dropped) return 0;

    const std::string replacement = file + "." + Uuid::generate().toString();
    if (int err = writeNewFile(trashFd, replacement, kept)) return err;
    if (::renameat(trashFd, replacement.c_str(), trashFd, file.c_str()) != 0) {
        int err = errno;
        ::unlinkat(trashFd, replacement.c_str(), 0);
        return err;
    }
    return 0;
}

}  // namespace

std::string homeTrashFolder(std::string_view dataFolder) {
    return appendingPathComponent(dataFolder, "Trash");
}

std::vector<TrashItemFolder> trashItemFolders(const FileSystem& files, std::string_view dataFolder,
                                              std::string_view home) {
    const auto isLink = [&files](const std::string& path) {
        FileStatus status;
        return files.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isSymlink();
    };
    const std::string trash = homeTrashFolder(dataFolder);
    const std::string homeTrashItems = trash + "/files";
    const std::string otherTrash = std::string(home) + "/.Trash";
    return {
        {homeTrashItems, !isLink(trash) && !isLink(homeTrashItems) && !isLink(trash + "/info")},
        {otherTrash, !isLink(otherTrash)},
    };
}

Trash::Trash(std::string dataFolder, const Clock& clock, unsigned uid)
    : dataFolder_(std::move(dataFolder)), clock_(&clock), uid_(uid) {}

Trash::Trash(const SystemContext& context)
    : Trash(context.folders().data, context.clock(), ::getuid()) {}

std::string Trash::homeTrashPath() const { return homeTrashFolder(dataFolder_); }

Status Trash::forgetRemovedEntry(const std::string& name) const {
    const std::string trashPath = homeTrashPath();
    const std::string entryPath = trashPath + "/files/" + name;
    auto failure = [&](int err, const std::string& path) {
        return statusFromErrno(err, "Cannot update the Trash record", path);
    };
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        return failure(EINVAL, entryPath);
    }
    UniqueFd trash;
    if (int err = openFolder(AT_FDCWD, trashPath, false, trash)) {
        return err == ENOENT ? Status::success() : failure(err, trashPath);
    }

    // A record is only ever dropped for an item that is gone.
    UniqueFd files;
    if (int err = openFolder(trash.get(), "files", false, files); err == 0) {
        struct stat st {};
        if (::fstatat(files.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            return failure(EEXIST, entryPath);
        }
        if (errno != ENOENT) return failure(errno, entryPath);
    } else if (err != ENOENT) {
        return failure(err, trashPath + "/files");
    }

    UniqueFd info;
    const std::string record = name + std::string(kInfoSuffix);
    if (int err = openFolder(trash.get(), "info", false, info); err == 0) {
        // A name too long to have a record has none.
        if (::unlinkat(info.get(), record.c_str(), 0) != 0 && errno != ENOENT &&
            errno != ENAMETOOLONG) {
            return failure(errno, trashPath + "/info/" + record);
        }
    } else if (err != ENOENT) {
        return failure(err, trashPath + "/info");
    }

    if (int err = dropDirectorySize(trash.get(), name)) {
        return failure(err, appendingPathComponent(trashPath, kDirectorySizes));
    }
    return Status::success();
}

Status Trash::moveToTrash(const std::string& path, std::string* trashedPath) const {
    constexpr std::string_view kWhat = "Cannot move to Trash";
    auto failure = [&](int err) { return statusFromErrno(err, kWhat, path); };

    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    if (trimmed.empty() || trimmed[0] != '/' || trimmed.find('\0') != std::string::npos) {
        return failure(EINVAL);
    }
    const std::string name = lastPathComponent(trimmed);
    if (trimmed == "/" || name.empty() || name == "." || name == "..") return failure(EINVAL);

    // The folder is held open so that the look at the item and its rename act on the same entry.
    std::string parent = deletingLastPathComponent(trimmed);
    if (parent.empty()) parent = "/";
    UniqueFd parentFd;
    if (int fd = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        parentFd.reset(fd);
    } else {
        return failure(errno);
    }
    MountRecord item;
    if (int err = mountRecordOf(parentFd.get(), name.c_str(), Follow::no, item)) {
        return failure(err);
    }
    MountRecord folder;
    if (int err = mountRecordOf(parentFd.get(), "", Follow::no, folder)) return failure(err);
    if (item.leaves(folder)) return failure(EBUSY);  // a mount point stays put
    std::string realParent;
    if (int err = descriptorPath(parentFd.get(), realParent)) return failure(err);

    // The home trash serves the items on its own mount (the item, being no mount point, lies on
    // its folder's); the home trash may not exist yet, so its nearest existing ancestor tells.
    bool onHomeMount = false;
    for (std::string probe = homeTrashPath(); !probe.empty() && probe[0] == '/';
         probe = deletingLastPathComponent(probe)) {
        MountRecord here;
        int err = mountRecordOf(AT_FDCWD, probe.c_str(), Follow::yes, here);
        if (err == 0) {
            onHomeMount = here.sameMount(folder);
            break;
        }
        if ((err != ENOENT && err != ENOTDIR) || probe == "/") break;
    }

    TrashFolder trash;
    if (onHomeMount) {
        if (Status made = makeDirectories(dataFolder_, 0700); !made.ok()) {
            return failure(made.sysErrno() ? made.sysErrno() : EIO);
        }
        UniqueFd home;
        if (int err = openOrCreateFolder(AT_FDCWD, homeTrashPath(), true, home)) {
            return failure(err);
        }
        if (int err = openTrashSubfolders(home.get(), homeTrashPath(), trash)) return failure(err);
    } else {
        std::string top = topFolderOf(realParent);
        if (int err = openVolumeTrash(top, uid_, trash)) return failure(err);
    }

    const std::string original = appendingPathComponent(realParent, name);
    std::string recorded = original;
    if (!trash.topFolder.empty()) {
        // Relative to the top folder, so the entry stays valid wherever the volume is mounted.
        recorded = trash.topFolder == "/" ? original.substr(1)
                                          : original.substr(trash.topFolder.size() + 1);
    }
    const std::string info = "[Trash Info]\nPath=" + percentEncoded(recorded) +
                             "\nDeletionDate=" + localDeletionDate(clock_->now()) + "\n";

    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::string entry = trashEntryName(name, attempt);
        const std::string infoName = entry + std::string(kInfoSuffix);
        int err = writeNewFile(trash.info.get(), infoName, info);
        if (err == EEXIST) continue;
        if (err != 0) return failure(err);
        err = renameNoReplace(parentFd.get(), name.c_str(), trash.files.get(), entry.c_str());
        if (err == 0) {
            if (trashedPath) *trashedPath = appendingPathComponent(trash.filesPath, entry);
            return Status::success();
        }
        ::unlinkat(trash.info.get(), infoName.c_str(), 0);
        // A leftover in files/ without its info file: try the next name.
        if (err != EEXIST && err != ENOTEMPTY) return failure(err);
    }
    return failure(EEXIST);
}

}  // namespace sorvane
