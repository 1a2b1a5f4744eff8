#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QLocalServer;
class QLocalSocket;

namespace sorvane::ui {

// One instance of the window per user: the first start listens on a local socket in the user's
// runtime folder (user-only access), later starts hand their request to it and end.
//
// A connection counts only when its peer runs as the same user: the kernel's credentials of the
// peer (SO_PEERCRED) are checked, nothing the message says is trusted. A message is one
// hand-over frame (viewmodel/shell/UninstallHandOver.h); it is answered with one byte once it is
// taken. A socket left behind by an instance that crashed is replaced; anything at the socket's
// path that is not a socket is left alone, and the instance then runs without the hand-over.
//
// Thread affinity: the main thread (the server side needs its event loop).
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // True when the peer on this connected socket runs as the user of this process.
    using PeerCheck = std::function<bool(qintptr socket)>;
    static bool samePeerUser(qintptr socket);

    // $XDG_RUNTIME_DIR/com.sorvane.app.socket; empty without that folder (then there is no single
    // instance).
    static QString defaultSocketPath();

    // Hands `path` (empty: only bring the window forward) to the instance listening at
    // `socketPath` and waits up to `timeoutMs` for its answer. True once it took the message;
    // false when none listens or it did not answer. Plain POSIX calls: it needs no application
    // object and no display.
    static bool forward(const std::string& socketPath, std::string_view path, int timeoutMs = 3000);

    explicit SingleInstance(QString socketPath, PeerCheck peerCheck = samePeerUser,
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Starts listening, replacing a stale socket. False (and the reason logged by the caller from
    // errorText()) when it cannot.
    bool listen();
    // Stops listening and removes the socket, so that a successor can take it.
    void release();
    bool isListening() const;
    QString errorText() const { return error_; }
    const QString& socketPath() const { return socketPath_; }

signals:
    // A hand-over arrived; `path` is empty for a plain start.
    void received(const std::string& path);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString socketPath_;
    PeerCheck peerCheck_;
    QLocalServer* server_ = nullptr;
    std::map<QLocalSocket*, std::string> buffers_;
    QString error_;
};

}  // namespace sorvane::ui
