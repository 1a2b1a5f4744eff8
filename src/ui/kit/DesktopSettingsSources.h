#pragma once

#include <QDBusConnection>
#include <QObject>
#include <chrono>
#include <string>
#include <vector>

#include "platform/DesktopSettings.h"
#include "ui/kit/DesktopSettingsFollower.h"
#include "ui/kit/SettingsPortal.h"

namespace sorvane::ui {

class X11Selections;

// Reads the desktop's settings into `follower` from every source this desktop publishes them
// through: the settings portal (asked once at start, waiting at most kPortalWait, then followed
// whenever it answers or signals), the X settings manager's table (read at start, again whenever
// it is replaced and when a new manager starts, gone when the manager ends) and GTK's settings
// files `gtkFiles` (read at start). On KDE the portal alone: the desktop's own settings reach the
// toolkit through its KDE theme. Main thread only; the follower and `x11` (none without an X
// connection) must outlive it.
class DesktopSettingsSources final : public QObject {
    Q_OBJECT

public:
    // A slow or absent portal must not hold up the window.
    static constexpr std::chrono::milliseconds kPortalWait{250};

    DesktopSettingsSources(DesktopSettingsFollower& follower, DesktopKind kind, QDBusConnection bus,
                           X11Selections* x11, const std::vector<std::string>& gtkFiles);

private:
    SettingsPortal portal_;
};

}  // namespace sorvane::ui
