#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace sorvane {

// The light or dark preference a desktop states; "no preference" is a statement of its own.
enum class ColorPreference { none, dark, light };

// The settings of DesktopSettings by name, in the order of their members.
enum class DesktopKey {
    colorPreference,
    themeName,
    preferDarkTheme,
    animations,
    fontFamily,
    iconTheme,
    doubleClickInterval,
    dragDistance,
    cursorBlink,
    cursorBlinkTime,
};

// What one source of the desktop's settings publishes (the settings portal, the X settings
// manager, GTK's settings files), each key in the window's terms. A key the source does not
// hold, or holds as an empty name, is absent; one it holds with a value of the wrong type or out
// of range is absent too, and marked unusable.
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
    // The keys held with a value the window cannot use: where the source published a valid one
    // before, that one stays in force.
    std::set<DesktopKey> unusable;

    bool operator==(const DesktopSettings&) const = default;
};

// Each setting's member, in the order of DesktopKey.
inline constexpr std::tuple kDesktopSettingMembers{
    &DesktopSettings::colorPreference,     &DesktopSettings::themeName,
    &DesktopSettings::preferDarkTheme,     &DesktopSettings::animations,
    &DesktopSettings::fontFamily,          &DesktopSettings::iconTheme,
    &DesktopSettings::doubleClickInterval, &DesktopSettings::dragDistance,
    &DesktopSettings::cursorBlink,         &DesktopSettings::cursorBlinkTime};
static_assert(std::tuple_size_v<decltype(kDesktopSettingMembers)> ==
              static_cast<size_t>(DesktopKey::cursorBlinkTime) + 1);

// Calls `visit(key, member)` for every setting, in the order of DesktopKey.
template <class Visit>
void forEachDesktopSetting(Visit&& visit) {
    [&visit]<size_t... index>(std::index_sequence<index...>) {
        (visit(static_cast<DesktopKey>(index), std::get<index>(kDesktopSettingMembers)), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(kDesktopSettingMembers)>>());
}

template <DesktopKey key>
inline constexpr auto kDesktopSettingMember =
    std::get<static_cast<size_t>(key)>(kDesktopSettingMembers);

// The type of a setting: an optional value.
template <DesktopKey key>
using DesktopSettingValue =
    std::remove_cvref_t<decltype(std::declval<DesktopSettings&>().*kDesktopSettingMember<key>)>;

// Records what a source holds for the setting `key`: `value` in the window's terms, or none for
// a value of the wrong type or out of range, which marks the setting unusable. A later record of
// the same key replaces an earlier one.
template <DesktopKey key>
void putSetting(DesktopSettings& settings, DesktopSettingValue<key> value) {
    const bool usable = value.has_value();
    settings.*kDesktopSettingMember<key> = std::move(value);
    if (usable) {
        settings.unusable.erase(key);
    } else {
        settings.unusable.insert(key);
    }
}

// What a source published last, `held` (which marks nothing unusable), with its whole table
// `table` in its place: a key the table no longer holds is gone, so that what the sources below
// say, else the window's own default, comes into force; a key it holds unusably keeps its held
// value.
DesktopSettings replaced(const DesktopSettings& held, const DesktopSettings& table);

// What a source published last, `held`, with one change it signals: a key the change holds with
// a usable value replaces, every other key stays.
DesktopSettings overlaid(const DesktopSettings& held, const DesktopSettings& change);

// The values a pointer setting can sensibly hold; none outside them.
std::optional<int> doubleClickIntervalOf(int64_t milliseconds);
std::optional<int> dragDistanceOf(int64_t pixels);
std::optional<int> cursorBlinkTimeOf(int64_t milliseconds);

// The family of a font description such as "Cantarell 11", "Noto Sans Bold 10.5" or
// "Ubuntu, Sans 11": its first family, without the size and the style words that follow it;
// none where it names no family.
std::optional<std::string> fontFamilyOf(std::string_view description);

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
