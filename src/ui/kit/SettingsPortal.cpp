#include "ui/kit/SettingsPortal.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace sorvane::ui {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNameHasNoOwner = QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");

}  // namespace

SettingsPortal::SettingsPortal(QDBusConnection bus, QStringList namespaces, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), namespaces_(std::move(namespaces)) {
    if (!bus_.isConnected()) return;
    // The bus finds the slot's parameter types by their names, which a type has only once it is
    // registered.
    qRegisterMetaType<QDBusVariant>();
    // Every sender's signal reaches the slot, which takes the portal's alone: a match on the
    // portal's name would have the toolkit ask the bus for its owner and wait for the answer.
    bus_.connect(QString(), kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    watcher_.setConnection(bus_);
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    watcher_.addWatchedService(kPortalService);
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { ownerChanged(owner); });
}

std::optional<PortalSettings> SettingsPortal::readNow(std::chrono::milliseconds wait) {
    if (!bus_.isConnected()) return std::nullopt;
    const QDBusMessage reply =
        bus_.call(question(false), QDBus::Block, static_cast<int>(wait.count()));
    if (reply.type() == QDBusMessage::ReplyMessage) return answerIn(reply);
    const QDBusError error(reply);
    if (error.type() == QDBusError::ServiceUnknown || error.name() == kNameHasNoOwner) {
        // Not running (a question that may not start the portal finds nobody owning its name,
        // an error the toolkit has no type for): the bus may start it for a question that does
        // not wait.
        ask(true);
    } else if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout) {
        // Slow to answer (a portal starting up): its answer is taken when it comes.
        ask(false);
    }
    return std::nullopt;
}

void SettingsPortal::settingChanged(const QString& group, const QString& key,
                                    const QDBusVariant& value) {
    if (!calledFromDBus() || owner_.isEmpty() || message().service() != owner_) return;
    emit changed(PortalSettings{{group, QVariantMap{{key, value.variant()}}}});
}

void SettingsPortal::ownerChanged(const QString& owner) {
    owner_ = owner;
    if (!owner.isEmpty()) ask(false);
}

void SettingsPortal::ask(bool mayStart) {
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(question(mayStart)), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (const std::optional<PortalSettings> settings = answerIn(call->reply()))
                    emit answered(*settings);
            });
}

QDBusMessage SettingsPortal::question(bool mayStart) const {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kPortalInterface, QStringLiteral("ReadAll"));
    call.setAutoStartService(mayStart);
    call << namespaces_;
    return call;
}

std::optional<PortalSettings> SettingsPortal::answerIn(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant answer = reply.arguments().first();
    if (!answer.canConvert<QDBusArgument>()) return std::nullopt;
    const QDBusArgument argument = answer.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{sa{sv}}")) return std::nullopt;
    PortalSettings settings;
    argument >> settings;
    // The sender of the answer owns the portal's name now.
    owner_ = reply.service();
    return settings;
}

}  // namespace sorvane::ui
