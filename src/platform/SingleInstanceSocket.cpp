#include "platform/SingleInstanceSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/HandOverFrame.h"

namespace sorvane {
namespace {

constexpr char kAnswer = 1;
constexpr std::string_view kSocketName = "/com.sorvane.app.socket";
// Connections taken in one turn of the event loop, so that a flood of them cannot hold it.
constexpr int kAcceptsPerTurn = 64;

std::string errorName(int error) { return std::strerror(error); }

bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A connected stream socket to `path`, or -1 with errno set. It never waits: a listener whose
// queue is full fails it with EAGAIN.
int connectTo(const std::string& path) {
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    int flags = -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        (flags = ::fcntl(fd, F_GETFL)) < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Whether a failed connection says that nobody listens at the path: nothing there, or nothing
// that takes connections (a socket left by an instance that ended, or no socket at all).
bool nobodyListens(int error) {
    return error == ENOENT || error == ENOTDIR || error == ECONNREFUSED || error == ENAMETOOLONG;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Who is at the other end of a connected socket, as the kernel recorded it: for a start, the
// process that made the listener listen.
std::optional<ucred> peerOf(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer))
        return std::nullopt;
    return peer;
}

}  // namespace

bool SingleInstanceSocket::samePeerUser(int socket) {
    const std::optional<ucred> peer = peerOf(socket);
    return peer && peer->uid == ::geteuid();
}

std::optional<std::string> SingleInstanceSocket::runtimeFolderProblem(const std::string& folder) {
    if (folder.empty() || folder.front() != '/')
        return "the runtime folder \"" + folder + "\" is not an absolute path";
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        return "the runtime folder " + folder + " cannot be read: " + errorName(errno);
    if (!S_ISDIR(status.st_mode)) return "the runtime folder " + folder + " is not a folder";
    if (status.st_uid != ::geteuid())
        return "the runtime folder " + folder + " belongs to another user";
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "others may use the runtime folder " + folder;
    return std::nullopt;
}

std::string SingleInstanceSocket::defaultSocketPath(std::string* whyNot) {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    std::optional<std::string> problem;
    if (folder == nullptr || *folder == '\0') {
        problem = "no runtime folder is set (XDG_RUNTIME_DIR)";
    } else {
        // Anyone who may write there could sit at the socket's name first.
        problem = runtimeFolderProblem(folder);
    }
    if (problem) {
        if (whyNot) *whyNot = std::move(*problem);
        return {};
    }
    return folder + std::string(kSocketName);
}

SingleInstanceSocket::HandOver SingleInstanceSocket::forward(const std::string& socketPath,
                                                             std::string_view path, int timeoutMs,
                                                             pid_t* listener) {
    if (socketPath.empty()) return HandOver::noInstance;
    const int fd = connectTo(socketPath);
    if (fd < 0) {
        const int error = errno;
        if (nobodyListens(error)) return HandOver::noInstance;
        // A socket this user may not reach is not one of this user's instances.
        if (error == EACCES || error == EPERM) return HandOver::otherUser;
        return HandOver::notAnswered;
    }
    HandOver result = HandOver::notAnswered;
    const std::optional<ucred> peer = peerOf(fd);
    const bool sameUser = peer && peer->uid == ::geteuid();
    if (sameUser && listener) *listener = peer->pid;
    // Not a word to a listener of another user: it would learn the path, and could answer.
    if (!sameUser) {
        result = HandOver::otherUser;
    } else if (writeAll(fd, encodeHandOver(path))) {
        pollfd wait{fd, POLLIN, 0};
        int ready;
        do {
            ready = ::poll(&wait, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        char answer = 0;
        if (ready == 1 && ::recv(fd, &answer, 1, 0) == 1 && answer == kAnswer)
            result = HandOver::taken;
    }
    ::close(fd);
    return result;
}

SingleInstanceSocket::HandOver SingleInstanceSocket::handOver(const std::string& socketPath,
                                                              std::string_view path,
                                                              const Clock& clock,
                                                              const Pause& pause, pid_t* listener) {
    using std::chrono::milliseconds;
    const auto deadline = clock.monotonicNow() + kHandOverPatience;
    const auto left = [&] {
        return std::chrono::ceil<milliseconds>(deadline - clock.monotonicNow());
    };
    for (;;) {
        const HandOver result =
            forward(socketPath, path, static_cast<int>(std::max(left(), milliseconds(0)).count()),
                    listener);
        if (result != HandOver::notAnswered || left() <= milliseconds(0)) return result;
        pause(std::min(kHandOverPause, left()));
    }
}

SingleInstanceSocket::SingleInstanceSocket(std::string socketPath, DescriptorWatcher& watcher,
                                           TimerService& timers, Receiver received,
                                           PeerCheck peerCheck)
    : socketPath_(std::move(socketPath)),
      watcher_(watcher),
      timers_(timers),
      received_(std::move(received)),
      peerCheck_(std::move(peerCheck)) {}

SingleInstanceSocket::~SingleInstanceSocket() { release(); }

bool SingleInstanceSocket::listen() {
    if (isListening()) return true;
    sockaddr_un address;
    if (socketPath_.empty() || !socketAddress(socketPath_, address)) {
        error_ = "no usable socket path \"" + socketPath_ + "\"";
        return false;
    }
    const char* path = socketPath_.c_str();
    struct stat status {};
    if (::lstat(path, &status) == 0) {
        if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid()) {
            error_ = "something else is at " + socketPath_;
            return false;
        }
        // A socket nobody answers on is left by an instance that ended without removing it.
        const int fd = connectTo(socketPath_);
        if (fd >= 0) {
            ::close(fd);
            error_ = "another instance listens at " + socketPath_;
            return false;
        }
        if (errno != ECONNREFUSED || ::unlink(path) != 0) {
            error_ = "cannot replace the socket at " + socketPath_;
            return false;
        }
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error_ = "cannot make a socket: " + errorName(errno);
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
        ::lstat(path, &status) != 0) {
        error_ = "cannot listen at " + socketPath_ + ": " + errorName(errno);
        ::close(fd);
        return false;
    }
    listener_ = fd;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    spare_ = openSpare();
    watchListener();
    return true;
}

void SingleInstanceSocket::release() {
    resume_.reset();
    while (!connections_.empty()) drop(connections_.begin()->first);
    // Possibly inside its own task.
    listenWatch_.reset();
    if (listener_ >= 0) {
        // Only the file this instance made: a successor's stays.
        struct stat status {};
        if (::lstat(socketPath_.c_str(), &status) == 0 && status.st_dev == device_ &&
            status.st_ino == inode_)
            ::unlink(socketPath_.c_str());
    }
    closeIfOpen(listener_);
    closeIfOpen(spare_);
}

void SingleInstanceSocket::watchListener() {
    listenWatch_ = watcher_.watchReadable(listener_, [this] { acceptPending(); });
}

void SingleInstanceSocket::acceptPending() {
    for (int turn = 0; turn < kAcceptsPerTurn && isListening(); ++turn) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED) continue;
            if (error == EAGAIN || error == EWOULDBLOCK) return;
            if (error == EMFILE || error == ENFILE) {
                // The kernel says so before it looks at the queue, which may be empty. A start
                // that waits gets the descriptor of the hand-over that has waited longest, as it
                // would its place in a full house.
                if (!connections_.empty() && connectionWaiting()) {
                    drop(connections_.begin()->first);
                    continue;
                }
                const int shed = shedOnSpare();
                if (shed == 0) continue;
                if (shed == EAGAIN || shed == EWOULDBLOCK) return;
            }
            // Out of descriptors or memory: the connection waits in the queue, and accepting
            // rests a moment rather than spinning on it.
            pauseAccepting();
            return;
        }
        if (!peerCheck_(fd)) {
            ::close(fd);
            continue;
        }
        admit(fd);
    }
}

