// The single-instance socket between real processes: the hand-over and its frames, the trust in
// the runtime folder and in the peer on either side, a stale socket left by a crash, messages that
// are not one hand-over, and load: idle connections and a process without a free descriptor. The
// test's own poll() loop delivers the socket's watches, as the window's event loop does.

#include "platform/SingleInstanceSocket.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "core/ScopedEnvironment.h"
#include "platform/HandOverFrame.h"
#include "platform/UniqueFd.h"
#include "support/HangLimit.h"
#include "support/ManualScheduling.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using HandOver = SingleInstanceSocket::HandOver;

// Delivers watches from a poll() loop that the test turns.
class PolledDescriptors final : public DescriptorWatcher {
public:
    std::unique_ptr<WatchHandle> watchReadable(int fd, Task task) override {
        auto entry = std::make_shared<Entry>(Entry{fd, std::move(task)});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    // Runs the task of every watched descriptor that can be read, waiting up to `waitMs` for one.
    void turn(int waitMs) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
        const std::vector<std::shared_ptr<Entry>> watched = entries_;
        std::vector<pollfd> fds;
        for (const auto& entry : watched) fds.push_back({entry->fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), waitMs) <= 0) return;
        for (size_t i = 0; i < watched.size(); ++i) {
            // A task may end the watch of another (or its own).
            if (fds[i].revents != 0 && watched[i]->active) watched[i]->task();
        }
    }

    // Turns until `done` holds; false when only a hang would keep it from holding.
    bool turnUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + test::kHangLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            turn(10);
        }
        return true;
    }

private:
    struct Entry {
        int fd;
        Task task;
        bool active = true;
    };
    struct Handle final : WatchHandle {
        explicit Handle(std::shared_ptr<Entry> entry) : entry(std::move(entry)) {}
        ~Handle() override { entry->active = false; }
        std::shared_ptr<Entry> entry;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

sockaddr_un instanceAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

// A client connection that does not block this process, which also runs the listener.
UniqueFd connectInstanceClient(const std::string& path) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = instanceAddress(path);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        ADD_FAILURE() << "connect: " << std::strerror(errno);
    ::fcntl(fd.get(), F_SETFL, O_NONBLOCK);
    return fd;
}

// What the listener did with a client connection so far.
enum class Peer { open, closed, answered };
Peer peerOf(const UniqueFd& client) {
    char byte;
    const ssize_t got = ::recv(client.get(), &byte, 1, MSG_DONTWAIT);
    if (got == 1) return Peer::answered;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Peer::open;
    return Peer::closed;
}

class SingleInstanceSocketTest : public ::testing::Test {
protected:
    // The socket at `socketFile`, its hand-overs in `received`.
    std::unique_ptr<SingleInstanceSocket> makeSocket(
        SingleInstanceSocket::PeerCheck peerCheck = SingleInstanceSocket::samePeerUser) {
        return std::make_unique<SingleInstanceSocket>(
            socketFile, descriptors, timers,
            [this](const std::string& path) { received.push_back(path); }, std::move(peerCheck));
    }

    // Runs `send` in a child process (another process of this user) and returns what became of
    // its hand-over, keeping this process's loop turning meanwhile (and calling `meanwhile` at
    // every turn).
    std::optional<HandOver> inChildProcess(const std::function<HandOver()>& send,
                                           const std::function<void()>& meanwhile = {}) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(static_cast<int>(send()));
        int status = -1;
        const bool ended = descriptors.turnUntil([&] {
            if (meanwhile) meanwhile();
            return ::waitpid(child, &status, WNOHANG) == child;
        });
        EXPECT_TRUE(ended);
        if (!ended || !WIFEXITED(status)) return std::nullopt;
        return static_cast<HandOver>(WEXITSTATUS(status));
    }

    test::TempDir dir;
    PolledDescriptors descriptors;
    test::FakeTimerService timers;
    std::vector<std::string> received;
    const std::string socketFile = dir / "instance.socket";
};

