#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

namespace sorvane::test {

struct ChildOutcome {
    enum class Kind { passed, failed, skipped };
    Kind kind = Kind::failed;
    std::string message;  // why it failed or was skipped
};

// Runs `body` in a forked child that has a mount namespace of its own with a fresh tmpfs mounted
// on `mountPoint` (an empty folder inside the test's temporary folder), so the body sees a
// second file system. Nothing outside the child ever sees the mount; it vanishes with the child.
// The body returns "" on success or what went wrong. Skipped where mount namespaces or tmpfs
// mounts are not permitted.
inline ChildOutcome runWithPrivateTmpfs(const std::string& mountPoint,
                                        const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {ChildOutcome::Kind::failed, "pipe failed"};
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {ChildOutcome::Kind::failed, "fork failed"};
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        auto finish = [&](const std::string& message) {
            size_t done = 0;
            while (done < message.size()) {
                ssize_t n = ::write(pipeFds[1], message.data() + done, message.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            ::_exit(0);
        };
        if (::unshare(CLONE_NEWNS) != 0)
            finish(std::string("SKIP:mount namespaces are not permitted here (unshare: ") +
                   std::strerror(errno) + ")");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            finish(std::string("SKIP:cannot make mounts private: ") + std::strerror(errno));
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "mode=0755,size=16m") != 0)
            finish(std::string("SKIP:cannot mount a tmpfs: ") + std::strerror(errno));
        std::string failure;
        try {
            failure = body();
        } catch (const std::exception& e) {
            failure = std::string("exception: ") + e.what();
        }
        finish(failure.empty() ? "OK" : "FAIL:" + failure);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (;;) {
        ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        report.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (report == "OK") return {ChildOutcome::Kind::passed, {}};
    if (report.rfind("SKIP:", 0) == 0) return {ChildOutcome::Kind::skipped, report.substr(5)};
    if (report.rfind("FAIL:", 0) == 0) return {ChildOutcome::Kind::failed, report.substr(5)};
    return {ChildOutcome::Kind::failed, "the child ended without a report"};
}

}  // namespace sorvane::test
