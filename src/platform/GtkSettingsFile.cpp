/*
 * Reads GTK 3 settings.ini files into DesktopSettings. parseGtkSettingsFile trims each line, skips
 * blank lines and # comments, and tracks whether the current group is [Settings]. Each key=value
 * in that group goes to readKey, which picks a typed reader by exact key name and stores the
 * result through putSetting or takeName. gtkSettingsFiles lists the candidate paths in order of
 * precedence. readGtkSettings parses the readable ones from lowest to highest and overlays each on
 * the result.
 */
#include "platform/GtkSettingsFile.h"

#include <charconv>
#include <cstdint>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

// The carriage return is trimmed too, so files with CRLF line ends read like the others.
constexpr std::string_view kBlanks = " \t\r";

std::optional<bool> keyFileBoolean(std::string_view value) {
    // Only these exact spellings count; "True" or "yes" give none.
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

std::optional<int64_t> keyFileInteger(std::string_view value) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars takes a leading minus but not a plus, and the whole value must be used: "250"
    // gives 250, while "250ms" or an overflow gives none.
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
        // A backslash at the very end escapes nothing and makes the value invalid; otherwise
        // "My\sTheme" unescapes to "My Theme".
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

// A pointer setting's integer, checked by `within`.
template <std::optional<int> (*within)(int64_t)>
std::optional<int> keyFileTiming(std::string_view value) {
    const std::optional<int64_t> number = keyFileInteger(value);
    if (!number) return std::nullopt;
    return within(*number);
}

std::optional<std::string> keyFileFontFamily(std::string_view value) {
    const std::optional<std::string> font = keyFileString(value);
    return font ? fontFamilyOf(*font) : std::nullopt;
}

// A key that holds a name (of a theme, of a font): an empty one names nothing, so the key is
// absent, as if the file did not hold it (which a repeated key's last value also says).
template <DesktopKey key, class Read>
void takeName(DesktopSettings& settings, std::string_view value, Read read) {
    // The emptiness test is on the unescaped text; a value with a bad escape falls through to
    // read, which gives none for it.
    if (const std::optional<std::string> text = keyFileString(value); text && text->empty()) {
        (settings.*kDesktopSettingMember<key>).reset();
        settings.unusable.erase(key);
        return;
    }
    putSetting<key>(settings, read(value));
}

// Keys are compared exactly, case included; any other key leaves the settings unchanged.
void readKey(DesktopSettings& settings, std::string_view key, std::string_view value) {
    if (key == "gtk-theme-name") {
        takeName<DesktopKey::themeName>(settings, value, keyFileString);
    } else if (key == "gtk-application-prefer-dark-theme") {
        putSetting<DesktopKey::preferDarkTheme>(settings, keyFileBoolean(value));
    } else if (key == "gtk-enable-animations") {
        putSetting<DesktopKey::animations>(settings, keyFileBoolean(value));
    } else if (key == "gtk-font-name") {
        takeName<DesktopKey::fontFamily>(settings, value, keyFileFontFamily);
    } else if (key == "gtk-icon-theme-name") {
        takeName<DesktopKey::iconTheme>(settings, value, keyFileString);
    } else if (key == "gtk-double-click-time") {
        putSetting<DesktopKey::doubleClickInterval>(settings,
                                                    keyFileTiming<doubleClickIntervalOf>(value));
    } else if (key == "gtk-dnd-drag-threshold") {
        putSetting<DesktopKey::dragDistance>(settings, keyFileTiming<dragDistanceOf>(value));
    } else if (key == "gtk-cursor-blink") {
        putSetting<DesktopKey::cursorBlink>(settings, keyFileBoolean(value));
    } else if (key == "gtk-cursor-blink-time") {
        putSetting<DesktopKey::cursorBlinkTime>(settings, keyFileTiming<cursorBlinkTimeOf>(value));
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
            // Any other header stops reading until the next [Settings]; keys before the first
            // header are ignored because inSettings starts false.
            inSettings = line == "[Settings]";
            continue;
        }
        // The line splits at the first '=', so a value may itself hold '='.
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
    // Example: with XDG_CONFIG_HOME unset and home "/home/u", this gives
    // "/home/u/.config/gtk-3.0/settings.ini".
    files.push_back((absolute(configHome) ? std::string(configHome) : home + "/.config") + kFile);
    const char* configDirs = environment("XDG_CONFIG_DIRS");
    // An empty XDG_CONFIG_DIRS counts as unset.
    const std::string dirs = configDirs && *configDirs ? configDirs : "/etc/xdg";
    for (std::string_view dir : splitText(dirs, ':', false)) {
        // Relative entries in the list are skipped.
        if (dir.front() == '/') files.push_back(std::string(dir) + kFile);
    }
    // Added last, /etc/gtk-3.0 has the lowest precedence.
    files.push_back(std::string("/etc") + kFile);
    return files;
}

DesktopSettings readGtkSettings(const std::vector<std::string>& files, const FileReader& read) {
    DesktopSettings settings;
    // The most important file goes over the others, so it is laid last.
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        // A file that cannot be read adds nothing, and the others still overlay.
        if (const std::optional<std::string> text = read(*file))
            settings = overlaid(settings, parseGtkSettingsFile(*text));
    }
    return settings;
}

}  // namespace sorvane
