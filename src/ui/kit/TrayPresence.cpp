#include "ui/kit/TrayPresence.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "ui/kit/X11Selections.h"

namespace sorvane::ui {
namespace {

const QString kStatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

TrayPresence::TrayPresence(QDBusConnection bus, X11Selections* x11, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), x11_(x11) {
    if (x11_) {
        selection_ = x11_->ofScreen("_NET_SYSTEM_TRAY_S");
        connect(x11_, &X11Selections::ownerChanged, this, [this](const QByteArray& selection) {
            if (selection == selection_ && x11_->hasOwner(selection_)) emit appeared();
        });
        x11_->follow(selection_);
    }
    if (!bus_.isConnected()) return;
    // Every sender's signal reaches the slot, which asks the watcher itself: a match on the
    // watcher's name would have the toolkit ask the bus for its owner and wait for the answer.
    for (const char* hosts : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus_.connect(QString(), kWatcherPath, kStatusNotifierWatcher, QLatin1String(hosts), this,
                     SLOT(hostsChanged()));
    }
    watcher_.setConnection(bus_);
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    watcher_.addWatchedService(kStatusNotifierWatcher);
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                if (owner.isEmpty()) {
                    setBusTray(false);
                } else {
                    askForHost();
                }
            });
    // The answer comes long before the first frame asks for a tray.
    askForHost();
}

bool TrayPresence::available() const { return busTray_ || (x11_ && x11_->hasOwner(selection_)); }

void TrayPresence::hostsChanged() { askForHost(); }

void TrayPresence::askForHost() {
    QDBusMessage question = QDBusMessage::createMethodCall(
        kStatusNotifierWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    question.setAutoStartService(false);
    question << kStatusNotifierWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(question), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // No watcher, or one without a host: no tray on the bus.
                const QVariant registered = reply.isValid() ? reply.value().variant() : QVariant();
                setBusTray(registered.typeId() == QMetaType::Bool && registered.toBool());
            });
}

void TrayPresence::setBusTray(bool there) {
    const bool came = there && !busTray_;
    busTray_ = there;
    if (came) emit appeared();
}

}  // namespace sorvane::ui
