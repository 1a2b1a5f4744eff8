#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

namespace sorvane::ui {

class X11Selections;

// Whether the desktop has a tray for an icon, followed while the program runs: a tray on the
// session bus (a StatusNotifierWatcher with a host registered, the panel that shows the items), or
// an X tray (the owner of "_NET_SYSTEM_TRAY_S<n>"). A panel that starts after the window, or
// restarts, announces its tray; nothing is polled.
//
// The toolkit decides once per process, when its first tray icon is made or it is first asked
// whether a tray exists, whether its icons go to the bus, and only where a host is registered by
// then: ask available() instead, and make an icon only once it is true, so that a host that comes
// later still gets the icon. Main thread only; `x11` (none without an X connection) must outlive
// it.
class TrayPresence final : public QObject {
    Q_OBJECT

public:
    TrayPresence(QDBusConnection bus, X11Selections* x11, QObject* parent = nullptr);

    bool available() const;

signals:
    // A tray appeared: one that was not there, or one that came back after its panel restarted.
    void appeared();

public slots:
    // For the bus (it delivers a signal only to a public slot): the watcher's hosts changed.
    void hostsChanged();

private:
    // Asks the watcher, without waiting, whether a host is registered with it.
    void askForHost();
    void setBusTray(bool there);

    QDBusConnection bus_;
    X11Selections* x11_;
    QByteArray selection_;
    QDBusServiceWatcher watcher_;
    bool busTray_ = false;
};

}  // namespace sorvane::ui
