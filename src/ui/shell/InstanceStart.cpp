#include "ui/shell/InstanceStart.h"

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Date.h"
#include "platform/SingleInstanceSocket.h"
#include "ui/shell/SingleInstance.h"

namespace sorvane::ui {
namespace {

// Hands the request to the instance at `socketPath`: status 0 once it took it; an instance that
// listens but does not take it within the hand-over's patience is reported on standard error with
// status 1 (a second window would do what the first is for), named by its process id when a
// connection reached it, so that the user knows which process to end if it stays unanswering;
// none when no instance of this user listens, and this start opens its own window.
std::optional<int> handOverTo(const std::string& socketPath, const std::string& path) {
    using HandOver = SingleInstanceSocket::HandOver;
    pid_t listener = 0;
    const HandOver result = SingleInstanceSocket::handOver(
        socketPath, path, systemClock(),
        [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }, &listener);
    switch (result) {
        case HandOver::taken:
            return 0;
        case HandOver::notAnswered: {
            const auto seconds =
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                           SingleInstanceSocket::kHandOverPatience)
                                           .count());
            if (listener > 0) {
                std::fprintf(stderr,
                             "sorvane: Velvoro is running as process %d but did not answer "
                             "within %lld seconds; no second window was opened. Try again in a "
                             "moment, or end process %d if it goes on not answering.\n",
                             static_cast<int>(listener), seconds, static_cast<int>(listener));
            } else {
                std::fprintf(stderr,
                             "sorvane: Velvoro is running but did not answer within %lld "
                             "seconds; no second window was opened. Try again in a moment.\n",
                             seconds);
            }
            return 1;
        }
        case HandOver::noInstance:
        case HandOver::otherUser:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> handOverToRunningInstance(const WindowStartRequest& start) {
    if (start.kind == WindowStartRequest::Kind::refused) {
        std::fprintf(stderr, "sorvane: %s\n", handOverRefusedText().toUtf8().constData());
        return 1;
    }
    return handOverTo(SingleInstanceSocket::defaultSocketPath(), start.path);
}

std::unique_ptr<SingleInstance> listenAsSingleInstance(const WindowStartRequest& start,
                                                       TimerService& timers, LogSink& log,
                                                       std::optional<int>& ended) {
    ended.reset();
    std::string reason;
    const std::string socketPath = SingleInstanceSocket::defaultSocketPath(&reason);
    if (!socketPath.empty()) {
        auto instance = std::make_unique<SingleInstance>(socketPath, timers);
        if (instance->listen()) return instance;
        // Two starts at once: the other one listens now.
        ended = handOverTo(socketPath, start.path);
        if (ended) return nullptr;
        reason = instance->errorText();
    }
    log.log("Running without the single-instance socket: " + reason, LogLevel::warning,
            "SingleInstance");
    return nullptr;
}

void bringWindowForward(QMainWindow& window) {
    QWidget* target = &window;
    if (!window.isVisible()) {
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other->isVisible() && other->isWindow() &&
                !(other->windowFlags() & Qt::FramelessWindowHint) &&
                other->windowType() != Qt::Popup && other->windowType() != Qt::ToolTip) {
                target = other;
                break;
            }
        }
    }
    if (target->isMinimized()) target->showNormal();
    target->show();
    target->raise();
    target->activateWindow();
}

}  // namespace sorvane::ui
