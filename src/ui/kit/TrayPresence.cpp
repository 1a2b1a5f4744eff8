#include "ui/kit/TrayPresence.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "ui/kit/X11Selections.h"

namespace sorvane::ui {
namespace {

const QString kStatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

TrayPresence::TrayPresence(QDBusConnection bus, X11Selections* x11, QObject* parent)
    : QObject(parent), x11_(x11) {
    if (x11_) {
        selection_ = x11_->ofScreen("_NET_SYSTEM_TRAY_S");
        connect(x11_, &X11Selections::ownerChanged, this, [this](const QByteArray& selection) {
            if (selection == selection_ && x11_->hasOwner(selection_)) emit appeared();
        });
        x11_->follow(selection_);
    }
    if (!bus.isConnected() || !bus.interface()) return;
    watcher_.setConnection(bus);
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    watcher_.addWatchedService(kStatusNotifierWatcher);
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { busTrayOwner(owner); });
    // Asked without waiting: the answer comes long before the first frame asks for a tray.
    auto* pending = new QDBusPendingCallWatcher(
        bus.interface()->asyncCall(QStringLiteral("GetNameOwner"), kStatusNotifierWatcher), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QString> owner = *call;
                if (owner.isValid() && !busTray_) busTrayOwner(owner.value());
            });
}

bool TrayPresence::available() const { return busTray_ || (x11_ && x11_->hasOwner(selection_)); }

void TrayPresence::busTrayOwner(const QString& owner) {
    busTray_ = !owner.isEmpty();
    if (busTray_) emit appeared();
}

}  // namespace sorvane::ui
