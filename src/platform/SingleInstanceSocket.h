#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Date.h"
#include "platform/Scheduling.h"

namespace sorvane {

// One instance of the window per user: the first start listens on a local socket in the user's
// runtime folder, later starts hand their request to it and end.
//
// Trust rests on the kernel, never on what a message says, and goes both ways: the runtime folder
// counts only when it belongs to the user and nobody else may enter it; a connection counts only
// when its peer runs as the same user (SO_PEERCRED); and a start hands its request only to a
// listener of its own user, checked the same way before it sends anything. A message is one
// hand-over frame (HandOverFrame.h), answered with one byte once it is taken.
//
// Load: the listening socket is a plain Unix socket of this class, so nothing but release()
// removes its file. At most kMaxConnections hand-overs are open at once (a new one closes the one
// that has waited longest), each has kMessageTimeLimit to send its whole message, and when the
// process has no descriptor left, the open hand-over that has waited longest gives way to a
// waiting connection; with none open, the waiting connection is taken on a spare descriptor and
// closed unanswered, so the queue keeps moving. A start turned away so tries again (handOver()).
// A request is acted on only when its answer reaches the start that sent it: one whose start has
// stopped waiting (and said so) is dropped.
//
// A socket left behind by an instance that crashed is replaced; anything at the socket's path that
// is not a socket of this user is left alone, and the instance then runs without the hand-over.
//
// Thread affinity: the thread that delivers the watcher's and the timers' tasks (the window's main
// thread); `received` runs there too. The watcher and the timer service must outlive the socket.
class SingleInstanceSocket {
public:
    static constexpr size_t kMaxConnections = 32;
    static constexpr std::chrono::milliseconds kMessageTimeLimit{5000};
    // How long accepting rests when the process is out of descriptors and has no spare one.
    static constexpr std::chrono::milliseconds kAcceptPause{250};

    // True when the peer on this connected socket runs as the user of this process.
    using PeerCheck = std::function<bool(int socket)>;
    static bool samePeerUser(int socket);
    // Told of each hand-over taken; `path` is empty for a plain start.
    using Receiver = std::function<void(const std::string& path)>;

    // Why `folder` cannot hold the socket, or none when it can: it must be an absolute path to a
    // folder itself (not a link), owned by this user, with no access for group or others.
    static std::optional<std::string> runtimeFolderProblem(const std::string& folder);

    // $XDG_RUNTIME_DIR/com.sorvane.app.socket when that folder passes runtimeFolderProblem();
    // otherwise empty (there is no single instance then), with the reason in `whyNot`.
    static std::string defaultSocketPath(std::string* whyNot = nullptr);

    // What became of a hand-over.
    enum class HandOver {
        // The instance answered: it has the request.
        taken,
        // None listens: no socket path, nothing at it, or the connection was refused.
        noInstance,
        // An instance listens but did not take the request: it turned the connection away (out
        // of descriptors, its queue full) or did not answer in time.
        notAnswered,
        // The listener runs as another user; it was told nothing.
        otherUser,
    };

    // Hands `path` (empty: only bring the window forward) to the instance listening at
    // `socketPath`, once, and waits up to `timeoutMs` for its answer. It needs no watcher, no
    // timers and no display. When the connection reached a listener of this user, `listener`
    // (if given) is set to its process id, as the kernel tells it (SO_PEERCRED): the process a
    // user would end when it does not answer. Otherwise it is left as it is.
    static HandOver forward(const std::string& socketPath, std::string_view path,
                            int timeoutMs = 3000, pid_t* listener = nullptr);

    // How long a start keeps handing over to an instance that listens without taking the request:
    // twice as long as an idle connection may hold one of its descriptors. Between two attempts
    // it pauses kHandOverPause.
    static constexpr std::chrono::milliseconds kHandOverPatience{10000};
    static constexpr std::chrono::milliseconds kHandOverPause{100};
    // Waits the given time (the real one sleeps; a test's moves its clock).
    using Pause = std::function<void(std::chrono::milliseconds)>;
    // forward(), tried again after a pause for as long as the result is notAnswered and less than
    // kHandOverPatience has passed on `clock`'s monotonic time; no attempt waits for its answer
    // beyond that. Any other result ends it at once. `listener` as for forward(), from the last
    // attempt that reached one.
    static HandOver handOver(const std::string& socketPath, std::string_view path,
                             const Clock& clock, const Pause& pause, pid_t* listener = nullptr);

    SingleInstanceSocket(std::string socketPath, DescriptorWatcher& watcher, TimerService& timers,
                         Receiver received, PeerCheck peerCheck = samePeerUser);
    ~SingleInstanceSocket();
    SingleInstanceSocket(const SingleInstanceSocket&) = delete;
    SingleInstanceSocket& operator=(const SingleInstanceSocket&) = delete;

    // Starts listening, replacing a stale socket. False (and the reason in errorText()) when it
    // cannot.
    bool listen();
    // Stops listening and removes the socket file (when it is still the one this instance made),
    // so that a successor can take it. May be called from inside `received`.
    void release();
    bool isListening() const { return listener_ >= 0; }
    const std::string& errorText() const { return error_; }
    const std::string& socketPath() const { return socketPath_; }

private:
    struct Connection {
        int fd = -1;
        std::unique_ptr<WatchHandle> watch;
        std::unique_ptr<TimerHandle> deadline;
        std::string buffer;
    };

    void watchListener();
    void acceptPending();
    // Whether a connection waits in the listener's queue.
    bool connectionWaiting() const;
    // Takes one waiting connection on the spare descriptor and closes it: 0, or accept's errno.
    int shedOnSpare();
    void pauseAccepting();
    void admit(int fd);
    void readFrom(uint64_t serial);
    void drop(uint64_t serial);

    std::string socketPath_;
    DescriptorWatcher& watcher_;
    TimerService& timers_;
    Receiver received_;
    PeerCheck peerCheck_;
    int listener_ = -1;
    // Held open to be given up when accept finds no descriptor free.
    int spare_ = -1;
    // The socket file this instance made.
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::unique_ptr<WatchHandle> listenWatch_;
    std::unique_ptr<TimerHandle> resume_;
    // By arrival: the first is the one that has waited longest.
    std::map<uint64_t, Connection> connections_;
    uint64_t nextSerial_ = 0;
    std::string error_;
};

}  // namespace sorvane
