/*
 * Picks the toolkit's platform theme from environment variables before the application object
 * exists, and hands it over as command-line arguments. desktopNames reduces the environment to a
 * list of lower-case desktop names, which both windowPlatformTheme and desktopKind then classify.
 */
#include "ui/shell/PlatformTheme.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/AsciiText.h"

namespace sorvane::ui {
namespace {

// The desktops whose programs follow GTK's settings, as the toolkit names them (in lower case:
// the names are compared without regard to case).
constexpr std::array<std::string_view, 6> kGtkDesktops = {"gnome", "x-cinnamon", "unity",
                                                          "mate",  "xfce",       "lxde"};

bool isGtkDesktop(const std::string& name) {
    return std::find(kGtkDesktops.begin(), kGtkDesktops.end(), name) != kGtkDesktops.end();
}

// An unset variable and an empty one both count as absent.
bool present(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value && *value;
}

// The desktop as the toolkit tells it, in lower case: the current desktop's names, else the older
// variables.
std::vector<std::string> desktopNames(const EnvironmentLookup& environment) {
    if (present(environment, "XDG_CURRENT_DESKTOP")) {
        const std::string list = asciiLowercased(environment("XDG_CURRENT_DESKTOP"));
        // For example "ubuntu:GNOME" becomes {"ubuntu", "gnome"}.
        const std::vector<std::string_view> names = splitText(list, ':', true);
        return {names.begin(), names.end()};
    }
    if (present(environment, "KDE_FULL_SESSION")) return {"kde"};
    if (present(environment, "GNOME_DESKTOP_SESSION_ID")) return {"gnome"};
    const char* sessionValue = environment("DESKTOP_SESSION");
    std::string session = sessionValue ? sessionValue : "";
    // rfind gives npos when there is no '/', and npos + 1 wraps to 0, so the whole value stays;
    // "/usr/share/xsessions/gnome" becomes "gnome".
    session = session.substr(session.rfind('/') + 1);
    if (session == "gnome" || session == "xfce" || session == "kde") return {session};
    return {};
}

}  // namespace

std::optional<std::string> windowPlatformTheme(const EnvironmentLookup& environment) {
    if (present(environment, "QT_QPA_PLATFORMTHEME")) return std::nullopt;
    const std::vector<std::string> names = desktopNames(environment);
    // KDE wins wherever it stands in the list: {"gnome", "kde"} gives "kde".
    if (std::find(names.begin(), names.end(), "kde") != names.end()) return "kde";
    if (std::any_of(names.begin(), names.end(), isGtkDesktop)) return "gnome";
    return "generic";
}

bool readsGnomeSettings(const std::string& theme) { return theme == "gnome"; }

DesktopKind desktopKind(const EnvironmentLookup& environment) {
    const std::vector<std::string> names = desktopNames(environment);
    if (std::find(names.begin(), names.end(), "kde") != names.end()) return DesktopKind::kde;
    // After KDE, the first recognised name decides: {"xfce", "gnome"} gives gtk, not gnome.
    for (const std::string& name : names) {
        if (name == "gnome" || name == "unity") return DesktopKind::gnome;
        if (isGtkDesktop(name)) return DesktopKind::gtk;
    }
    return DesktopKind::other;
}

ToolkitArguments::ToolkitArguments(int argc, char** argv, const std::optional<std::string>& theme) {
    // pointers_ holds char pointers into added_'s strings, which never change afterwards; that is
    // why copying is deleted.
    if (theme) added_ = {"-platformtheme", *theme};
    pointers_.reserve(static_cast<std::size_t>(argc) + added_.size() + 1);
    if (argc > 0) pointers_.push_back(argv[0]);
    for (std::string& argument : added_) pointers_.push_back(argument.data());
    for (int i = 1; i < argc; ++i) pointers_.push_back(argv[i]);
    // Example: argv {"prog", "-x"} with theme "gnome" gives prog -platformtheme gnome -x, argc_ 4,
    // and then a null pointer after the last argument.
    argc_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

}  // namespace sorvane::ui
