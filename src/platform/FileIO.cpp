/*
 * Reads whole files under a size cap, replaces a file by writing a temporary beside it, syncing it
 * and renaming it over the target, creates each missing folder of a path, and tests for an
 * executable regular file. Write and folder failures come back as a Status built from the errno
 * and the path involved.
 */
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/UniqueFd.h"
#include "platform/Uuid.h"

namespace sorvane {

std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string out;
    if (readAll(fd.get(), maxBytes, out) != 0) return std::nullopt;
    return out;
}

int readAll(int fd, size_t maxBytes, std::string& out) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        out.append(buffer, static_cast<size_t>(n));
        // The cap counts all of `out`, including anything it held before the call, and is checked
        // after each append: with maxBytes 100000, two full reads reach 131072 and give EFBIG, the
        // data staying in `out`.
        if (out.size() > maxBytes) return EFBIG;
    }
}

Status writeFileAtomically(const std::string& path, std::string_view contents, unsigned mode) {
    std::string temp = path + ".tmp-" + Uuid::generate().toString();
    // O_EXCL fails rather than reuse an existing file of that name, and O_NOFOLLOW refuses a link
    // placed there.
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!fd) return statusFromErrno(errno, "Cannot create", temp);
    // `err` is taken as an argument, so the failed call's errno is kept before close and unlink
    // can change it.
    auto abandon = [&](int err, std::string_view what) {
        fd.reset();
        ::unlink(temp.c_str());
        return statusFromErrno(err, what, temp);
    };
    size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd.get(), contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno, "Cannot write");
        }
        written += static_cast<size_t>(n);
    }
    // The data reaches the disk before the rename makes it visible under `path`.
    if (::fsync(fd.get()) != 0) return abandon(errno, "Cannot flush");
    fd.reset();
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before unlink can change errno; the temporary is removed and `path` keeps its old
        // content.
        int err = errno;
        ::unlink(temp.c_str());
        return statusFromErrno(err, "Cannot replace", path);
    }
    return Status::success();
}

Status makeDirectories(const std::string& path, unsigned mode) {
    if (path.empty()) return Status::success();
    std::string partial;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        partial = path.substr(0, next);
        pos = next + 1;
        // A leading slash gives an empty first prefix, skipped here: "/a/b" tries "/a", then
        // "/a/b".
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST)
            return statusFromErrno(errno, "Cannot create folder", partial);
    }
    // mkdir reports EEXIST for an existing non-folder too, so this final stat, which follows
    // links, checks what the path really is.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return statusFromErrno(errno, "Cannot create folder", path);
    if (!S_ISDIR(st.st_mode)) return statusFromErrno(ENOTDIR, "Cannot create folder", path);
    return Status::success();
}

bool isExecutableFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace sorvane
