#include "platform/Subprocess.h"
#include "platform/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <thread>

extern char** environ;

namespace sorvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;

// Owns one descriptor; closes it once.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// A tool that exits while we still write to it must not end this process: we never write to a
// tool's stdin today, but the disposition is process-wide and the runner is the one place that
// talks to pipes of other programs.
void ignoreBrokenPipeSignalOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGPIPE, &action, nullptr);
    });
}

// Through syscall(): the C library's own declarations are not usable from C++ on every release.
int openPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u)); }
int sendSignalThroughPidfd(int pidfd, int sig) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0u));
}

bool containsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

// "NAME=value" entries: the inherited environment (when asked for) with the options' variables
// set on top, each replacing an inherited one of the same name.
std::vector<std::string> buildEnvironment(const SubprocessOptions& options) {
    std::vector<std::string> entries;
    if (options.inheritEnvironment) {
        for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
            entries.emplace_back(*entry);
        }
    }
    for (const auto& [name, value] : options.environment) {
        if (name.empty() || name.find('=') != std::string::npos || containsNul(name) ||
            containsNul(value)) {
            continue;
        }
        const std::string prefix = name + "=";
        std::erase_if(entries, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
        entries.push_back(prefix + value);
    }
    return entries;
}

std::vector<char*> pointersOf(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Collects one pipe up to a limit; bytes beyond it are read and dropped.
struct StreamCollector {
    explicit StreamCollector(int readEnd) : fd(readEnd) {}
    Descriptor fd;
    std::string data;
    bool overflowed = false;

    // Reads what is available. Returns false once the stream has ended (or failed).
    bool readAvailable(std::optional<size_t> limit) {
        std::array<char, 65536> buffer;
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
            if (n > 0) {
                size_t count = static_cast<size_t>(n);
                size_t room = limit ? (*limit > data.size() ? *limit - data.size() : 0) : count;
                data.append(buffer.data(), std::min(room, count));
                if (room < count) overflowed = true;
                if (count < buffer.size()) return true;
                continue;
            }
            if (n == 0) return false;
            if (errno == EINTR) continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }
};

}  // namespace

