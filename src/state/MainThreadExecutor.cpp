#include "state/MainThreadExecutor.h"

#include <QCoreApplication>
#include <QEvent>

namespace sorvane {
namespace {

// A posted task. The event loop deletes the event on the receiver's thread after delivering it,
// or when the receiver goes first, so the task's captures never die on the posting thread.
class TaskEvent final : public QEvent {
public:
    static QEvent::Type type() {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    explicit TaskEvent(Task task) : QEvent(type()), task_(std::move(task)) {}
    void run() { task_(); }

private:
    Task task_;
};

}  // namespace

void MainThreadExecutor::post(Task task) {
    QCoreApplication::postEvent(&receiver_, new TaskEvent(std::move(task)));
}

bool MainThreadExecutor::Receiver::event(QEvent* event) {
    if (event->type() != TaskEvent::type()) return QObject::event(event);
    static_cast<TaskEvent*>(event)->run();
    return true;
}

}  // namespace sorvane
