#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "platform/Scheduling.h"
#include "platform/SingleInstanceSocket.h"

namespace sorvane::ui {

// The single-instance socket (platform/SingleInstanceSocket.h) on the window's event loop: socket
// notifiers of the main thread watch its descriptors, the window's timers limit its connections,
// and a hand-over arrives as a signal.
//
// Thread affinity: the main thread; the timer service must outlive the instance.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    SingleInstance(std::string socketPath, TimerService& timers, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Starts listening, replacing a stale socket. False (and the reason in errorText()) when it
    // cannot.
    bool listen() { return socket_.listen(); }
    // Stops listening and removes the socket file, so that a successor can take it.
    void release() { socket_.release(); }
    bool isListening() const { return socket_.isListening(); }
    const std::string& errorText() const { return socket_.errorText(); }

signals:
    // A hand-over arrived; `path` is empty for a plain start.
    void received(const std::string& path);

private:
    class Notifiers;
    // Declared first: the socket's watches go before their notifiers' owner.
    std::unique_ptr<Notifiers> notifiers_;
    SingleInstanceSocket socket_;
};

}  // namespace sorvane::ui
