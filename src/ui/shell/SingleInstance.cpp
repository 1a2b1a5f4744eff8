#include "ui/shell/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstring>

#include <QFile>
#include "viewmodel/shell/UninstallHandOver.h"

namespace sorvane::ui {
namespace {

constexpr char kAnswer = 1;

// A connected stream socket to `path`, or -1 with errno set.
int connectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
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

}  // namespace

bool SingleInstance::samePeerUser(qintptr socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return size == sizeof(peer) && peer.uid == ::geteuid();
}

QString SingleInstance::defaultSocketPath() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Only the user's own runtime folder: a shared one would let others sit at the path first.
    if (!folder.startsWith(QLatin1Char('/'))) return {};
    return folder + QStringLiteral("/com.sorvane.app.socket");
}

bool SingleInstance::forward(const std::string& socketPath, std::string_view path, int timeoutMs) {
    if (socketPath.empty()) return false;
    const int fd = connectTo(socketPath);
    if (fd < 0) return false;
    bool answered = false;
    if (writeAll(fd, encodeHandOver(path))) {
        pollfd wait{fd, POLLIN, 0};
        int ready;
        do {
            ready = ::poll(&wait, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        char answer = 0;
        answered = ready == 1 && ::recv(fd, &answer, 1, 0) == 1 && answer == kAnswer;
    }
    ::close(fd);
    return answered;
}

SingleInstance::SingleInstance(QString socketPath, PeerCheck peerCheck, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), peerCheck_(std::move(peerCheck)) {}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::listen() {
    if (isListening()) return true;
    if (socketPath_.isEmpty()) {
        error_ = QStringLiteral("no runtime folder is set (XDG_RUNTIME_DIR)");
        return false;
    }
    const QByteArray path = QFile::encodeName(socketPath_);
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid()) {
            error_ = QStringLiteral("something else is at ") + socketPath_;
            return false;
        }
        // A socket nobody answers on is left by an instance that ended without removing it.
        const int fd = connectTo(path.toStdString());
        if (fd >= 0) {
            ::close(fd);
            error_ = QStringLiteral("another instance listens at ") + socketPath_;
            return false;
        }
        if (errno != ECONNREFUSED || ::unlink(path.constData()) != 0) {
            error_ = QStringLiteral("cannot replace the socket at ") + socketPath_;
            return false;
        }
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath_)) {
        error_ = server->errorString();
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::release() {
    if (!server_) return;
    // close() removes the socket file of a server that listens at a full path.
    server_->close();
    buffers_.clear();
    delete server_;
    server_ = nullptr;
}

bool SingleInstance::isListening() const { return server_ && server_->isListening(); }

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerCheck_(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        buffers_[socket];
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            buffers_.erase(socket);
            socket->deleteLater();
        });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket) {
    auto buffer = buffers_.find(socket);
    if (buffer == buffers_.end()) return;
    const QByteArray bytes = socket->readAll();
    buffer->second.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    const HandOverFrame frame = decodeHandOver(buffer->second);
    if (frame.status == HandOverFrame::Status::incomplete) return;
    buffers_.erase(buffer);
    if (frame.status == HandOverFrame::Status::invalid) {
        socket->abort();
        return;
    }
    socket->write(&kAnswer, 1);
    socket->flush();
    emit received(frame.path);
}

}  // namespace sorvane::ui
