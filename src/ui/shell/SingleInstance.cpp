/*
 * Runs the platform single-instance socket on the Qt event loop. The socket asks a
 * DescriptorWatcher to watch its descriptors, and the Notifiers watcher answers with read
 * notifiers parented to the SingleInstance, whose activation runs the socket's task. Each
 * hand-over the socket reports is re-emitted as the received signal.
 */
#include "ui/shell/SingleInstance.h"

#include <QPointer>
#include <QSocketNotifier>

namespace sorvane::ui {

// Each watch is a socket notifier of the instance, activated from the main thread's event loop.
class SingleInstance::Notifiers final : public DescriptorWatcher {
public:
    explicit Notifiers(QObject& owner) : owner_(owner) {}

    std::unique_ptr<WatchHandle> watchReadable(int fd, Task task) override {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &owner_);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [task = std::move(task)] { task(); });
        return std::make_unique<Watch>(notifier);
    }

private:
    class Watch final : public WatchHandle {
    public:
        explicit Watch(QSocketNotifier* notifier) : notifier_(notifier) {}
        ~Watch() override {
            // Possibly inside the notifier's own signal.
            if (!notifier_) return;
            notifier_->setEnabled(false);
            // The notifier is disabled first so that no further activation runs the task, then
            // deleted on a later turn of the loop; the QPointer is null if its owner already
            // deleted it.
            notifier_->deleteLater();
        }

    private:
        QPointer<QSocketNotifier> notifier_;
    };

    QObject& owner_;
};

SingleInstance::SingleInstance(std::string socketPath, TimerService& timers, QObject* parent)
    : QObject(parent),
      notifiers_(std::make_unique<Notifiers>(*this)),
      socket_(std::move(socketPath), *notifiers_, timers,
              [this](const std::string& path) { emit received(path); }) {}

SingleInstance::~SingleInstance() = default;

}  // namespace sorvane::ui
