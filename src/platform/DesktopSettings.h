#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// The light or dark preference a desktop states; "no preference" is a statement of its own.
enum class ColorPreference { none, dark, light };

// What one source of the desktop's settings publishes (the settings portal, the X settings
// manager, GTK's settings files), each key in the window's terms. A key the source does not
// publish, or publishes with a value of the wrong type or out of range, is absent.
struct DesktopSettings {
    // Only the settings portal states one.
    std::optional<ColorPreference> colorPreference;
    // The GTK theme ("Adwaita-dark") and whether it is asked for its dark variant.
    std::optional<std::string> themeName;
    std::optional<bool> preferDarkTheme;
    std::optional<bool> animations;
    // The family of the interface font ("Cantarell" of "Cantarell 11").
    std::optional<std::string> fontFamily;
    std::optional<std::string> iconTheme;
    std::optional<int> doubleClickInterval;  // milliseconds
    std::optional<int> dragDistance;         // pixels
    std::optional<bool> cursorBlink;
    std::optional<int> cursorBlinkTime;  // milliseconds of a whole blink

    bool operator==(const DesktopSettings&) const = default;
};

// `update` over `base`: what the update publishes replaces, what it leaves absent stays. A source
// that publishes a value of the wrong type so keeps its last valid one.
DesktopSettings overlaid(DesktopSettings base, const DesktopSettings& update);

// The values a pointer setting can sensibly hold; none outside them.
std::optional<int> doubleClickIntervalOf(int64_t milliseconds);
std::optional<int> dragDistanceOf(int64_t pixels);
std::optional<int> cursorBlinkTimeOf(int64_t milliseconds);

// The family of a font description such as "Cantarell 11", "Noto Sans Bold 10.5" or
// "Ubuntu, Sans 11": its first family, without the size and the style words that follow it.
std::string fontFamilyOf(std::string_view description);

// Which desktop the window runs on, as far as the sources of its settings go: GNOME (and the
// desktops built on its settings), the other GTK-based desktops (XFCE, MATE, Cinnamon, LXDE), whose
// own settings daemons publish X settings, KDE, or another.
enum class DesktopKind { gnome, gtk, kde, other };

// What each source published last.
struct DesktopSources {
    DesktopSettings portal;
    DesktopSettings xsettings;
    DesktopSettings gtkFiles;
};

// What the window takes from the desktop: what is put into force and shown.
struct DesktopLook {
    // Dark or light: the design's palette of that appearance; none: the desktop's own palette.
    ColorPreference scheme = ColorPreference::none;
    bool reduceMotion = false;
    // The interface settings; empty where the window leaves the toolkit's own.
    std::string fontFamily;
    std::string iconTheme;
    std::optional<int> doubleClickInterval;
    std::optional<int> cursorFlashTime;  // 0: no blinking
    std::optional<int> dragDistance;

    bool operator==(const DesktopLook&) const = default;
};

// The one merge of the sources. The portal's light or dark preference decides on every desktop;
// without one, a GTK theme that asks for dark (its dark variant preferred, or a name ending in
// "-dark") gives the dark appearance, except on KDE, which states its appearance through the
// portal alone. Each other key comes from the first source that publishes it: on GNOME the
// portal, then the X settings, then GTK's files; on the other GTK-based desktops the X settings,
// then GTK's files, then the portal; on KDE the portal alone. The interface settings (font,
// icon theme, pointer timings) are taken only with `interfaceSettings`, where nothing else of the
// desktop's reaches the toolkit.
DesktopLook desktopLook(DesktopKind kind, bool interfaceSettings, const DesktopSources& sources);

}  // namespace sorvane
