#include "platform/GtkSettingsFile.h"

#include <charconv>
#include <cstdint>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::optional<bool> keyFileBoolean(std::string_view value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

std::optional<int64_t> keyFileInteger(std::string_view value) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

// A string value with its escapes undone; none for an escape GLib does not know.
std::optional<std::string> keyFileString(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return text;
}

// An empty name names nothing.
std::optional<std::string> keyFileName(std::string_view value) {
    std::optional<std::string> name = keyFileString(value);
    if (name && name->empty()) return std::nullopt;
    return name;
}

void readKey(DesktopSettings& settings, std::string_view key, std::string_view value) {
    if (key == "gtk-theme-name") {
        settings.themeName = keyFileName(value);
    } else if (key == "gtk-application-prefer-dark-theme") {
        settings.preferDarkTheme = keyFileBoolean(value);
    } else if (key == "gtk-enable-animations") {
        settings.animations = keyFileBoolean(value);
    } else if (key == "gtk-font-name") {
        settings.fontFamily.reset();
        if (const auto font = keyFileString(value)) {
            if (std::string family = fontFamilyOf(*font); !family.empty())
                settings.fontFamily = std::move(family);
        }
    } else if (key == "gtk-icon-theme-name") {
        settings.iconTheme = keyFileName(value);
    } else if (key == "gtk-double-click-time") {
        const auto number = keyFileInteger(value);
        settings.doubleClickInterval = number ? doubleClickIntervalOf(*number) : std::nullopt;
    } else if (key == "gtk-dnd-drag-threshold") {
        const auto number = keyFileInteger(value);
        settings.dragDistance = number ? dragDistanceOf(*number) : std::nullopt;
    } else if (key == "gtk-cursor-blink") {
        settings.cursorBlink = keyFileBoolean(value);
    } else if (key == "gtk-cursor-blink-time") {
        const auto number = keyFileInteger(value);
        settings.cursorBlinkTime = number ? cursorBlinkTimeOf(*number) : std::nullopt;
    }
}

}  // namespace

DesktopSettings parseGtkSettingsFile(std::string_view text) {
    DesktopSettings settings;
    bool inSettings = false;
    for (std::string_view line : splitText(text, '\n', false)) {
        line = trimmedOf(line, kBlanks);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inSettings = line == "[Settings]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSettings || equals == std::string_view::npos) continue;
        readKey(settings, trimmedOf(line.substr(0, equals), kBlanks),
                trimmedOf(line.substr(equals + 1), kBlanks));
    }
    return settings;
}

std::vector<std::string> gtkSettingsFiles(const EnvironmentLookup& environment,
                                          const std::string& home) {
    constexpr const char* kFile = "/gtk-3.0/settings.ini";
    // The base folders count only when absolute, as the base-directory rules say.
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    std::vector<std::string> files;
    const char* configHome = environment("XDG_CONFIG_HOME");
    files.push_back((absolute(configHome) ? std::string(configHome) : home + "/.config") + kFile);
    const char* configDirs = environment("XDG_CONFIG_DIRS");
    const std::string dirs = configDirs && *configDirs ? configDirs : "/etc/xdg";
    for (std::string_view dir : splitText(dirs, ':', false)) {
        if (dir.front() == '/') files.push_back(std::string(dir) + kFile);
    }
    files.push_back(std::string("/etc") + kFile);
    return files;
}

DesktopSettings readGtkSettings(const std::vector<std::string>& files, const FileReader& read) {
    DesktopSettings settings;
    // The most important file goes over the others, so it is laid last.
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        if (const std::optional<std::string> text = read(*file))
            settings = overlaid(settings, parseGtkSettingsFile(*text));
    }
    return settings;
}

}  // namespace sorvane
