#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DesktopSettings.h"
#include "platform/Locale.h"

namespace sorvane::ui {

// The platform theme the window asks the toolkit for, chosen before the application object
// exists. On a GTK-based desktop the toolkit's own choice is its GTK 3 theme, which loads GTK into
// the process (over twice the memory, a second accessible application with the window's process
// id) for nothing the window uses: it draws its own design and opens the toolkit's own dialogs.
// The window takes the toolkit's built-in themes instead: "kde" on KDE (it reads the desktop's own
// settings file), "gnome" on the GTK-based desktops and "generic" elsewhere. None where the user
// named a theme (QT_QPA_PLATFORMTHEME): that choice stands.
std::optional<std::string> windowPlatformTheme(const EnvironmentLookup& environment);

// Whether the theme is the one that stands in for the desktop's GTK settings, which the window
// then reads from the desktop's own sources of them instead (the settings portal, the X settings
// manager, GTK's settings files).
bool readsGnomeSettings(const std::string& theme);

// The desktop the window runs on, by the sources of its settings, judged like the theme: KDE
// where it is among the current desktop's names (else the older variables), else the first of
// them that is GNOME or Unity, or another GTK-based desktop (XFCE, MATE, Cinnamon, LXDE).
DesktopKind desktopKind(const EnvironmentLookup& environment);

// The arguments the application object is made with: the program's own, with the chosen theme
// (if any) put first, where the toolkit reads it. No environment variable is set, so the programs
// the window starts get the environment it was started with.
class ToolkitArguments {
public:
    ToolkitArguments(int argc, char** argv, const std::optional<std::string>& theme);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    // For the application object, which keeps both for its lifetime (and may shorten the count).
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> added_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

}  // namespace sorvane::ui
