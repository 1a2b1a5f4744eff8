#pragma once

#include <QObject>
#include <functional>

#include "platform/Settings.h"
#include "state/AppearanceMode.h"

namespace sorvane {

// The application's appearance setting (settings::appearance) and its application to the running
// program. The mode is published: a stored text that names no mode reads as system, which follows
// the desktop, and stays stored as it is until another mode is chosen. What applying means (the
// window style and its light and dark palettes, or the desktop's own palette) belongs to the
// window layer, which hands it in: the state library holds no palette.
//
// The application creates one at start-up, before its first window, so the stored appearance is
// in force when the window appears. Main thread only; the settings store must outlive it.
class ThemeManager final : public QObject {
    Q_OBJECT

public:
    using Applier = std::function<void(AppearanceMode)>;

    // Reads the stored mode and applies it at once.
    ThemeManager(UserDefaults& defaults, Applier apply, QObject* parent = nullptr);

    AppearanceMode mode() const { return mode_; }
    // Stores the mode, publishes it (modeChanged(), also for an equal mode) and applies it.
    void choose(AppearanceMode mode);
    // The desktop changed its own appearance: applied again while the mode follows it; a light or
    // dark choice stays as it is.
    void desktopAppearanceChanged();

signals:
    void modeChanged();

private:
    UserDefaults& defaults_;
    Applier apply_;
    AppearanceMode mode_;
};

}  // namespace sorvane