TEST_F(SingleInstanceSocketTest, AnotherProcessOfThisUserHandsItsPathOrAPlainStartOver) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen()) << instance->errorText();

    EXPECT_EQ(
        inChildProcess([&] {
            const HandOver first = SingleInstanceSocket::forward(socketFile, "/Apps/My Tally.app");
            return first == HandOver::taken ? SingleInstanceSocket::forward(socketFile, "") : first;
        }),
        HandOver::taken);
    EXPECT_EQ(received, (std::vector<std::string>{"/Apps/My Tally.app", ""}));
    // Each connection ended with its message: none is left to time out.
    EXPECT_EQ(timers.activeTimers(), 0u);
}

TEST_F(SingleInstanceSocketTest, APeerOfAnotherUserIsRefusedUnanswered) {
    std::vector<bool> descriptorsValid;
    auto instance = makeSocket([&](int socket) {
        descriptorsValid.push_back(socket >= 0);
        return false;
    });
    ASSERT_TRUE(instance->listen());

    EXPECT_EQ(
        inChildProcess([&] { return SingleInstanceSocket::forward(socketFile, "/A/Tally.app"); }),
        HandOver::notAnswered);
    EXPECT_EQ(descriptorsValid, std::vector<bool>{true});
    EXPECT_TRUE(received.empty());
    // The real check accepts a peer of this process's own user.
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(SingleInstanceSocket::samePeerUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
}

TEST(SingleInstanceFolderTest, OnlyAPrivateRuntimeFolderOfThisUserHoldsTheSocket) {
    test::TempDir dir;
    const struct {
        const char* name;
        mode_t mode;
    } folders[] = {{"private", 0700}, {"group", 0750}, {"open", 0777}, {"passable", 0701}};
    for (const auto& folder : folders) {
        test::makeDirs(dir / folder.name);
        ASSERT_EQ(::chmod((dir / folder.name).c_str(), folder.mode), 0);
    }
    ASSERT_EQ(::symlink((dir / "private").c_str(), (dir / "link").c_str()), 0);
    test::writeFile(dir / "file", "");
    const struct {
        std::string folder;
        bool trusted;
    } cases[] = {
        {dir / "private", true},   {dir / "group", false},  {dir / "open", false},
        {dir / "passable", false}, {dir / "link", false},   {dir / "file", false},
        {dir / "missing", false},  {"relative/run", false}, {"", false},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> problem =
            SingleInstanceSocket::runtimeFolderProblem(c.folder);
        EXPECT_EQ(!problem, c.trusted) << c.folder << ": " << problem.value_or("");
    }
    if (::geteuid() == 0) {
        test::makeDirs(dir / "theirs");
        ASSERT_EQ(::chmod((dir / "theirs").c_str(), 0700), 0);
        ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
        EXPECT_TRUE(SingleInstanceSocket::runtimeFolderProblem(dir / "theirs"));
    }

    // The socket's path comes from the environment, through the same rule.
    std::string why;
    {
        test::ScopedEnvironment runtime("XDG_RUNTIME_DIR", (dir / "open").c_str());
        EXPECT_EQ(SingleInstanceSocket::defaultSocketPath(&why), "");
        EXPECT_EQ(why, "others may use the runtime folder " + dir / "open");
    }
    {
        test::ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
        EXPECT_EQ(SingleInstanceSocket::defaultSocketPath(&why), "");
        EXPECT_EQ(why, "no runtime folder is set (XDG_RUNTIME_DIR)");
    }
    test::ScopedEnvironment runtime("XDG_RUNTIME_DIR", (dir / "private").c_str());
    EXPECT_EQ(SingleInstanceSocket::defaultSocketPath(), dir / "private/com.sorvane.app.socket");
}

TEST_F(SingleInstanceSocketTest, AStartSaysNothingToAListenerOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "a listener of another user needs root to start";
    // A folder anyone may write, where another user took the socket's name first.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const sockaddr_un address = instanceAddress(socketFile);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls here: the other user's listener, which answers whatever it hears.
        ::close(ready[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd, 1) != 0 || ::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        const int peer = ::accept(fd, nullptr, nullptr);
        char bytes[64];
        if (::read(peer, bytes, sizeof(bytes)) <= 0) ::_exit(0);
        const char answer = 1;
        (void)::write(peer, &answer, 1);
        ::_exit(1);
    }
    ::close(ready[1]);
    char byte;
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    int status = -1;
    if (!listening) {
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot switch user";
        FAIL() << "the other user's listener did not start";
    }

    EXPECT_EQ(SingleInstanceSocket::forward(socketFile, "/Apps/Secret.app"), HandOver::otherUser);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it heard the request";
}

// What a crashed instance leaves: a socket file that nobody listens on.
void leaveStaleSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = instanceAddress(path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST_F(SingleInstanceSocketTest, AStaleSocketIsReplacedWhileALiveOneOrAnythingElseIsKept) {
    // Nobody listens: a start says so at once, without waiting or trying again.
    ManualClock clock;
    const auto noPause = [](std::chrono::milliseconds) { ADD_FAILURE() << "a pause"; };
    EXPECT_EQ(SingleInstanceSocket::handOver(socketFile, "/A/Tally.app", clock, noPause),
              HandOver::noInstance);
    leaveStaleSocket(socketFile);
    EXPECT_EQ(SingleInstanceSocket::handOver(socketFile, "/A/Tally.app", clock, noPause),
              HandOver::noInstance);
    EXPECT_EQ(SingleInstanceSocket::handOver("", "/A/Tally.app", clock, noPause),
              HandOver::noInstance);
    auto first = makeSocket();
    ASSERT_TRUE(first->listen()) << first->errorText();

    // A second instance leaves the live socket alone.
    auto second = makeSocket();
    EXPECT_FALSE(second->listen());
    EXPECT_TRUE(first->isListening());

    // Released for a successor: the socket goes, and is taken again.
    first->release();
    EXPECT_FALSE(test::exists(socketFile));
    EXPECT_TRUE(second->listen());

    // A socket put in the place of its own meanwhile is not the instance's to remove.
    ASSERT_EQ(::unlink(socketFile.c_str()), 0);
    leaveStaleSocket(socketFile);
    second->release();
    EXPECT_TRUE(test::exists(socketFile));
    ASSERT_EQ(::unlink(socketFile.c_str()), 0);

    // Not a socket: never removed, the instance runs without one; nobody listens there.
    std::ofstream(socketFile) << "kept";
    auto third = makeSocket();
    EXPECT_FALSE(third->listen());
    EXPECT_EQ(test::readFile(socketFile), "kept");
    EXPECT_EQ(SingleInstanceSocket::handOver(socketFile, "/A/Tally.app", clock, noPause),
              HandOver::noInstance);
}

TEST_F(SingleInstanceSocketTest, AMessageTooLongOrWithTrailingBytesIsDroppedUnanswered) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    const std::string tooLong = encodeHandOver(std::string(1 << 20, 'p'));
    for (const std::string& message : {tooLong, encodeHandOver("/A/Tally.app") + "more"}) {
        UniqueFd client = connectInstanceClient(socketFile);
        // As much as the socket takes at once; the length at the front already decides.
        ASSERT_GT(::send(client.get(), message.data(), message.size(), MSG_NOSIGNAL), 4);
        EXPECT_TRUE(descriptors.turnUntil([&] { return peerOf(client) != Peer::open; }));
        EXPECT_EQ(peerOf(client), Peer::closed);
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(SingleInstanceSocketTest, IdleConnectionsGiveWayToAStartAndEndAfterTheTimeLimit) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    constexpr size_t kOver = 8;
    std::vector<UniqueFd> idle;
    for (size_t i = 0; i < SingleInstanceSocket::kMaxConnections + kOver; ++i)
        idle.push_back(connectInstanceClient(socketFile));
    auto closed = [&] {
        std::vector<bool> out;
        for (const UniqueFd& client : idle) out.push_back(peerOf(client) == Peer::closed);
        return out;
    };
    std::vector<bool> longestWaitingClosed(idle.size(), false);
    std::fill_n(longestWaitingClosed.begin(), kOver, true);
    EXPECT_TRUE(descriptors.turnUntil([&] { return closed() == longestWaitingClosed; }));

    // A start still gets through: the longest waiting makes room again.
    EXPECT_EQ(
        inChildProcess([&] { return SingleInstanceSocket::forward(socketFile, "/A/Tally.app"); }),
        HandOver::taken);
    EXPECT_EQ(received, std::vector<std::string>{"/A/Tally.app"});
    EXPECT_EQ(peerOf(idle[kOver]), Peer::closed);

    // Part of a message buys no time: every idle connection ends at the limit.
    ASSERT_EQ(::send(idle.back().get(), "\0\0", 2, MSG_NOSIGNAL), 2);
    descriptors.turn(0);
    timers.advance(SingleInstanceSocket::kMessageTimeLimit - 1ms);
    EXPECT_EQ(peerOf(idle[kOver + 1]), Peer::open);
    EXPECT_EQ(peerOf(idle.back()), Peer::open);
    timers.advance(1ms);
    EXPECT_EQ(closed(), std::vector<bool>(idle.size(), true));
    EXPECT_TRUE(instance->isListening());
}

// Lowers this process's descriptor limit to just above its highest open descriptor and fills
// every free one below it; undone when it goes.
class DescriptorsExhausted {
public:
    DescriptorsExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int highest = 0;
        if (DIR* open = ::opendir("/proc/self/fd")) {
            while (dirent* entry = ::readdir(open))
                highest = std::max(highest, std::atoi(entry->d_name));
            ::closedir(open);
        }
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(highest) + 1;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers_.push_back(fd);
        exhausted_ = errno == EMFILE;
    }
    ~DescriptorsExhausted() {
        freeAll();
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }
    bool exhausted() const { return exhausted_; }
    // In a child process too: only system calls.
    void freeAll() {
        for (int fd : fillers_) ::close(fd);
    }

private:
    rlimit saved_{};
    std::vector<int> fillers_;
    bool exhausted_ = false;
};

TEST_F(SingleInstanceSocketTest, AStartTurnedAwayWithoutAFreeDescriptorTriesAgainAndHandsOver) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    int paused[2];
    int resume[2];
    ASSERT_EQ(::pipe2(paused, O_CLOEXEC | O_NONBLOCK), 0);
    ASSERT_EQ(::pipe2(resume, O_CLOEXEC), 0);
    auto full = std::make_unique<DescriptorsExhausted>();
    ASSERT_TRUE(full->exhausted());

    // The start pauses once: by then it was turned away (taken on the spare descriptor and closed
    // unanswered, rather than left to wait), and it goes on once descriptors are free again.
    const auto handed = inChildProcess(
        [&] {
            full->freeAll();
            ManualClock clock;
            int pauses = 0;
            const HandOver result = SingleInstanceSocket::handOver(
                socketFile, "/A/First.app", clock, [&](std::chrono::milliseconds pause) {
                    clock.advance(pause);
                    char byte = 'p';
                    if (++pauses > 1 || ::write(paused[1], &byte, 1) != 1 ||
                        ::read(resume[0], &byte, 1) != 1)
                        ::_exit(99);
                });
            return result;
        },
        [&] {
            char byte;
            if (!full || ::read(paused[0], &byte, 1) != 1) return;
            EXPECT_TRUE(received.empty());
            full.reset();
            EXPECT_EQ(::write(resume[1], "r", 1), 1);
        });
    EXPECT_EQ(handed, HandOver::taken);
    EXPECT_EQ(full.get(), nullptr);
    EXPECT_EQ(received, std::vector<std::string>{"/A/First.app"});
    EXPECT_TRUE(instance->isListening());
    for (int fd : {paused[0], paused[1], resume[0], resume[1]}) ::close(fd);
}

