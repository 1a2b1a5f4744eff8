/*
 * Turns what the desktop's settings sources publish into one DesktopLook. replaced and overlaid
 * fold a source's new whole table, or a single change, over what it held last; both go through
 * merged. The …Of helpers keep pointer timings within inclusive ranges and reduce a font
 * description to its first family. desktopLook then reads each key from the sources in an order
 * set by the desktop kind, and the portal's color preference decides the scheme first.
 */
#include "platform/DesktopSettings.h"

#include <array>
#include <charconv>
#include <vector>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

// Bounds are inclusive, and the narrowing cast only sees values inside them: with 1 and 60000, the
// value 60000 gives 60000, while 0 or 60001 give none.
std::optional<int> within(int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

// `update` over `held`, key by key: a usable value replaces; a key marked unusable keeps the held
// value; an absent one is dropped where the update is a whole table.
DesktopSettings merged(DesktopSettings held, const DesktopSettings& update, bool wholeTable) {
    forEachDesktopSetting([&](DesktopKey key, auto member) {
        if (update.*member) {
            held.*member = update.*member;
        } else if (wholeTable && !update.unusable.contains(key)) {
            (held.*member).reset();
        }
    });
    // The marks are cleared because the result stands as a held table, which marks nothing
    // unusable; they steer only this one merge.
    held.unusable.clear();
    return held;
}

bool isStyleWord(std::string_view word) {
    static constexpr std::array<std::string_view, 18> kStyleWords = {
        "normal",      "roman",      "oblique",    "italic",      "small-caps", "thin",
        "ultra-light", "light",      "semi-light", "book",        "medium",     "semi-bold",
        "bold",        "ultra-bold", "heavy",      "ultra-heavy", "condensed",  "expanded"};
    // Compared in ASCII lowercase, so "Bold" and "BOLD" both match "bold".
    const std::string lower = asciiLowercased(word);
    for (std::string_view style : kStyleWords) {
        if (lower == style) return true;
    }
    return false;
}

bool isSize(std::string_view word) {
    // The suffix is cut only from a word longer than two bytes, so "11px" reads as 11, while a
    // bare "px" reaches from_chars whole and fails.
    if (word.size() > 2 && word.substr(word.size() - 2) == "px") word.remove_suffix(2);
    double size = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), size);
    // Only a word parsed to its last byte counts: "10.5" is a size, "10pt" is not.
    return error == std::errc() && end == word.data() + word.size();
}

bool endsWithDark(std::string_view name) {
    constexpr std::string_view kDark = "-dark";
    // The five-byte tail is compared in lowercase, so "Adwaita-Dark" counts as dark too.
    return name.size() >= kDark.size() &&
           asciiLowercased(name.substr(name.size() - kDark.size())) == kDark;
}

// The first value of `key` among the sources, in the order given.
template <class T, size_t N>
std::optional<T> first(const std::array<const DesktopSettings*, N>& order,
                       std::optional<T> DesktopSettings::*key) {
    for (const DesktopSettings* source : order) {
        // A null entry is skipped, which is how the KDE order leaves out the X settings and GTK's
        // files.
        if (source && (source->*key)) return source->*key;
    }
    return std::nullopt;
}

}  // namespace

DesktopSettings replaced(const DesktopSettings& held, const DesktopSettings& table) {
    return merged(held, table, true);
}

DesktopSettings overlaid(const DesktopSettings& held, const DesktopSettings& change) {
    return merged(held, change, false);
}

std::optional<int> doubleClickIntervalOf(int64_t milliseconds) {
    return within(milliseconds, 1, 60000);
}

std::optional<int> dragDistanceOf(int64_t pixels) { return within(pixels, 1, 1000); }

std::optional<int> cursorBlinkTimeOf(int64_t milliseconds) {
    return within(milliseconds, 1, 60000);
}

std::optional<std::string> fontFamilyOf(std::string_view description) {
    std::vector<std::string_view> words = splitText(description, ' ', false);
    // Only the last word is tried as a size, and only once. Style words are then dropped from the
    // end, but the first word always stays, so "Bold 11" gives "Bold". Traced: "Noto Sans Bold
    // 10.5" loses 10.5, then Bold, leaving "Noto Sans".
    if (!words.empty() && isSize(words.back())) words.pop_back();
    while (words.size() > 1 && isStyleWord(words.back())) words.pop_back();
    const std::string families = joinedText({words.begin(), words.end()}, " ");
    // The text is cut at the first comma after rejoining: "Ubuntu, Sans 11" becomes "Ubuntu, Sans"
    // and then "Ubuntu", and the trim drops the spaces left around the family.
    std::string family(trimmedOf(std::string_view(families).substr(0, families.find(','))));
    // A description made only of spaces, or one starting with a comma, leaves nothing and gives
    // none.
    if (family.empty()) return std::nullopt;
    return family;
}

DesktopLook desktopLook(DesktopKind kind, bool interfaceSettings, const DesktopSources& sources) {
    const DesktopSettings* portal = &sources.portal;
    const DesktopSettings* xsettings = &sources.xsettings;
    const DesktopSettings* files = &sources.gtkFiles;
    std::array<const DesktopSettings*, 3> order{portal, xsettings, files};
    if (kind == DesktopKind::gtk) order = {xsettings, files, portal};
    if (kind == DesktopKind::kde) order = {portal, nullptr, nullptr};

    DesktopLook look;
    // Read from the portal whatever the kind, so a stated dark or light wins even where the portal
    // comes last in the order.
    const ColorPreference stated = portal->colorPreference.value_or(ColorPreference::none);
    if (stated != ColorPreference::none) {
        look.scheme = stated;
    } else if (kind != DesktopKind::kde) {
        const std::optional<std::string> theme = first(order, &DesktopSettings::themeName);
        // Comparing the optional with true is false when no source holds the key, so only an
        // explicit preference counts.
        if (first(order, &DesktopSettings::preferDarkTheme) == true ||
            (theme && endsWithDark(*theme)))
            look.scheme = ColorPreference::dark;
    }
    // Motion is reduced only where the first source holding the key says false; when no source
    // holds it, motion stays on.
    look.reduceMotion = first(order, &DesktopSettings::animations) == false;
    if (!interfaceSettings) return look;

    look.fontFamily = first(order, &DesktopSettings::fontFamily).value_or("");
    look.iconTheme = first(order, &DesktopSettings::iconTheme).value_or("");
    look.doubleClickInterval = first(order, &DesktopSettings::doubleClickInterval);
    look.dragDistance = first(order, &DesktopSettings::dragDistance);
    // An explicit false wins over any blink time and gives 0. An absent cursorBlink falls through
    // to the blink time, which may itself be none.
    if (first(order, &DesktopSettings::cursorBlink) == false) {
        look.cursorFlashTime = 0;
    } else {
        look.cursorFlashTime = first(order, &DesktopSettings::cursorBlinkTime);
    }
    return look;
}

}  // namespace sorvane
