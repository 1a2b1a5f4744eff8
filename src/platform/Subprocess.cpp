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
#include <system_error>
#include <thread>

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

using Variables = std::vector<std::pair<std::string, std::string>>;

// "NAME=value" entries: the inherited variables (when asked for) with the request's variables
// set on top, each replacing an inherited one of the same name.
std::vector<std::string> buildEnvironment(const Variables& inherited, bool inheritEnvironment,
                                          const Variables& variables) {
    std::vector<std::string> entries;
    if (inheritEnvironment) {
        for (const auto& [name, value] : inherited) entries.push_back(name + "=" + value);
    }
    for (const auto& [name, value] : variables) {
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

// The argument vector of a program: its path, then its arguments.
std::vector<std::string> argumentTexts(const std::string& executable,
                                       const std::vector<std::string>& arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(executable);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    return texts;
}

std::vector<char*> pointersOf(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// How a program is spawned: standard input /dev/null, then what the caller adds for the other
// streams, then done() with the caller's flags.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // No descriptor of ours beyond the three streams: those of other libraries that lack
    // close-on-exec stay with us. Ignored signals survive exec, so the program starts with
    // default dispositions and no mask. `flags` adds the program's group or session.
    void done(short flags) {
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, static_cast<short>(POSIX_SPAWN_SETSIGDEF |
                                                                 POSIX_SPAWN_SETSIGMASK | flags));
    }
};

// One output pipe of the tool: up to a limit of its bytes are kept, the rest is read and dropped.
struct Stream {
    Descriptor fd;
    std::string data;
    bool open = false;
    bool overflowed = false;

    // Reads what is available now; closes the stream at its end or on a read error.
    void readAvailable(std::optional<size_t> limit) {
        std::array<char, 65536> buffer;
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
            if (n > 0) {
                size_t count = static_cast<size_t>(n);
                size_t room = limit ? (*limit > data.size() ? *limit - data.size() : 0) : count;
                data.append(buffer.data(), std::min(room, count));
                if (room < count) overflowed = true;
                if (count < buffer.size()) return;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            close();
            return;
        }
    }
    void close() {
        fd.reset();
        open = false;
    }
};

// Wakes the poll loop from whichever thread requests the stop.
struct WakeOnStop {
    int fd;
    void operator()() const {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t ignored = ::write(fd, &one, sizeof one);
    }
};

// One run of one tool. The constructor starts it (or notes why it did not start), pollOnce()
// waits for the next event or deadline and acts on it, finish() reaps the tool and hands back the
// result. The tool leads a process group of its own, and every signal of a stop goes to that
// group, so what the tool started stops with it. The tool is reaped only in finish(): until then
// its pid, and with it the group's id, cannot be reused by another process.
class Subprocess {
public:
    Subprocess(const ProcessRequest& request, const Variables& inherited);
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool done() const { return !started_ || forced_ || (exited_ && !out_.open && !err_.open); }
    void pollOnce();
    ProcessResult finish();

private:
    void spawn();
    void beginStop(TimePoint now);
    // Reads what the stream holds now; an overflow that stops the run begins the stop.
    void readStream(Stream& stream, TimePoint now);
    void signalTool(int sig);
    void observeExit();
    std::optional<TimePoint> nextDeadline(TimePoint now) const;

    const ProcessRequest& request_;
    const Variables& inherited_;
    ProcessResult result_;
    bool started_ = false;

    Stream out_;
    Stream err_;
    Descriptor wake_;
    std::optional<std::stop_callback<WakeOnStop>> wakeOnStop_;

    pid_t pid_ = -1;
    Descriptor pidfd_;
    bool exited_ = false;  // the exit was observed (the tool is a zombie until finish())
    bool statusLost_ = false;
    int waitCode_ = 0;  // CLD_EXITED, CLD_KILLED or CLD_DUMPED
    int waitStatus_ = 0;

    std::optional<TimePoint> deadline_;
    std::optional<TimePoint> killAt_;
    std::optional<TimePoint> forceAt_;
    std::optional<TimePoint> graceEndsAt_;
    bool stopping_ = false;
    bool timedOut_ = false;
    bool cancelled_ = false;
    bool overflowStop_ = false;
    bool forced_ = false;
};

Subprocess::Subprocess(const ProcessRequest& request, const Variables& inherited)
    : request_(request), inherited_(inherited) {
    if (request.stop.stop_requested()) {
        result_.outcome = ProcessResult::Outcome::cancelled;
        return;
    }
    // A NUL would silently cut an argument short; refuse instead of running something else.
    if (request.executable.empty() || containsNul(request.executable) ||
        std::any_of(request.arguments.begin(), request.arguments.end(), containsNul)) {
        result_.launchError = EINVAL;
        return;
    }
    spawn();
}

void Subprocess::spawn() {
    auto failToStart = [&](int error) { result_.launchError = error; };
    ignoreBrokenPipeSignalOnce();

    // Close-on-exec from birth, so a run started concurrently on another thread never inherits
    // these ends (which would keep our pipes open until that other tool exits).
    int outEnds[2];
    int errEnds[2];
    if (::pipe2(outEnds, O_CLOEXEC) != 0) return failToStart(errno);
    out_.fd.reset(outEnds[0]);
    Descriptor outWrite(outEnds[1]);
    if (::pipe2(errEnds, O_CLOEXEC) != 0) return failToStart(errno);
    err_.fd.reset(errEnds[0]);
    Descriptor errWrite(errEnds[1]);
    ::fcntl(out_.fd.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(err_.fd.get(), F_SETFL, O_NONBLOCK);

    wake_.reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake_.valid()) return failToStart(errno);

    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, outWrite.get(), 1);
    posix_spawn_file_actions_adddup2(&setup.actions, errWrite.get(), 2);
    // A new process group whose id is the tool's pid.
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    setup.done(POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> argvTexts = argumentTexts(request_.executable, request_.arguments);
    std::vector<std::string> envTexts =
        buildEnvironment(inherited_, request_.inheritEnvironment, request_.environment);
    std::vector<char*> argv = pointersOf(argvTexts);
    std::vector<char*> envp = pointersOf(envTexts);

    wakeOnStop_.emplace(request_.stop, WakeOnStop{wake_.get()});
    // A stop that arrived while this run was being prepared still means "never started".
    if (request_.stop.stop_requested()) {
        result_.outcome = ProcessResult::Outcome::cancelled;
        return;
    }

    int spawnError = ::posix_spawn(&pid_, request_.executable.c_str(), &setup.actions,
                                   &setup.attributes, argv.data(), envp.data());
    // Our copies of the write ends go now: the streams end once the tool and everything it
    // started have closed theirs.
    outWrite.reset();
    errWrite.reset();
    if (spawnError != 0) return failToStart(spawnError);

    started_ = true;
    out_.open = true;
    err_.open = true;
    // The pidfd makes the exit pollable; without pidfd support the loop looks on a short tick.
    pidfd_.reset(openPidfd(pid_));
    if (request_.timeout) deadline_ = SteadyClock::now() + *request_.timeout;
}

// The group first (it holds the tool and what it started), then the tool itself in case it left
// the group. Both are safe while the tool is unreaped: its pid names nothing else.
void Subprocess::signalTool(int sig) {
    ::kill(-pid_, sig);
    if (exited_) return;
    if (pidfd_.valid()) {
        sendSignalThroughPidfd(pidfd_.get(), sig);
    } else {
        ::kill(pid_, sig);
    }
}

// Looks whether the tool has exited, without reaping it.
void Subprocess::observeExit() {
    siginfo_t info{};
    int r;
    do {
        r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (r < 0 && errno == EINTR);
    if (r == 0 && info.si_pid == pid_) {
        exited_ = true;
        waitCode_ = info.si_code;
        waitStatus_ = info.si_status;
    } else if (r < 0 && errno == ECHILD) {
        // Reaped behind our back (SIGCHLD ignored): the status is lost, never read as success.
        exited_ = true;
        statusLost_ = true;
    }
    if (exited_ && request_.pipeGraceAfterExit)
        graceEndsAt_ = SteadyClock::now() + *request_.pipeGraceAfterExit;
}

// The tool (and its group) is asked to terminate, killed if it stays, and the run is abandoned
// after finishAfter even if something outside the group keeps a pipe open.
void Subprocess::beginStop(TimePoint now) {
    if (stopping_) return;
    stopping_ = true;
    signalTool(SIGTERM);
    killAt_ = now + request_.killAfter;
    forceAt_ = now + request_.finishAfter;
}

std::optional<TimePoint> Subprocess::nextDeadline(TimePoint now) const {
    std::optional<TimePoint> next;
    auto consider = [&](std::optional<TimePoint> t) {
        if (t && (!next || *t < *next)) next = t;
    };
    if (!timedOut_) consider(deadline_);
    consider(killAt_);
    consider(forceAt_);
    consider(graceEndsAt_);
    if (!exited_ && !pidfd_.valid()) consider(now + std::chrono::milliseconds(20));
    return next;
}

void Subprocess::pollOnce() {
    TimePoint now = SteadyClock::now();
    if (deadline_ && !timedOut_ && now >= *deadline_) {
        timedOut_ = true;
        beginStop(now);
        return;
    }
    if (killAt_ && now >= *killAt_) {
        killAt_.reset();
        signalTool(SIGKILL);
        return;
    }
    if (forceAt_ && now >= *forceAt_) {
        forced_ = true;
        return;
    }
    if (graceEndsAt_ && now >= *graceEndsAt_) {
        // The tool is done: what it wrote before it ended is taken (this thread may have been
        // held past the grace before reading it), whatever still holds its pipes is not waited
        // for.
        for (Stream* stream : {&out_, &err_}) {
            if (stream->open) readStream(*stream, now);
        }
        out_.close();
        err_.close();
        return;
    }

    int waitMs = -1;
    if (auto next = nextDeadline(now)) {
        auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
        waitMs = static_cast<int>(std::clamp<int64_t>(remaining, 0, 60'000));
    }
    std::array<pollfd, 4> fds{};
    nfds_t count = 0;
    auto add = [&](bool wanted, int fd) {
        if (!wanted) return -1;
        fds[count] = {fd, POLLIN, 0};
        return static_cast<int>(count++);
    };
    const int outIndex = add(out_.open, out_.fd.get());
    const int errIndex = add(err_.open, err_.fd.get());
    const int pidIndex = add(!exited_ && pidfd_.valid(), pidfd_.get());
    const int wakeIndex = add(!cancelled_, wake_.get());
    if (::poll(fds.data(), count, waitMs) < 0) {
        if (errno == EINTR) return;
        // Nothing sensible is left to wait on; stop the tool rather than spin.
        forced_ = true;
        return;
    }
    now = SteadyClock::now();

    if (wakeIndex >= 0 && fds[wakeIndex].revents != 0) {
        uint64_t value;
        [[maybe_unused]] ssize_t ignored = ::read(wake_.get(), &value, sizeof value);
        cancelled_ = true;
        beginStop(now);
    }
    if (!exited_ && (pidIndex < 0 || fds[pidIndex].revents != 0)) observeExit();
    for (auto [index, stream] : {std::pair{outIndex, &out_}, std::pair{errIndex, &err_}}) {
        if (index >= 0 && fds[index].revents != 0) readStream(*stream, now);
    }
}

void Subprocess::readStream(Stream& stream, TimePoint now) {
    stream.readAvailable(request_.outputLimit);
    const bool keepDraining = request_.overflow == ProcessRequest::Overflow::keepDraining;
    if (stream.overflowed && !keepDraining && !overflowStop_) {
        overflowStop_ = true;
        beginStop(now);
    }
}

ProcessResult Subprocess::finish() {
    using Outcome = ProcessResult::Outcome;
    if (!started_) {
        if (result_.outcome != Outcome::cancelled) result_.outcome = Outcome::failedToStart;
        return std::move(result_);
    }
    if (!exited_) observeExit();
    if (!exited_) {
        // Abandoned while still alive (it ignored even SIGKILL so far, e.g. stuck in the kernel):
        // make sure it dies and is reaped off this thread, so the caller is not held.
        signalTool(SIGKILL);
        std::thread([pid = pid_] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } else if (!statusLost_) {
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (waitCode_ == CLD_EXITED) {
            result_.exitStatus = waitStatus_;
        } else if (waitCode_ == CLD_KILLED || waitCode_ == CLD_DUMPED) {
            result_.signal = waitStatus_;
        }
    }

    const bool keepDraining = request_.overflow == ProcessRequest::Overflow::keepDraining;
    result_.standardOutputTruncated = keepDraining && out_.overflowed;
    result_.standardErrorTruncated = keepDraining && err_.overflowed;
    result_.standardOutput = std::move(out_.data);
    result_.standardError = std::move(err_.data);
    if (timedOut_) {
        result_.outcome = Outcome::timedOut;
    } else if (cancelled_) {
        result_.outcome = Outcome::cancelled;
    } else if (overflowStop_) {
        result_.outcome = Outcome::outputLimitExceeded;
    } else if (result_.signal != 0) {
        result_.outcome = Outcome::signaled;
    } else {
        result_.outcome = Outcome::exited;
    }
    return std::move(result_);
}

}  // namespace

int ProcessResult::terminationStatus() const {
    if (outcome == Outcome::exited) return exitStatus;
    if (outcome == Outcome::signaled) return 128 + signal;
    return -1;
}

std::vector<std::pair<std::string, std::string>> environmentVariables(const char* const* entries) {
    Variables variables;
    for (; entries != nullptr && *entries != nullptr; ++entries) {
        const std::string_view text(*entries);
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        variables.emplace_back(std::string(text.substr(0, equals)),
                               std::string(text.substr(equals + 1)));
    }
    return variables;
}

ProcessResult PosixProcessRunner::run(const ProcessRequest& request) {
    Subprocess run(request, inheritedEnvironment_);
    while (!run.done()) run.pollOnce();
    return run.finish();
}

int PosixProcessRunner::launchDetached(const DetachedLaunch& launch) {
    if (launch.executable.empty() || containsNul(launch.executable) ||
        std::any_of(launch.arguments.begin(), launch.arguments.end(), containsNul)) {
        return EINVAL;
    }
    std::vector<std::string> argvTexts = argumentTexts(launch.executable, launch.arguments);
    std::vector<std::string> envTexts =
        buildEnvironment(inheritedEnvironment_, launch.inheritEnvironment, launch.environment);
    const std::vector<char*> argv = pointersOf(argvTexts);
    const std::vector<char*> envp = pointersOf(envTexts);

    SpawnSetup setup;
    if (launch.discardOutput) {
        posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&setup.actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // A session of its own: the terminal or the session this process belongs to ending does not
    // end the program, nor do signals sent to this process's group.
    setup.done(POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    if (int error = ::posix_spawn(&pid, launch.executable.c_str(), &setup.actions,
                                  &setup.attributes, argv.data(), envp.data())) {
        return error;
    }
    // The program stays this process's child until it ends: a thread waits for that and reaps
    // it, so no zombie is left, however long it runs. Should no thread start, the program is
    // reaped by whoever inherits it when this process ends.
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
    }
    return 0;
}

}  // namespace sorvane