TEST_F(SingleInstanceSocketTest, AStartThatIsNeverTakenEndsAfterItsPatience) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    {
        DescriptorsExhausted full;
        ASSERT_TRUE(full.exhausted());
        EXPECT_EQ(inChildProcess([&] {
                      full.freeAll();
                      ManualClock clock;
                      const auto start = clock.monotonicNow();
                      pid_t listener = 0;
                      const HandOver result = SingleInstanceSocket::handOver(
                          socketFile, "/A/First.app", clock,
                          [&](std::chrono::milliseconds pause) { clock.advance(pause); },
                          &listener);
                      // Exactly as long as its patience, on its own clock.
                      if (clock.monotonicNow() - start != SingleInstanceSocket::kHandOverPatience)
                          ::_exit(99);
                      // The process that does not answer is named: this test's, which listens.
                      if (listener != ::getppid()) ::_exit(98);
                      return result;
                  }),
                  HandOver::notAnswered);
    }
    // Nothing of it is acted on later, and the socket stays for the next start.
    EXPECT_TRUE(instance->isListening());
    EXPECT_TRUE(test::exists(socketFile));
    EXPECT_EQ(
        inChildProcess([&] { return SingleInstanceSocket::forward(socketFile, "/A/Second.app"); }),
        HandOver::taken);
    EXPECT_EQ(received, std::vector<std::string>{"/A/Second.app"});
}

