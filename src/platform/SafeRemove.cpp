#include "platform/SafeRemove.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    for (std::string_view part : splitText(path, '/', false)) parts.emplace_back(part);
    return parts;
}

// Opens `folder` (absolute) for use as a directory descriptor; ELOOP when any component is a link.
int openFolderNoSymlinks(const std::string& folder, AncestorWalk walk, int& err) {
    constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (walk == AncestorWalk::automatic) {
        struct open_how how {};
        how.flags = kFlags;
        how.resolve = RESOLVE_NO_SYMLINKS;
        long fd = ::syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        // Kernels before 5.6, and sandboxes that filter the call, fall back to the walk below.
        if (errno != ENOSYS && errno != EPERM) {
            err = errno;
            return -1;
        }
    }
    UniqueFd current(::open("/", kFlags));
    if (!current.valid()) {
        err = errno;
        return -1;
    }
    for (const std::string& part : splitComponents(folder)) {
        int next = ::openat(current.get(), part.c_str(), kFlags | O_NOFOLLOW);
        if (next < 0) {
            err = errno;
            // O_PATH|O_NOFOLLOW opens a link itself, which O_DIRECTORY then rejects as ENOTDIR.
            struct stat st;
            if (err == ENOTDIR &&
                ::fstatat(current.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode)) {
                err = ELOOP;
            }
            return -1;
        }
        current = UniqueFd(next);
    }
    return current.release();
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the contents of one folder and then the folder, depth first, holding at most
// `maxOpen` folder descriptors. Each folder's entry names are read once when it is first entered,
// so a folder that had to be closed resumes where it stopped after it is reopened. A failure is
// recorded (the first one is reported) and the walk goes on with the rest of the tree.
class TreeRemover {
public:
    TreeRemover(int rootParentFd, size_t maxOpen)
        : rootParentFd_(rootParentFd), maxOpen_(maxOpen < 2 ? 2 : maxOpen) {}

    Status run(const std::string& name, const std::string& path, const struct stat& record) {
        Frame root(name, path, record);
        if (!enter(rootParentFd_, root)) {
            // Gone since it was examined (no failure recorded), or not the folder examined.
            return statusFromErrno(firstErr_ == 0 ? ENOENT : firstErr_, "Cannot remove",
                                   firstErr_ == 0 ? path : firstErrPath_);
        }
        stack_.push_back(std::move(root));
        loop();
        if (::unlinkat(rootParentFd_, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            fail(errno, path);
        }
        return firstErr_ == 0 ? Status::success()
                              : statusFromErrno(firstErr_, "Cannot remove", firstErrPath_);
    }

private:
    struct Frame {
        Frame(std::string n, std::string p, const struct stat& r)
            : name(std::move(n)), path(std::move(p)), record(r) {}
        std::string name;
        std::string path;
        struct stat record {};
        UniqueFd fd;
        bool listed = false;
        // Entry names with their type as the folder listing gave it (DT_UNKNOWN when it did not).
        std::vector<std::pair<std::string, unsigned char>> entries;
        size_t next = 0;
    };

    void fail(int err, const std::string& path) {
        if (firstErr_ == 0) {
            firstErr_ = err;
            firstErrPath_ = path;
        }
    }

    // Opens `frame` relative to `parentFd` without following a link and checks that it is the
    // folder that was recorded; a folder swapped for a link or another folder is never entered.
    bool enter(int parentFd, Frame& frame) {
        UniqueFd fd(::openat(parentFd, frame.name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) {
            int err = errno;
            if (err != ENOENT) fail(err == ENOTDIR ? ELOOP : err, frame.path);
            return false;
        }
        struct stat now;
        if (::fstat(fd.get(), &now) != 0) {
            fail(errno, frame.path);
            return false;
        }
        if (!sameFile(now, frame.record)) {
            fail(ESTALE, frame.path);
            return false;
        }
        if (!frame.listed && !list(fd.get(), frame)) return false;
        frame.fd = std::move(fd);
        ++openCount_;
        return true;
    }

    bool list(int fd, Frame& frame) {
        int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
        if (dir == nullptr) {
            fail(errno, frame.path);
            if (copy >= 0) ::close(copy);
            return false;
        }
        errno = 0;
        while (struct dirent* entry = ::readdir(dir)) {
            std::string_view name(entry->d_name);
            if (name != "." && name != "..") frame.entries.emplace_back(name, entry->d_type);
            errno = 0;
        }
        if (errno != 0) fail(errno, frame.path);
        ::closedir(dir);
        frame.listed = true;
        return true;
    }

    void close(Frame& frame) {
        if (frame.fd.valid()) {
            frame.fd.reset();
            --openCount_;
        }
    }

    // Closes the shallowest open folders until the bound holds; the deepest one stays open.
    void limitOpenDescriptors() {
        for (size_t i = 0; openCount_ > maxOpen_ && i + 1 < stack_.size(); ++i) close(stack_[i]);
    }

    // Makes the deepest folder usable again after it was closed. Closed folders always form the
    // shallow end of the stack, so the walk starts at the nearest open ancestor (or at the item's
    // parent) and checks every folder on the way against its record.
    bool reopenTop() {
        size_t top = stack_.size() - 1;
        size_t start = top;
        while (start > 0 && !stack_[start - 1].fd.valid()) --start;
        for (size_t i = start; i <= top; ++i) {
            int parentFd = i == 0 ? rootParentFd_ : stack_[i - 1].fd.get();
            if (!enter(parentFd, stack_[i])) return false;
            // Only the deepest `maxOpen` folders are worth keeping once the walk is done.
            if (i > 0 && top - (i - 1) >= maxOpen_) close(stack_[i - 1]);
        }
        return true;
    }

    // The deepest folder is finished: close it and remove it from its parent.
    void leaveTop() {
        Frame done = std::move(stack_.back());
        close(done);
        stack_.pop_back();
        if (stack_.empty()) return;  // the item itself is removed by run()
        if (!stack_.back().fd.valid() && !reopenTop()) return;
        if (::unlinkat(stack_.back().fd.get(), done.name.c_str(), AT_REMOVEDIR) != 0 &&
            errno != ENOENT) {
            fail(errno, done.path);
        }
    }

    void loop() {
        while (!stack_.empty()) {
            if (!stack_.back().fd.valid() && !reopenTop()) {
                // No longer reachable as recorded: its rest is left alone.
                stack_.pop_back();
                continue;
            }
            Frame& frame = stack_.back();
            if (frame.next >= frame.entries.size()) {
                leaveTop();
                continue;
            }
            auto [name, type] = frame.entries[frame.next++];
            std::string childPath = appendingPathComponent(frame.path, name);
            // Most entries are plain files: unlink them at once. unlinkat without AT_REMOVEDIR
            // refuses a folder (EISDIR), so a folder put there since the listing is examined below.
            if (type != DT_DIR && type != DT_UNKNOWN) {
                if (::unlinkat(frame.fd.get(), name.c_str(), 0) == 0 || errno == ENOENT) continue;
                if (errno != EISDIR) {
                    fail(errno, childPath);
                    continue;
                }
            }
            struct stat st;
            if (::fstatat(frame.fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) fail(errno, childPath);
                continue;
            }
            if (S_ISDIR(st.st_mode)) {
                Frame child(name, std::move(childPath), st);
                if (enter(frame.fd.get(), child)) {
                    stack_.push_back(std::move(child));
                    limitOpenDescriptors();
                }
                continue;
            }
            // A link inside the tree is removed as the link itself: unlinkat never follows it.
            if (::unlinkat(frame.fd.get(), name.c_str(), 0) != 0 && errno != ENOENT) {
                fail(errno, childPath);
            }
        }
    }

    int rootParentFd_;
    size_t maxOpen_;
    size_t openCount_ = 0;
    std::vector<Frame> stack_;
    int firstErr_ = 0;
    std::string firstErrPath_;
};

}  // namespace

Status removeItemNoFollow(const std::string& path, const SafeRemoveOptions& options) {
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
        return statusFromErrno(EINVAL, "Cannot remove", path);
    }
    std::vector<std::string> parts = splitComponents(path);
    if (parts.empty() || parts.back() == "." || parts.back() == "..") {
        return statusFromErrno(EINVAL, "Cannot remove", path);
    }
    std::string name = parts.back();
    std::string parent = "/";
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i > 0) parent += '/';
        parent += parts[i];
    }
    int err = 0;
    UniqueFd parentFd(openFolderNoSymlinks(parent, options.walk, err));
    if (!parentFd.valid()) return statusFromErrno(err, "Cannot remove", path);

    struct stat st;
    if (::fstatat(parentFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return statusFromErrno(errno, "Cannot remove", path);
    }
    if (S_ISLNK(st.st_mode)) return statusFromErrno(ELOOP, "Cannot remove", path);
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parentFd.get(), name.c_str(), 0) != 0) {
            return statusFromErrno(errno, "Cannot remove", path);
        }
        return Status::success();
    }
    TreeRemover remover(parentFd.get(), options.maxOpenDirectories);
    return remover.run(name, path, st);
}

}  // namespace sorvane
