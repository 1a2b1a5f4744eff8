/*
 * Runs the real sorvane executable inside a throwaway root and collects what it printed.
 * runInMacLikeRoot forks; the child builds the root, checks that "/" is the overlay, and sets
 * gInsideOverlay before any RootFixture method may write. The child then lays the bare tree and
 * the caller's fixtures, wires the standard streams and the log descriptor, and execs. The child
 * reports setup trouble only through the report pipe as a "SKIP:" or "FAIL:" message. The parent
 * drains four pipes under a time limit and turns the report text and wait status into an Outcome.
 */
#include "e2e/MacLikeRoot.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace sorvane::e2e {
namespace {

// Compared with the f_type that statfs gives for the new "/" after chroot; any other type stops
// the child before a fixture is written.
constexpr long kOverlayMagic = 0x794c7630;
// Where the executable is bound inside the root (its build folder may not be part of "/").
constexpr const char* kExecutableInRoot = "/usr/lib/sorvane-e2e/sorvane";
// The exec'd program sees the log pipe at this descriptor, and SORVANE_LOG_FILE names it as
// /dev/fd/3.
constexpr int kLogFd = 3;
// One limit for the whole read loop, not per read; once it passes the child is killed.
constexpr auto kRunLimit = std::chrono::seconds(120);

// Set in the child once "/" is known to be the overlay; fixture writes refuse to run before.
bool gInsideOverlay = false;

std::string describe(int err) { return std::strerror(err); }

void requireOverlay(const std::string& path) {
    if (!gInsideOverlay) throw std::runtime_error("refusing to write outside the overlay: " + path);
}

// The default errno is read at the call, before the message strings are built, so it still holds
// the failing call's error.
void fail(const std::string& what, const std::string& path, int err = errno) {
    throw std::runtime_error(what + " " + path + ": " + describe(err));
}

// Retries on EINTR and stops without error on a failed or zero-byte write; it is used only just
// before _exit.
void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data.remove_prefix(static_cast<size_t>(n));
    }
}

// Ends the child before exec with a tagged message for the parent.
[[noreturn]] void finishChild(int reportFd, std::string_view tag, const std::string& message) {
    // Both tags are five characters, which is what the parent's substr(5) strips. The exit code is
    // not what the parent uses to classify the run.
    writeAll(reportFd, std::string(tag) + message);
    ::_exit(tag == "SKIP:" ? 3 : 4);
}

// The tools and folders the scanners look at. The machine may have real ones at these paths (a
// real docker in /usr/local/bin); inside the overlay they are hidden so every test starts from a
// Mac without them and adds fakes where it wants them.
void layBareMac(RootFixture& root) {
    // Each removal tolerates a missing path, so a machine without these tools lays the same tree.
    for (const char* tool :
         {"/opt/homebrew/bin/brew", "/opt/homebrew/bin/docker", "/opt/homebrew/bin/npm",
          "/opt/homebrew/bin/yarn", "/opt/homebrew/bin/pnpm", "/usr/local/bin/brew",
          "/usr/local/bin/docker", "/usr/local/bin/npm", "/usr/local/bin/yarn",
          "/usr/local/bin/pnpm", "/usr/bin/xcrun", "/usr/bin/xcode-select", "/usr/bin/tmutil",
          "/usr/sbin/diskutil"})
        root.remove(tool);
    for (const char* folder : {"/Applications", "/Library/Caches", "/Library/Logs",
                               "/private/var/log", "/private/var/tmp", "/Users/Shared"})
        root.dir(folder);
    root.dir(kHome);
}

// Binds the file open at `fd` at `target` inside the new root (made for it).
[[noreturn]] void bindFailed(int reportFd, const std::string& what) {
    finishChild(reportFd, "FAIL:", "cannot bind " + what + ": " + describe(errno));
}
// A file bind mount needs an existing file as its target, so an empty one is created first.
// "/proc/self/fd/N" as the source binds whatever file the O_PATH descriptor holds, even though its
// original path is now covered by the tmpfs.
void bindFile(int reportFd, int fd, const std::string& target, const std::string& what) {
    Status made = makeDirectories(deletingLastPathComponent(target), 0755);
    int created = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    if (!made.ok() || created < 0) bindFailed(reportFd, what + " (no mount point)");
    ::close(created);
    std::string source = "/proc/self/fd/" + std::to_string(fd);
    if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        bindFailed(reportFd, what);
}

