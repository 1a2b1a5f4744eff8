#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace sorvane::test {

// Sets or clears one inode attribute (FS_IMMUTABLE_FL as chattr +i, FS_APPEND_FL as chattr +a) of a
// file or folder. Returns the errno of the failure, 0 on success; file systems without such
// attributes (tmpfs) answer EOPNOTSUPP or ENOTTY, and the caller skips.
inline int setInodeFlag(const std::string& path, int flag, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    int flags = 0;
    int err = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        err = errno;
    } else {
        flags = on ? (flags | flag) : (flags & ~flag);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) err = errno;
    }
    ::close(fd);
    return err;
}

inline int setImmutable(const std::string& path, bool on) {
    return setInodeFlag(path, FS_IMMUTABLE_FL, on);
}

// Sets an inode attribute and clears it again when it goes out of scope, so a failing test never
// leaves a fixture that its temporary folder cannot remove.
class InodeFlagGuard {
public:
    InodeFlagGuard(std::string path, int flag) : path_(std::move(path)), flag_(flag) {
        error_ = setInodeFlag(path_, flag_, true);
    }
    ~InodeFlagGuard() {
        if (error_ == 0) setInodeFlag(path_, flag_, false);
    }
    InodeFlagGuard(const InodeFlagGuard&) = delete;
    InodeFlagGuard& operator=(const InodeFlagGuard&) = delete;
    int error() const { return error_; }

private:
    std::string path_;
    int flag_;
    int error_ = 0;
};

// The immutable attribute (chattr +i) for the lifetime of the guard.
class ImmutableGuard : public InodeFlagGuard {
public:
    explicit ImmutableGuard(std::string path) : InodeFlagGuard(std::move(path), FS_IMMUTABLE_FL) {}
};

// Runs `body` in a child process with the rights of "nobody" (uid and gid 65534, no supplementary
// groups) and returns the int the body returned, or -1 when the child could not drop its rights or
// did not exit normally.
inline int runAsNobody(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0) {
            ::_exit(255);
        }
        ::_exit(body() & 0xff);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

}  // namespace sorvane::test
