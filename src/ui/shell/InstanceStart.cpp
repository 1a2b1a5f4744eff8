#include "ui/shell/InstanceStart.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

#include "platform/SingleInstanceSocket.h"
#include "ui/shell/SingleInstance.h"

namespace sorvane::ui {

std::optional<int> handOverToRunningInstance(const WindowStartRequest& start) {
    if (start.kind == WindowStartRequest::Kind::refused) {
        std::fprintf(stderr, "sorvane: %s\n", handOverRefusedText().toUtf8().constData());
        return 1;
    }
    if (SingleInstanceSocket::forward(SingleInstanceSocket::defaultSocketPath(), start.path))
        return 0;
    return std::nullopt;
}

std::unique_ptr<SingleInstance> listenAsSingleInstance(const WindowStartRequest& start,
                                                       TimerService& timers, LogSink& log,
                                                       bool& forwarded) {
    forwarded = false;
    std::string reason;
    const std::string socketPath = SingleInstanceSocket::defaultSocketPath(&reason);
    if (!socketPath.empty()) {
        auto instance = std::make_unique<SingleInstance>(socketPath, timers);
        if (instance->listen()) return instance;
        // Two starts at once: the other one listens now.
        if (SingleInstanceSocket::forward(socketPath, start.path)) {
            forwarded = true;
            return nullptr;
        }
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
