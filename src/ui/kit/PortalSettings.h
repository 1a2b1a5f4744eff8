#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/DesktopSettings.h"

namespace sorvane::ui {

// The freedesktop settings portal's settings in its own form: namespace, then key to value.
using PortalSettings = QMap<QString, QVariantMap>;

// The namespaces the window reads: the light or dark preference, and GNOME's interface and mouse
// settings.
QStringList portalNamespaces();

// The settings among `settings` (a whole answer, or the one setting of a change) that the window
// uses. A value of the wrong type or out of range is absent and marked unusable, a blank name
// absent; a color-scheme that names neither dark nor light is "no preference".
DesktopSettings desktopSettingsFromPortal(const PortalSettings& settings);

}  // namespace sorvane::ui
