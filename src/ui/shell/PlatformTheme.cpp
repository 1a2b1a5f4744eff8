#include "ui/shell/PlatformTheme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace sorvane::ui {
namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        const std::string::size_type end = std::min(list.find(':', start), list.size());
        names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The desktops whose programs follow GTK's settings, as the toolkit names them.
constexpr std::array<std::string_view, 6> kGtkDesktops = {"GNOME", "X-CINNAMON", "UNITY",
                                                          "MATE",  "XFCE",       "LXDE"};

bool isGtkDesktop(const std::string& name) {
    return std::find(kGtkDesktops.begin(), kGtkDesktops.end(), name) != kGtkDesktops.end();
}

bool present(const EnvironmentLookup& environment, const char* name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

// The desktop as the toolkit tells it: the current desktop's names, else the older variables.
std::vector<std::string> desktopNames(const EnvironmentLookup& environment) {
    if (const std::optional<std::string> current = environment("XDG_CURRENT_DESKTOP");
        current && !current->empty())
        return split(upper(*current));
    if (present(environment, "KDE_FULL_SESSION")) return {"KDE"};
    if (present(environment, "GNOME_DESKTOP_SESSION_ID")) return {"GNOME"};
    std::string session = environment("DESKTOP_SESSION").value_or("");
    session = session.substr(session.rfind('/') + 1);
    if (session == "gnome") return {"GNOME"};
    if (session == "xfce") return {"XFCE"};
    if (session == "kde") return {"KDE"};
    return {};
}

}  // namespace

std::optional<std::string> windowPlatformTheme(const EnvironmentLookup& environment) {
    if (present(environment, "QT_QPA_PLATFORMTHEME")) return std::nullopt;
    const std::vector<std::string> names = desktopNames(environment);
    if (std::find(names.begin(), names.end(), "KDE") != names.end()) return "kde";
    if (std::any_of(names.begin(), names.end(), isGtkDesktop)) return "gnome";
    return "generic";
}

bool readsGnomeSettings(const std::string& theme) { return theme == "gnome"; }

ToolkitArguments::ToolkitArguments(int argc, char** argv, const std::optional<std::string>& theme) {
    if (theme) added_ = {"-platformtheme", *theme};
    pointers_.reserve(static_cast<std::size_t>(argc) + added_.size() + 1);
    if (argc > 0) pointers_.push_back(argv[0]);
    for (std::string& argument : added_) pointers_.push_back(argument.data());
    for (int i = 1; i < argc; ++i) pointers_.push_back(argv[i]);
    argc_ = static_cast<int>(pointers_.size());
    pointers_.push_back(nullptr);
}

}  // namespace sorvane::ui
