#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A request from outside the window to uninstall one application bundle, named by its path.
// The desktop hand-over stores the path in the center's pendingPath() first and then posts the
// notification named below with the path under externalUninstallPathKey, so that a request made
// before the state container exists is not lost.

inline constexpr std::string_view externalUninstallNotification = "Sorvane.ExternalUninstall";
inline constexpr std::string_view externalUninstallPathKey = "path";

// The in-process channel of the notification: the hand-over posts, the state container listens.
// The application makes one at start-up, before the hand-over can deliver anything, and keeps it
// for its whole run. Main thread only.
class ExternalUninstallCenter final : public QObject {
    Q_OBJECT

public:
    // The request that no one has taken yet.
    std::optional<std::string>& pendingPath() { return pendingPath_; }

    // Tells every subscriber now, in the calling turn. `path` is none when the notification
    // carried no path text.
    void post(const std::optional<std::string>& path) { emit requested(path); }

signals:
    void requested(const std::optional<std::string>& path);

private:
    std::optional<std::string> pendingPath_;
};

}  // namespace sorvane
