#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "ui/design/Theme.h"

namespace sorvane::ui {

// What the desktop publishes through the freedesktop settings portal and the window uses: the
// light or dark preference, the animation switch and, for a desktop whose programs read the GNOME
// interface settings, the interface font, the icon theme and the pointer's timings. A setting the
// portal does not give stays empty.
struct DesktopSettings {
    // 1 "prefer dark" and 2 "prefer light"; 0 "no preference" and anything else give none.
    std::optional<ColorScheme> colorScheme;
    std::optional<bool> reduceMotion;
    // The family of the interface font ("Cantarell" of "Cantarell 11").
    QString fontFamily;
    QString iconTheme;
    std::optional<int> doubleClickInterval;  // milliseconds
    std::optional<int> cursorFlashTime;      // milliseconds of a whole blink; 0: no blinking
    std::optional<int> startDragDistance;    // pixels
};

// The namespaces the window reads, in the portal's form (namespace, then key to value).
using PortalSettings = QMap<QString, QVariantMap>;

// The settings in `all`, as the portal's ReadAll answers. Values of the wrong type or out of range
// are left out.
DesktopSettings desktopSettingsFrom(const PortalSettings& all);
// The preference a "color-scheme" value of the "org.freedesktop.appearance" namespace names.
std::optional<ColorScheme> colorSchemeFrom(const QVariant& value);

// Puts the interface font's family, the icon theme and the pointer's timings of `settings` into
// force for the application; what they leave empty stays as it is. For a window that does not load
// the desktop's own toolkit, which would otherwise have read them.
void applyInterfaceSettings(const DesktopSettings& settings);

// Reads the desktop's settings once, when made, in one round trip that waits at most 250 ms (a
// slow or absent portal must not hold up the window: it then reads as publishing nothing), and
// follows the light or dark preference while the program runs. Main thread only.
class DesktopSettingsPortal final : public QObject {
    Q_OBJECT

public:
    explicit DesktopSettingsPortal(QDBusConnection bus, QObject* parent = nullptr);

    const DesktopSettings& settings() const { return settings_; }

signals:
    // The desktop changed its light or dark preference; settings() holds the new one.
    void colorSchemeChanged();

public slots:
    // For the bus: it delivers a signal only to a public slot.
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    DesktopSettings settings_;
};

}  // namespace sorvane::ui