bool SingleInstanceSocket::connectionWaiting() const {
    pollfd listener{listener_, POLLIN, 0};
    return ::poll(&listener, 1, 0) == 1 && (listener.revents & POLLIN) != 0;
}

int SingleInstanceSocket::shedOnSpare() {
    if (spare_ < 0) return EMFILE;
    closeIfOpen(spare_);
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const int error = fd < 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    spare_ = openSpare();
    return error;
}

void SingleInstanceSocket::pauseAccepting() {
    if (!listenWatch_) return;
    // Inside the watch's own task.
    listenWatch_.reset();
    resume_ = timers_.scheduleOnce(kAcceptPause, [this] {
        if (spare_ < 0) spare_ = openSpare();
        if (isListening()) watchListener();
    });
}

void SingleInstanceSocket::admit(int fd) {
    // A full house gives way to the newcomer: a start sends its message as soon as it connects,
    // so idle connections cannot keep it out.
    if (connections_.size() >= kMaxConnections) drop(connections_.begin()->first);
    const uint64_t serial = nextSerial_++;
    Connection& connection = connections_[serial];
    connection.fd = fd;
    connection.watch = watcher_.watchReadable(fd, [this, serial] { readFrom(serial); });
    connection.deadline = timers_.scheduleOnce(kMessageTimeLimit, [this, serial] { drop(serial); });
    // The message may be here already.
    readFrom(serial);
}

void SingleInstanceSocket::readFrom(uint64_t serial) {
    auto found = connections_.find(serial);
    if (found == connections_.end()) return;
    Connection& connection = found->second;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::recv(connection.fd, chunk, sizeof(chunk), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got <= 0) break;  // closed, or failed, before a whole message
        connection.buffer.append(chunk, static_cast<size_t>(got));
        // A frame is short and its length comes first, so the buffer stays small.
        HandOverFrame frame = decodeHandOver(connection.buffer);
        if (frame.status == HandOverFrame::Status::incomplete) continue;
        if (frame.status == HandOverFrame::Status::invalid) break;
        // A start that has stopped waiting has told its user that nothing was taken: the
        // answer no longer reaches it, and its request is not acted on.
        const bool waiting = ::send(connection.fd, &kAnswer, 1, MSG_NOSIGNAL) == 1;
        drop(serial);
        if (waiting && received_) received_(frame.path);
        return;
    }
    drop(serial);
}

void SingleInstanceSocket::drop(uint64_t serial) {
    auto found = connections_.find(serial);
    if (found == connections_.end()) return;
    Connection connection = std::move(found->second);
    connections_.erase(found);
    // Possibly inside the watch's or the deadline's own task; the watch goes before its
    // descriptor is closed.
    connection.watch.reset();
    connection.deadline.reset();
    ::close(connection.fd);
}

}  // namespace sorvane
