#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A request from outside the window to uninstall one application bundle, named by its path.
// The desktop hand-over stores the path in pendingExternalUninstallPath() first and then posts the
// notification named below with the path under externalUninstallPathKey, so that a request made
// before the state container exists is not lost.

inline constexpr std::string_view externalUninstallNotification = "Sorvane.ExternalUninstall";
inline constexpr std::string_view externalUninstallPathKey = "path";

// The request that no one has taken yet. Main thread only.
std::optional<std::string>& pendingExternalUninstallPath();

// The in-process channel of the notification: the hand-over posts, the state container listens.
// Main thread only; created on first use and kept for the process's life.
class ExternalUninstallCenter final : public QObject {
    Q_OBJECT

public:
    static ExternalUninstallCenter& shared();

    // Tells every subscriber now, in the calling turn. `path` is none when the notification
    // carried no path text.
    void post(const std::optional<std::string>& path) { emit requested(path); }

signals:
    void requested(const std::optional<std::string>& path);
};

}  // namespace sorvane