TEST_F(SingleInstanceSocketTest, OutOfDescriptorsAnIdleConnectionGivesWayToAStart) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    std::vector<UniqueFd> idle;
    for (int i = 0; i < 2; ++i) idle.push_back(connectInstanceClient(socketFile));
    ASSERT_TRUE(descriptors.turnUntil([&] { return timers.activeTimers() == 2; }));
    DescriptorsExhausted full;
    ASSERT_TRUE(full.exhausted());

    EXPECT_EQ(inChildProcess([&] {
                  full.freeAll();
                  return SingleInstanceSocket::forward(socketFile, "/A/Tally.app");
              }),
              HandOver::taken);
    EXPECT_EQ(received, std::vector<std::string>{"/A/Tally.app"});
    EXPECT_EQ(peerOf(idle[0]), Peer::closed);
    EXPECT_EQ(peerOf(idle[1]), Peer::open);
}

TEST_F(SingleInstanceSocketTest, ARequestWhoseStartStoppedWaitingIsNotActedOn) {
    auto instance = makeSocket();
    ASSERT_TRUE(instance->listen());
    {
        UniqueFd gaveUp = connectInstanceClient(socketFile);
        const std::string message = encodeHandOver("/A/Late.app");
        ASSERT_EQ(::send(gaveUp.get(), message.data(), message.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(message.size()));
    }
    // Taken after it, in the order they came: the late one was dealt with first.
    EXPECT_EQ(
        inChildProcess([&] { return SingleInstanceSocket::forward(socketFile, "/A/Tally.app"); }),
        HandOver::taken);
    EXPECT_EQ(received, std::vector<std::string>{"/A/Tally.app"});
}

TEST(HandOverFrameTest, FramesRoundTripAndRefuseWhatIsTooLongOrTrails) {
    using Status = HandOverFrame::Status;
    for (const std::string& path :
         {std::string(), std::string("/Apps/My Tally.app"), std::string(kMaxHandOverPath, 'p')}) {
        const std::string frame = encodeHandOver(path);
        // Every prefix is still incomplete.
        for (size_t cut = 0; cut < frame.size(); cut += 1 + frame.size() / 7)
            EXPECT_EQ(decodeHandOver(frame.substr(0, cut)).status, Status::incomplete);
        const HandOverFrame whole = decodeHandOver(frame);
        EXPECT_EQ(whole.status, Status::complete);
        EXPECT_EQ(whole.path, path);
        EXPECT_EQ(decodeHandOver(frame + "x").status, Status::invalid);
    }
    // A length beyond the limit is refused before its bytes arrive.
    EXPECT_EQ(
        decodeHandOver(encodeHandOver(std::string(kMaxHandOverPath + 1, 'p')).substr(0, 4)).status,
        Status::invalid);
    EXPECT_EQ(decodeHandOver(std::string("\xff\xff\xff\xff", 4)).status, Status::invalid);
}

}  // namespace
}  // namespace sorvane