SubprocessResult runSubprocess(const std::string& executable,
                               const std::vector<std::string>& arguments,
                               const SubprocessOptions& options) {
    using Outcome = SubprocessResult::Outcome;
    SubprocessResult result;
    auto failToStart = [&](int error) {
        result.outcome = Outcome::failedToStart;
        result.launchError = error;
        return result;
    };

    if (options.stop.stop_requested()) {
        result.outcome = Outcome::cancelled;
        return result;
    }
    // A NUL would silently cut an argument short; refuse instead of running something else.
    if (executable.empty() || containsNul(executable) ||
        std::any_of(arguments.begin(), arguments.end(), containsNul)) {
        return failToStart(EINVAL);
    }
    ignoreBrokenPipeSignalOnce();

    // Close-on-exec from birth, so a run started concurrently on another thread never inherits
    // these ends (which would keep our pipes open until that other tool exits).
    int outEnds[2];
    int errEnds[2];
    if (::pipe2(outEnds, O_CLOEXEC) != 0) return failToStart(errno);
    StreamCollector out(outEnds[0]);
    Descriptor outWrite(outEnds[1]);
    if (::pipe2(errEnds, O_CLOEXEC) != 0) return failToStart(errno);
    StreamCollector err(errEnds[0]);
    Descriptor errWrite(errEnds[1]);
    ::fcntl(out.fd.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(err.fd.get(), F_SETFL, O_NONBLOCK);

    Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.valid()) return failToStart(errno);

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, outWrite.get(), 1);
    posix_spawn_file_actions_adddup2(&setup.actions, errWrite.get(), 2);
    // Descriptors of other libraries that lack close-on-exec stay with us.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    // Ignored signals survive exec; the tool starts with default dispositions and no mask.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> argvTexts;
    argvTexts.reserve(arguments.size() + 1);
    argvTexts.push_back(executable);
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envTexts = buildEnvironment(options);
    std::vector<char*> argv = pointersOf(argvTexts);
    std::vector<char*> envp = pointersOf(envTexts);

    // Wakes the poll loop from whichever thread requests the stop, also during the spawn.
    std::stop_callback wakeOnStop(options.stop, [fd = wake.get()] {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t ignored = ::write(fd, &one, sizeof one);
    });

    // A stop that arrived while this run was being prepared still means "never started".
    if (options.stop.stop_requested()) {
        result.outcome = Outcome::cancelled;
        return result;
    }

    pid_t pid = -1;
    int spawnError = ::posix_spawn(&pid, executable.c_str(), &setup.actions, &setup.attributes,
                                   argv.data(), envp.data());
    // Our copies of the write ends go now: the streams end once the tool and everything it
    // started have closed theirs.
    outWrite.reset();
    errWrite.reset();
    if (spawnError != 0) return failToStart(spawnError);

    const TimePoint launched = SteadyClock::now();
    // The pid stays ours until this thread reaps it; the pidfd makes its exit pollable. Without
    // pidfd support the loop checks for the exit on a short tick instead.
    Descriptor pidfd(openPidfd(pid));
    auto sendSignal = [&](int sig) {
        if (pidfd.valid()) {
            sendSignalThroughPidfd(pidfd.get(), sig);
        } else {
            ::kill(pid, sig);
        }
    };

    bool running = true;  // not yet reaped
    int waitStatus = 0;
    bool statusLost = false;
    auto reapIfExited = [&] {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == pid) {
            running = false;
            waitStatus = status;
        } else if (r < 0 && errno == ECHILD) {
            // Reaped behind our back (SIGCHLD ignored): the status is lost, never read as success.
            running = false;
            statusLost = true;
        }
    };

    std::optional<TimePoint> deadline;
    if (options.timeout) deadline = launched + *options.timeout;
    bool outOpen = true;
    bool errOpen = true;
    bool timedOut = false;
    bool cancelled = false;
    bool overflowed = false;
    bool forced = false;
    bool stopping = false;
    std::optional<TimePoint> killAt;
    std::optional<TimePoint> forceAt;

    // A running tool is asked to terminate, killed if it stays, and the run is abandoned after
    // forceFinishAfter even if a descendant keeps a pipe open. A tool that has already exited
    // leaves nothing to stop: the run finishes at once and drops what is still in the pipes.
    auto beginStop = [&](TimePoint now) {
        if (!running) {
            forced = true;
            return;
        }
        if (stopping) return;
        stopping = true;
        sendSignal(SIGTERM);
        killAt = now + options.killAfter;
        forceAt = now + options.forceFinishAfter;
    };

    while (!forced && (running || outOpen || errOpen)) {
        TimePoint now = SteadyClock::now();
        if (deadline && !timedOut && now >= *deadline) {
            timedOut = true;
            beginStop(now);
            continue;
        }
        if (killAt && now >= *killAt) {
            killAt.reset();
            if (running) sendSignal(SIGKILL);
        }
        if (forceAt && now >= *forceAt) {
            forced = true;
            break;
        }

        std::optional<TimePoint> next;
        auto consider = [&](std::optional<TimePoint> t) {
            if (t && (!next || *t < *next)) next = t;
        };
        if (!timedOut) consider(deadline);
        consider(killAt);
        consider(forceAt);
        if (running && !pidfd.valid()) consider(now + std::chrono::milliseconds(20));
        int waitMs = -1;
        if (next) {
            auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
            waitMs = static_cast<int>(std::clamp<int64_t>(remaining, 0, 60'000));
        }

        std::array<pollfd, 4> fds{};
        nfds_t count = 0;
        int outIndex = -1, errIndex = -1, pidIndex = -1, wakeIndex = -1;
        if (outOpen) {
            outIndex = static_cast<int>(count);
            fds[count++] = {out.fd.get(), POLLIN, 0};
        }
        if (errOpen) {
            errIndex = static_cast<int>(count);
            fds[count++] = {err.fd.get(), POLLIN, 0};
        }
        if (running && pidfd.valid()) {
            pidIndex = static_cast<int>(count);
            fds[count++] = {pidfd.get(), POLLIN, 0};
        }
        if (!cancelled) {
            wakeIndex = static_cast<int>(count);
            fds[count++] = {wake.get(), POLLIN, 0};
        }
        int ready = ::poll(fds.data(), count, waitMs);
        if (ready < 0) {
            if (errno == EINTR) continue;
            // Nothing sensible is left to wait on; stop the tool rather than spin.
            forced = true;
            break;
        }
        now = SteadyClock::now();

        if (wakeIndex >= 0 && fds[wakeIndex].revents != 0) {
            uint64_t value;
            [[maybe_unused]] ssize_t ignored = ::read(wake.get(), &value, sizeof value);
            cancelled = true;
            beginStop(now);
        }
        if (pidIndex >= 0 && fds[pidIndex].revents != 0) reapIfExited();
        if (running && !pidfd.valid()) reapIfExited();
        for (auto [index, stream, open] :
             {std::tuple{outIndex, &out, &outOpen}, std::tuple{errIndex, &err, &errOpen}}) {
            if (index < 0 || fds[index].revents == 0) continue;
            if (!stream->readAvailable(options.outputLimit)) *open = false;
            if (stream->overflowed && !overflowed) {
                overflowed = true;
                beginStop(now);
            }
        }
    }

    if (running) {
        // Abandoned while still alive (it ignored even SIGKILL so far, e.g. stuck in the kernel):
        // make sure it dies and is reaped off this thread, so the caller is not held.
        reapIfExited();
        if (running) {
            sendSignal(SIGKILL);
            std::thread([pid] {
                while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }

    result.standardOutput = std::move(out.data);
    result.standardError = std::move(err.data);
    if (!running && !statusLost) {
        if (WIFEXITED(waitStatus)) {
            result.exitStatus = WEXITSTATUS(waitStatus);
        } else if (WIFSIGNALED(waitStatus)) {
            result.signal = WTERMSIG(waitStatus);
        }
    }
    if (timedOut) {
        result.outcome = Outcome::timedOut;
    } else if (cancelled) {
        result.outcome = Outcome::cancelled;
    } else if (overflowed) {
        result.outcome = Outcome::outputLimitExceeded;
    } else if (result.signal != 0) {
        result.outcome = Outcome::signaled;
    } else {
        result.outcome = Outcome::exited;
    }
    return result;
}

}  // namespace sorvane

namespace sorvane {

int ProcessResult::terminationStatus() const {
    if (outcome == Outcome::exited) return exitStatus;
    if (outcome == Outcome::signaled) return 128 + signal;
    return -1;
}

ProcessResult PosixProcessRunner::run(const ProcessRequest& request) {
    SubprocessOptions options;
    options.timeout = request.timeout;
    options.outputLimit = request.outputLimit;
    options.environment = request.environment;
    options.inheritEnvironment = request.inheritEnvironment;
    options.stop = request.stop;
    options.killAfter = request.killAfter;
    options.forceFinishAfter = request.finishAfter;
    SubprocessResult raw = runSubprocess(request.executable, request.arguments, options);
    ProcessResult result;
    result.outcome = static_cast<ProcessResult::Outcome>(raw.outcome);
    result.exitStatus = raw.exitStatus;
    result.signal = raw.signal;
    result.launchError = raw.launchError;
    result.standardOutput = std::move(raw.standardOutput);
    result.standardError = std::move(raw.standardError);
    return result;
}

}  // namespace sorvane
