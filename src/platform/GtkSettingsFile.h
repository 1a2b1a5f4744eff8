#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopSettings.h"
#include "platform/Locale.h"

namespace sorvane {

// GTK 3's own settings files (settings.ini), which hold a desktop's theme, font and pointer
// settings where no settings manager publishes them (no X settings manager runs, or Wayland).

// The keys of the [Settings] group of one file that the window uses, in GTK's value syntax
// (GLib's key files: "true"/"false"/"1"/"0", decimal integers, strings with the escapes of a
// blank, a line break, a tab, a carriage return and a backslash). A value GTK would refuse is
// absent and marked unusable, an empty name absent; a key given twice takes its last value.
DesktopSettings parseGtkSettingsFile(std::string_view text);

// The files GTK reads, in its order of precedence: $XDG_CONFIG_HOME/gtk-3.0/settings.ini (else
// under `home`/.config), each folder of $XDG_CONFIG_DIRS (else /etc/xdg), then /etc/gtk-3.0.
std::vector<std::string> gtkSettingsFiles(const EnvironmentLookup& environment,
                                          const std::string& home);

// Reads a whole file, none when it cannot.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// The settings of `files` together: each key from the first file that gives it a valid value.
DesktopSettings readGtkSettings(const std::vector<std::string>& files, const FileReader& read);

}  // namespace sorvane
