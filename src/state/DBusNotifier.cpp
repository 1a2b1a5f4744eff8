/*
 * Sends each notification as an asynchronous Notify call on the session bus and watches the answer
 * only for an error. When no connection is given, it is taken at the first post, and every
 * failure, whether no bus or an error reply, goes through reportUnavailable, which logs only the
 * first.
 */
#include "state/DBusNotifier.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace sorvane {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";
constexpr auto kApplicationName = "Velvoro";
// The server's own default display time.
constexpr int kDefaultTimeout = -1;

}  // namespace

DBusNotifier::DBusNotifier(LogSink& log, std::optional<QDBusConnection> connection)
    : log_(log), connection_(std::move(connection)) {}

void DBusNotifier::post(const LocalNotification& notification) {
    // A failed connection stays stored and fails again on each post.
    if (!connection_) connection_ = QDBusConnection::sessionBus();
    if (!connection_->isConnected()) {
        reportUnavailable(connection_->lastError().message());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // A new notification each time (replaces none); no icon, no actions, no hints, so the
    // server plays its default sound where it plays one.
    call << QString::fromLatin1(kApplicationName) << 0u << QString()
         << QString::fromStdString(notification.title) << QString::fromStdString(notification.body)
         << QStringList() << QVariantMap() << kDefaultTimeout;
    // Each watcher is parented to watchers_, so one still waiting is destroyed with the notifier.
    auto* watcher = new QDBusPendingCallWatcher(connection_->asyncCall(call), &watchers_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &watchers_,
                     [this](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<uint> reply = *finished;
                         if (reply.isError()) reportUnavailable(reply.error().message());
                         // deleteLater rather than delete, since the watcher is still emitting
                         // this signal.
                         finished->deleteLater();
                     });
}

void DBusNotifier::reportUnavailable(const QString& reason) {
    if (reported_) return;
    reported_ = true;
    log_.log("Notifications cannot be shown: " + reason.toStdString(), LogLevel::warning,
             "DBusNotifier");
}

}  // namespace sorvane
