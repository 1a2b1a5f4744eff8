#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "platform/LogSink.h"
#include "state/LocalNotifier.h"

namespace sorvane {

// Posts local notifications to the desktop's notification server (org.freedesktop.Notifications)
// under the product's name, without waiting for the answer. Where there is no bus, or no server
// on it, the first failure is logged and every notification is otherwise dropped silently.
// Thread affinity: the main thread only (answers arrive through its event loop). The log must
// outlive the notifier.
class DBusNotifier final : public LocalNotifier {
public:
    // Without a connection, the session bus is connected at the first notification, not at start.
    explicit DBusNotifier(LogSink& log, std::optional<QDBusConnection> connection = std::nullopt);
    void post(const LocalNotification& notification) override;

private:
    void reportUnavailable(const QString& reason);

    LogSink& log_;
    std::optional<QDBusConnection> connection_;
    bool reported_ = false;
    // Parent of the answer watchers still waiting; they go with the notifier.
    QObject watchers_;
};

}  // namespace sorvane
