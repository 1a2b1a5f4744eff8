/*
 * Reads the desktop's appearance settings and the GNOME interface and mouse settings from the
 * freedesktop settings portal, and turns them into DesktopSettings. The constructor first
 * subscribes to SettingChanged. Then, only if the portal service is already registered, it makes
 * one blocking ReadAll call limited to kPortalTimeoutMs, checks the reply's shape and passes the
 * map to desktopSettingsFrom. The anonymous helpers reject values of the wrong type or range, so a
 * missing or odd value leaves its field empty. Afterwards settingChanged follows only the color
 * scheme, and applyInterfaceSettings puts the other fields into force for the application.
 */
#include "ui/kit/DesktopSettingsPortal.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QIcon>
#include <QStringList>
#include <QStyleHints>
#include <limits>

namespace sorvane::ui {
namespace {

// The desktop's settings must not hold up the window: the one question waits this long at most.
constexpr int kPortalTimeoutMs = 250;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeMouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");

// Older portals wrap a value in one variant more.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// Accepts only the integer metatypes listed; Bool, Double and strings give none. A ULongLong above
// qint64's maximum, such as 2^63, gives none instead of wrapping to a negative number.
std::optional<qint64> integer(const QVariant& value) {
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
            if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return static_cast<qint64>(number);
        }
        default:
            return std::nullopt;
    }
}

std::optional<bool> boolean(const QVariant& value) {
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

QString text(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// A timing in milliseconds or a distance in pixels that a pointer setting can sensibly hold.
std::optional<int> bounded(const QVariant& value, qint64 lowest, qint64 highest) {
    const std::optional<qint64> number = integer(value);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    // Callers pass bounds of at most 60000, so the cast to int cannot truncate.
    return static_cast<int>(*number);
}

// The family of a font description such as "Cantarell 11", "Noto Sans Bold 10.5" or
// "Ubuntu, Sans 11": its first family, without the size and the style words that follow it.
QString familyOf(const QString& description) {
    static const QStringList kStyleWords = {
        QStringLiteral("normal"),      QStringLiteral("roman"),      QStringLiteral("oblique"),
        QStringLiteral("italic"),      QStringLiteral("small-caps"), QStringLiteral("thin"),
        QStringLiteral("ultra-light"), QStringLiteral("light"),      QStringLiteral("semi-light"),
        QStringLiteral("book"),        QStringLiteral("medium"),     QStringLiteral("semi-bold"),
        QStringLiteral("bold"),        QStringLiteral("ultra-bold"), QStringLiteral("heavy"),
        QStringLiteral("ultra-heavy"), QStringLiteral("condensed"),  QStringLiteral("expanded")};
    // Example: "Noto Sans Bold 10.5" splits into four words. "10.5" parses as a number and is
    // dropped, then "Bold" matches a style word (compared lowercased) and is dropped, leaving
    // "Noto Sans".
    QStringList words = description.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        QString size = words.last();
        // A size such as "12px" loses its unit before the number test, so it is dropped like "12".
        if (size.endsWith(QLatin1String("px"))) size.chop(2);
        bool isNumber = false;
        size.toDouble(&isNumber);
        if (isNumber) words.removeLast();
    }
    while (words.size() > 1 && kStyleWords.contains(words.last().toLower())) words.removeLast();
    const QString families = words.join(QLatin1Char(' '));
    // "Ubuntu, Sans 11" becomes "Ubuntu, Sans" after the size is dropped, and then "Ubuntu" as the
    // first comma section. An empty description yields an empty string.
    return families.section(QLatin1Char(','), 0, 0).trimmed();
}

}  // namespace

std::optional<ColorScheme> colorSchemeFrom(const QVariant& value) {
    const std::optional<qint64> number = integer(unwrapped(value));
    // An empty optional never equals 1 or 2, so a missing or non-integer value yields none.
    if (number == 1) return ColorScheme::dark;
    if (number == 2) return ColorScheme::light;
    return std::nullopt;
}

