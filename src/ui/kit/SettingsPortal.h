#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "ui/kit/PortalSettings.h"

class QDBusMessage;

namespace sorvane::ui {

// The desktop's settings portal on the session bus (org.freedesktop.portal.Settings), talked to
// and nothing more: it reads the namespaces it is given, hears every change, and reads them
// again whenever the portal gets a new owner (it started after the window, or was restarted).
// Main thread only.
class SettingsPortal final : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    // Follows the portal from now on; without a connected bus it stays silent.
    SettingsPortal(QDBusConnection bus, QStringList namespaces, QObject* parent = nullptr);

    // Asks the portal now and waits at most `wait` for its answer, the one wait on the bus: a
    // portal that is not running is not started for it. Without the answer in time the question
    // is asked again without waiting (which may start the portal), and `answered` brings what
    // comes.
    std::optional<PortalSettings> readNow(std::chrono::milliseconds wait);

signals:
    // The portal answered after readNow(): late, or once it appeared or was restarted.
    void answered(const PortalSettings& settings);
    // One setting changed: its namespace with that one key.
    void changed(const PortalSettings& setting);

public slots:
    // For the bus: it delivers a signal only to a public slot.
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void ownerChanged(const QString& owner);
    // Asks without waiting; `mayStart` lets the bus start a portal that is not running.
    void ask(bool mayStart);
    QDBusMessage question(bool mayStart) const;
    // The answer in `reply`, from the portal that sent it.
    std::optional<PortalSettings> answerIn(const QDBusMessage& reply);

    QDBusConnection bus_;
    QStringList namespaces_;
    QDBusServiceWatcher watcher_;
    // The unique name of the portal's owner: changes are taken from it alone.
    QString owner_;
};

}  // namespace sorvane::ui
