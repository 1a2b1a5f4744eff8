#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

namespace sorvane::ui {

class X11Selections;

// Whether the desktop has a tray for an icon, followed while the program runs: a
// StatusNotifierWatcher on the session bus, or an X tray (the owner of "_NET_SYSTEM_TRAY_S<n>").
// A panel that starts after the window, or restarts, announces its tray; nothing is polled.
// Main thread only; `x11` (none without an X connection) must outlive it.
class TrayPresence final : public QObject {
    Q_OBJECT

public:
    TrayPresence(QDBusConnection bus, X11Selections* x11, QObject* parent = nullptr);

    bool available() const;

signals:
    // A tray appeared: one that was not there, or one that came back after its panel restarted.
    void appeared();

private:
    void busTrayOwner(const QString& owner);

    X11Selections* x11_;
    QByteArray selection_;
    QDBusServiceWatcher watcher_;
    bool busTray_ = false;
};

}  // namespace sorvane::ui