DesktopSettings desktopSettingsFrom(const PortalSettings& all) {
    DesktopSettings settings;
    const QVariantMap appearance = all.value(kAppearance);
    settings.colorScheme = colorSchemeFrom(appearance.value(QStringLiteral("color-scheme")));

    const QVariantMap interface = all.value(kGnomeInterface);
    const auto value = [](const QVariantMap& group, const char* key) {
        return unwrapped(group.value(QLatin1String(key)));
    };
    // When enable-animations is absent or not a Bool, reduceMotion stays empty rather than false.
    if (const std::optional<bool> animations = boolean(value(interface, "enable-animations")))
        settings.reduceMotion = !*animations;
    settings.fontFamily = familyOf(text(value(interface, "font-name")));
    settings.iconTheme = text(value(interface, "icon-theme")).trimmed();
    // This holds only for a Bool false. An absent cursor-blink falls through to the blink time:
    // cursor-blink-time 1200 gives 1200, and 0 gives none because it is below the lowest bound.
    if (boolean(value(interface, "cursor-blink")) == false) {
        settings.cursorFlashTime = 0;
    } else {
        settings.cursorFlashTime = bounded(value(interface, "cursor-blink-time"), 1, 60000);
    }

    const QVariantMap mouse = all.value(kGnomeMouse);
    settings.doubleClickInterval = bounded(value(mouse, "double-click"), 1, 60000);
    settings.startDragDistance = bounded(value(mouse, "drag-threshold"), 1, 1000);
    return settings;
}

DesktopSettingsPortal::DesktopSettingsPortal(QDBusConnection bus, QObject* parent)
    : QObject(parent) {
    // Without a connection nothing is read or followed, and every field stays empty.
    if (!bus.isConnected()) return;
    // Followed from now on, also when the portal starts later.
    // The bus finds the slot's parameter types by their names, which a type has only once it is
    // registered.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    // Asking a portal that is not running would start it, which can take longer than the wait.
    if (!bus.interface() || !bus.interface()->isServiceRegistered(kService)) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    call << QStringList{kAppearance, kGnomeInterface, kGnomeMouse};
    // QDBus::Block waits without running the event loop, which is why the timeout is kept short.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    const QVariant answer = reply.arguments().first();
    if (!answer.canConvert<QDBusArgument>()) return;
    const QDBusArgument argument = answer.value<QDBusArgument>();
    // A reply of any other shape is dropped rather than streamed into the map.
    if (argument.currentSignature() != QLatin1String("a{sa{sv}}")) return;
    PortalSettings all;
    argument >> all;
    // settings_ is set only here, so every early return above leaves all of its fields empty.
    settings_ = desktopSettingsFrom(all);
}

void applyInterfaceSettings(const DesktopSettings& settings) {
    if (!settings.fontFamily.isEmpty()) {
        // The application's font is copied so that only the family changes and its size is kept.
        QFont font = QApplication::font();
        font.setFamily(settings.fontFamily);
        QApplication::setFont(font);
    }
    if (!settings.iconTheme.isEmpty()) QIcon::setThemeName(settings.iconTheme);
    QStyleHints* hints = QGuiApplication::styleHints();
    if (settings.doubleClickInterval)
        hints->setMouseDoubleClickInterval(*settings.doubleClickInterval);
    // The test is on the optional, not its value, so a flash time of 0 is applied and stops
    // blinking.
    if (settings.cursorFlashTime) hints->setCursorFlashTime(*settings.cursorFlashTime);
    if (settings.startDragDistance) hints->setStartDragDistance(*settings.startDragDistance);
}

void DesktopSettingsPortal::settingChanged(const QString& group, const QString& key,
                                           const QDBusVariant& value) {
    // Only the color scheme is followed; changes to the font, icons or pointer timings are ignored
    // until the next start.
    if (group != kAppearance || key != QLatin1String("color-scheme")) return;
    const std::optional<ColorScheme> scheme = colorSchemeFrom(value.variant());
    // A repeated value emits nothing, while a change from dark to "no preference" sets none and
    // does emit.
    if (scheme == settings_.colorScheme) return;
    settings_.colorScheme = scheme;
    emit colorSchemeChanged();
}

}  // namespace sorvane::ui
