/*
 * Turns the settings portal's answer into the window's DesktopSettings. For each setting the
 * window uses, it finds the namespace and key, strips any nested D-Bus variants and drops blank
 * text. A per-key reader then converts the value, and the reader's result goes to putSetting.
 * Readers are strict about type: an integer where a boolean is expected gives none, not a truthy
 * value. A key missing from the map leaves its setting untouched, so the same function serves a
 * full answer and a single changed setting.
 */
#include "ui/kit/PortalSettings.h"

#include <QDBusVariant>
#include <limits>

namespace sorvane::ui {
namespace {

// These names must match those returned by portalNamespaces, or the values asked for would never
// be found here.
const QString kAppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeMouseNamespace = QStringLiteral("org.gnome.desktop.peripherals.mouse");

// Older portals wrap a value in one variant more.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = qvariant_cast<QDBusVariant>(value).variant();
    // A value wrapped twice or more is unwrapped to its innermost content.
    return value;
}

// Only the integer D-Bus types are accepted; a boolean, a double or a string gives none instead of
// being coerced.
std::optional<int64_t> portalInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return value.toLongLong();
        case QMetaType::ULongLong: {
            const qulonglong number = value.toULongLong();
            // An unsigned 64-bit value above the signed maximum is rejected rather than wrapping:
            // 2^63 gives none, not a negative number.
            if (number > static_cast<qulonglong>(std::numeric_limits<int64_t>::max()))
                return std::nullopt;
            return static_cast<int64_t>(number);
        }
        default:
            return std::nullopt;
    }
}

std::optional<bool> portalBoolean(const QVariant& value) {
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

std::optional<std::string> portalText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    // Surrounding whitespace is trimmed before the text is used.
    return value.toString().trimmed().toStdString();
}

std::optional<std::string> portalFontFamily(const QVariant& value) {
    const std::optional<std::string> font = portalText(value);
    // The family is derived only from text; a non-string value gives none.
    return font ? fontFamilyOf(*font) : std::nullopt;
}

std::optional<ColorPreference> portalColorPreference(const QVariant& value) {
    const std::optional<int64_t> scheme = portalInteger(value);
    if (!scheme) return std::nullopt;
    // For example, 1 gives dark, 2 gives light, and 0 or 7 give none as a preference; a value that
    // is not an integer gives an empty result instead.
    return *scheme == 1   ? ColorPreference::dark
           : *scheme == 2 ? ColorPreference::light
                          : ColorPreference::none;
}

// A pointer setting's integer, checked by `within`.
template <std::optional<int> (*within)(int64_t)>
std::optional<int> portalTiming(const QVariant& value) {
    // The range check receives the full 64-bit value, so it runs before any narrowing to int and
    // an oversized number cannot wrap into range.
    const std::optional<int64_t> number = portalInteger(value);
    if (!number) return std::nullopt;
    return within(*number);
}

// The value `settings` hold for `key` of `group`; none where they hold none or a blank text,
// which names nothing.
std::optional<QVariant> heldValue(const PortalSettings& settings, const QString& group,
                                  const char* key) {
    const auto values = settings.constFind(group);
    if (values == settings.constEnd()) return std::nullopt;
    const auto found = values->constFind(QLatin1String(key));
    if (found == values->constEnd()) return std::nullopt;
    QVariant value = unwrapped(*found);
    // The blank check runs after unwrapping, so a blank string nested inside a variant is dropped
    // too.
    if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value;
}

// The setting `key` from the portal's `name` of `group`, in the window's terms by `read`.
template <DesktopKey key, class Read>
void take(DesktopSettings& settings, const PortalSettings& portal, const QString& group,
          const char* name, Read read) {
    // putSetting is called only when the key is present and not blank; the reader's result, empty
    // or not, is passed on as it stands.
    if (const std::optional<QVariant> value = heldValue(portal, group, name))
        putSetting<key>(settings, read(*value));
}

}  // namespace

QStringList portalNamespaces() {
    return {kAppearanceNamespace, kGnomeInterfaceNamespace, kGnomeMouseNamespace};
}

// Each setting is read independently, so one bad value does not affect the others.
DesktopSettings desktopSettingsFromPortal(const PortalSettings& portal) {
    DesktopSettings read;
    take<DesktopKey::colorPreference>(read, portal, kAppearanceNamespace, "color-scheme",
                                      portalColorPreference);
    const QString& gnome = kGnomeInterfaceNamespace;
    take<DesktopKey::animations>(read, portal, gnome, "enable-animations", portalBoolean);
    take<DesktopKey::fontFamily>(read, portal, gnome, "font-name", portalFontFamily);
    take<DesktopKey::iconTheme>(read, portal, gnome, "icon-theme", portalText);
    take<DesktopKey::themeName>(read, portal, gnome, "gtk-theme", portalText);
    take<DesktopKey::cursorBlink>(read, portal, gnome, "cursor-blink", portalBoolean);
    take<DesktopKey::cursorBlinkTime>(read, portal, gnome, "cursor-blink-time",
                                      portalTiming<cursorBlinkTimeOf>);
    const QString& mouse = kGnomeMouseNamespace;
    take<DesktopKey::doubleClickInterval>(read, portal, mouse, "double-click",
                                          portalTiming<doubleClickIntervalOf>);
    take<DesktopKey::dragDistance>(read, portal, mouse, "drag-threshold",
                                   portalTiming<dragDistanceOf>);
    return read;
}

}  // namespace sorvane::ui