// Runs in the forked child: builds the root and execs sorvane; returns only by _exit.
[[noreturn]] void childMain(const Populate& populate, const Invocation& invocation, int reportFd,
                            int outFd, int errFd, int logFd) {
    if (::unshare(CLONE_NEWNS) != 0)
        finishChild(reportFd, "SKIP:",
                    "mount namespaces are not permitted here (unshare: " + describe(errno) + ")");
    // Makes every mount recursively private, so the tmpfs, overlay and binds below do not
    // propagate back into the parent's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        finishChild(reportFd, "SKIP:", "cannot make mounts private: " + describe(errno));
    // Held open before /tmp is covered (the build folder may lie there), and opened inside the new
    // namespace because a bind mount's source must belong to it.
    int executableFd = ::open(SORVANE_EXECUTABLE, O_PATH | O_CLOEXEC);
    if (executableFd < 0)
        finishChild(reportFd, "FAIL:", "cannot open " SORVANE_EXECUTABLE ": " + describe(errno));
    int windowFd = ::open(SORVANE_WINDOW_MODULE, O_PATH | O_CLOEXEC);
    if (windowFd < 0)
        finishChild(reportFd, "FAIL:", "cannot open " SORVANE_WINDOW_MODULE ": " + describe(errno));
    // The upper and work folders must not lie inside the lower layer: a tmpfs holds them. It is
    // mounted over /tmp of this namespace only.
    const std::string tmpfsOptions = "mode=0700,size=" + std::to_string(kRootVolumeBytes);
    // The tmpfs size is 1ull << 30, that is 1073741824 bytes. That limit also caps everything
    // written in the overlay.
    if (::mount("tmpfs", "/tmp", "tmpfs", 0, tmpfsOptions.c_str()) != 0)
        finishChild(reportFd, "SKIP:", "cannot mount a tmpfs: " + describe(errno));
    for (const char* folder : {"/tmp/upper", "/tmp/work", "/tmp/root"})
        if (::mkdir(folder, 0755) != 0)
            finishChild(reportFd, "FAIL:", "mkdir " + std::string(folder));
    // The real "/" is the lower layer. Writes under /tmp/root go to /tmp/upper, which lives on the
    // tmpfs and ends with the namespace.
    if (::mount("overlay", "/tmp/root", "overlay", 0,
                "lowerdir=/,upperdir=/tmp/upper,workdir=/tmp/work") != 0)
        finishChild(reportFd, "SKIP:", "cannot mount an overlay of /: " + describe(errno));
    // Recursive binds so mounts nested under /proc, /dev and /sys also appear in the new root.
    for (const char* special : {"/proc", "/dev", "/sys"}) {
        std::string target = std::string("/tmp/root") + special;
        if (::mount(special, target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            finishChild(reportFd,
                        "FAIL:", "cannot bind " + std::string(special) + ": " + describe(errno));
    }
    // A separate tmpfs, so the program's /tmp starts empty, neither showing the host's /tmp nor
    // writing into the upper layer. Mode 1777 lets any user write there while only owners delete.
    if (::mount("tmpfs", "/tmp/root/tmp", "tmpfs", 0, "mode=1777") != 0)
        finishChild(reportFd, "FAIL:", "cannot mount an empty /tmp: " + describe(errno));
    bindFile(reportFd, executableFd, std::string("/tmp/root") + kExecutableInRoot,
             "the executable");
    // Outside its build tree the executable loads the window from the installed module folder.
    bindFile(reportFd, windowFd, "/tmp/root" SORVANE_WINDOW_MODULE_INSTALLED, "the window module");
    // The chdir after chroot keeps the working directory from staying outside the new root.
    if (::chroot("/tmp/root") != 0 || ::chdir("/") != 0)
        finishChild(reportFd, "FAIL:", "chroot: " + describe(errno));
    struct statfs rootFs {};
    if (::statfs("/", &rootFs) != 0 || rootFs.f_type != kOverlayMagic)
        finishChild(reportFd, "FAIL:", "the new root is not the overlay; nothing was written");
    gInsideOverlay = true;

    // Fixture exceptions become a "FAIL:" report instead of escaping the forked child.
    try {
        RootFixture root;
        layBareMac(root);
        if (populate) populate(root);
    } catch (const std::exception& e) {
        finishChild(reportFd, "FAIL:", std::string("fixture: ") + e.what());
    }

    int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // With StandardOutput::full the parent's out pipe is left unused, and writes to standard
    // output fail with ENOSPC.
    if (invocation.standardOutput == StandardOutput::full) {
        outFd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (outFd < 0) finishChild(reportFd, "FAIL:", "open /dev/full: " + describe(errno));
    }
    // dup2 gives descriptors 0 to 3 without O_CLOEXEC, so only these survive execve. The report
    // pipe keeps O_CLOEXEC and closes on a successful exec, which the parent reads as an empty
    // report.
    if (devNull < 0 || ::dup2(devNull, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0 ||
        ::dup2(logFd, kLogFd) < 0)
        finishChild(reportFd, "FAIL:", "cannot set up the standard streams: " + describe(errno));
    // kHome exists because layBareMac created it.
    if (::chdir(kHome) != 0) finishChild(reportFd, "FAIL:", "chdir home: " + describe(errno));

    std::vector<std::pair<std::string, std::string>> environment = {
        {"PATH", "/usr/bin:/bin:/usr/sbin:/sbin"},
        {"HOME", kHome},
        {"LANG", "C.UTF-8"},
        {"SORVANE_LOG_FILE", "/dev/fd/" + std::to_string(kLogFd)},
    };
    // A name already present replaces its value, and a new one is appended. For example, {PATH=/x,
    // FOO=1} gives PATH=/x in the first slot and FOO=1 last.
    for (const auto& [name, value] : invocation.environment) {
        bool replaced = false;
        for (auto& entry : environment)
            if (entry.first == name) entry.second = value, replaced = true;
        if (!replaced) environment.emplace_back(name, value);
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : environment) envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    // argv[0] is "sorvane", and the caller's arguments follow in order.
    std::vector<std::string> args = {"sorvane"};
    args.insert(args.end(), invocation.arguments.begin(), invocation.arguments.end());
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execve(kExecutableInRoot, argv.data(), envp.data());
    // Reached only when execve returned, that is, failed.
    finishChild(reportFd, "FAIL:", std::string("execve: ") + describe(errno));
}

}  // namespace

void RootFixture::dir(const std::string& path) {
    requireOverlay(path);
    Status made = makeDirectories(path, 0755);
    if (!made.ok()) throw std::runtime_error(made.message());
}

// O_NOFOLLOW refuses a symlink as the last component. fchmod is needed because open's mode applies
// only on creation and is reduced by the umask.
void RootFixture::file(const std::string& path, std::string_view contents) {
    dir(deletingLastPathComponent(path));
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", path);
    if (::fchmod(fd, 0644) != 0) fail("cannot chmod", path);  // also when it existed
    while (!contents.empty()) {
        ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = errno;
            ::close(fd);
            fail("cannot write", path, err);
        }
        contents.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
}

// For example, size 4096 writes 4096 'x' bytes, so the blocks are really allocated.
void RootFixture::fileOfSize(const std::string& path, size_t size) {
    file(path, std::string(size, 'x'));
}

// Creates the file empty, then truncate extends it to `size` as a hole, so logical size grows
// without allocation.
void RootFixture::sparseFile(const std::string& path, uint64_t size) {
    file(path, "");
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) fail("cannot size", path);
}

void RootFixture::tool(const std::string& path, std::string_view script) {
    file(path, script);
    if (::chmod(path.c_str(), 0755) != 0) fail("cannot chmod", path);
}

// The link's target is stored as given and is not checked to exist. Only the link's parent folder
// is created.
void RootFixture::symlink(const std::string& target, const std::string& path) {
    dir(deletingLastPathComponent(path));
    if (::symlink(target.c_str(), path.c_str()) != 0) fail("cannot link", path);
}

// ENOENT and ENOTDIR are both treated as already absent, the latter when a path component is a
// file.
void RootFixture::remove(const std::string& path) {
    requireOverlay(path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        fail("cannot remove", path);
}

// Access and modification times get the same value. AT_SYMLINK_NOFOLLOW sets the times of a link
// itself, not of its target.
void RootFixture::setModificationTime(const std::string& path, int64_t secondsSince1970) {
    requireOverlay(path);
    struct timespec times[2] = {{secondsSince1970, 0}, {secondsSince1970, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        fail("cannot set the time of", path);
}

Outcome runInMacLikeRoot(const Populate& populate, const Invocation& invocation) {
    Outcome outcome;
    // Creating a mount namespace needs privilege; without root the run is reported as skipped
    // instead of failing in the child.
    if (::geteuid() != 0) {
        outcome.kind = Outcome::Kind::skipped;
        outcome.message = "needs root to create mount namespaces";
        return outcome;
    }
    // report, out, err, log: [0] read end, [1] write end.
    int pipes[4][2];
    // O_CLOEXEC keeps these pipes from leaking into the exec'd program, apart from the ends the
    // child dup2s.
    for (auto& p : pipes)
        if (::pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe2: " + describe(errno));
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork: " + describe(errno));
    if (child == 0) {
        // The child keeps only write ends, and the parent keeps only read ends. That way each read
        // end reaches end-of-file once every copy of its write end is closed.
        for (auto& p : pipes) ::close(p[0]);
        childMain(populate, invocation, pipes[0][1], pipes[1][1], pipes[2][1], pipes[3][1]);
    }
    for (auto& p : pipes) ::close(p[1]);
    // For readerGone (and full) the out read end is closed now, so the program writes into a pipe
    // with no reader.
    if (invocation.standardOutput != StandardOutput::pipe) {
        ::close(pipes[1][0]);
        pipes[1][0] = -1;
    }

    std::string report;
    // Indexed like pipes: 0 report, 1 out, 2 err, 3 log.
    std::string* sinks[4] = {&report, &outcome.out, &outcome.err, &outcome.log};
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    bool timedOut = false;
    // Polls the read ends still open and ends when all four have closed or the deadline passes.
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<int> which;
        for (int i = 0; i < 4; ++i)
            if (pipes[i][0] >= 0) fds.push_back({pipes[i][0], POLLIN, 0}), which.push_back(i);
        if (fds.empty()) break;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        for (size_t k = 0; k < fds.size(); ++k) {
            // POLLHUP and POLLERR are taken too, so the read returns 0 or an error and the end is
            // closed.
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[which[k]]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[k].fd);
                pipes[which[k]][0] = -1;
            }
        }
    }
    for (auto& p : pipes)
        if (p[0] >= 0) ::close(p[0]);
    int status = 0;
    // Reaps the child, retrying when a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Timeout wins over any report. For example, "SKIP:no ns" gives skipped with "no ns", and
    // "FAIL:x" gives setupFailed with "x". Other non-empty text is kept whole, and an empty report
    // means the program ran.
    if (timedOut) {
        outcome.kind = Outcome::Kind::setupFailed;
        outcome.message = "sorvane did not finish within the time limit";
    } else if (report.rfind("SKIP:", 0) == 0) {
        outcome.kind = Outcome::Kind::skipped;
        outcome.message = report.substr(5);
    } else if (!report.empty()) {
        outcome.kind = Outcome::Kind::setupFailed;
        outcome.message = report.rfind("FAIL:", 0) == 0 ? report.substr(5) : report;
    } else {
        outcome.kind = Outcome::Kind::ran;
        if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.terminatingSignal = WTERMSIG(status);
    }
    return outcome;
}

}  // namespace sorvane::e2e
