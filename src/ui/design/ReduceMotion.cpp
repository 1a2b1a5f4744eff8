#include "ui/design/ReduceMotion.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace sorvane::ui {
namespace {
// The desktop portal publishes the desktop's animation switch; a slow or absent portal must not
// hold up the window.
constexpr int kPortalTimeoutMs = 250;

std::optional<bool>& overrideValue() {
    static std::optional<bool> value;
    return value;
}

bool readDesktopSetting() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    if (!bus.interface()->isServiceRegistered(service)) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    // The portal wraps the value in one or two variants, depending on its version.
    QVariant value = reply.arguments().first();
    while (value.canConvert<QDBusVariant>()) value = qvariant_cast<QDBusVariant>(value).variant();
    if (value.typeId() != QMetaType::Bool) return false;
    return !value.toBool();
}
}  // namespace

namespace ReduceMotion {
bool enabled() {
    if (overrideValue()) return *overrideValue();
    static const bool desktop = readDesktopSetting();
    return desktop;
}

void setOverride(std::optional<bool> enabled) { overrideValue() = enabled; }
}  // namespace ReduceMotion

}  // namespace sorvane::ui
