#include "ui/kit/PortalSettings.h"

#include <QDBusVariant>
#include <limits>

namespace sorvane::ui {
namespace {

const QString kAppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeMouseNamespace = QStringLiteral("org.gnome.desktop.peripherals.mouse");

// Older portals wrap a value in one variant more.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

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

// An empty name names nothing.
std::optional<std::string> portalText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

template <class Check>
auto checkedInteger(const QVariant& value, Check check) -> decltype(check(int64_t{})) {
    const std::optional<int64_t> number = portalInteger(value);
    if (!number) return std::nullopt;
    return check(*number);
}

}  // namespace

QStringList portalNamespaces() {
    return {kAppearanceNamespace, kGnomeInterfaceNamespace, kGnomeMouseNamespace};
}

DesktopSettings desktopSettingsFromPortal(const PortalSettings& settings) {
    DesktopSettings read;
    const auto value = [&settings](const QString& group, const char* key) {
        return unwrapped(settings.value(group).value(QLatin1String(key)));
    };
    if (const std::optional<int64_t> scheme =
            portalInteger(value(kAppearanceNamespace, "color-scheme"))) {
        read.colorPreference = *scheme == 1   ? ColorPreference::dark
                               : *scheme == 2 ? ColorPreference::light
                                              : ColorPreference::none;
    }
    const QString& gnome = kGnomeInterfaceNamespace;
    read.animations = portalBoolean(value(gnome, "enable-animations"));
    if (const std::optional<std::string> font = portalText(value(gnome, "font-name"))) {
        if (std::string family = fontFamilyOf(*font); !family.empty())
            read.fontFamily = std::move(family);
    }
    read.iconTheme = portalText(value(gnome, "icon-theme"));
    read.themeName = portalText(value(gnome, "gtk-theme"));
    read.cursorBlink = portalBoolean(value(gnome, "cursor-blink"));
    read.cursorBlinkTime = checkedInteger(value(gnome, "cursor-blink-time"), cursorBlinkTimeOf);
    read.doubleClickInterval =
        checkedInteger(value(kGnomeMouseNamespace, "double-click"), doubleClickIntervalOf);
    read.dragDistance =
        checkedInteger(value(kGnomeMouseNamespace, "drag-threshold"), dragDistanceOf);
    return read;
}

}  // namespace sorvane::ui
