#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace sorvane {

// The desktop's login item: an XDG autostart entry, "<config home>/autostart/sorvane.desktop",
// that starts the program when the user logs in. Its presence is the whole state: writing it turns
// launching at login on, removing it turns it off.

// One argument of a desktop entry's Exec key, written so that the desktop reads back exactly
// `argument`: quoted when it holds a reserved character (the quote escapes inside, the "%" of
// field codes doubled, the backslashes doubled again for the file's own escapes). None when the
// argument cannot be written there at all (empty, not UTF-8, or holding a control character).
std::optional<std::string> desktopEntryExecArgument(std::string_view argument);

// The entry that starts `executable` with no arguments, written so that the desktops' loaders
// (GLib's among them) accept it and start exactly that path; none when no such entry exists for
// the path (it cannot be written in an Exec key, or it holds a "%" and also a "=" or is not
// absolute).
std::optional<std::string> autostartEntry(std::string_view executable);

// "<configHome>/autostart/sorvane.desktop".
std::string autostartEntryPath(std::string_view configHome);

// Writes the entry atomically (0644), creating the autostart folder (0700) when it is missing.
// The message of a failure names the step and the path.
Status installAutostartEntry(std::string_view configHome, std::string_view executable);

// Removes the entry; an entry that is already gone is no failure.
Status removeAutostartEntry(std::string_view configHome);

}  // namespace sorvane
