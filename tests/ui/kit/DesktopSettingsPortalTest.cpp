// What the window takes from the desktop's settings portal, and the appearance that follows it.

#include "ui/kit/DesktopSettingsPortal.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QIcon>
#include <QStyleHints>

#include "platform/UserDefaults.h"
#include "state/ThemeManager.h"
#include "ui/kit/DesignAppearance.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Checks the reading of portal groups into DesktopSettings, where an unreadable setting is nullopt
// or an empty string. It also checks how applyInterfaceSettings puts those settings into Qt's
// global font, icon theme and style hints. ThemeManager then picks a palette from the desktop's
// scheme or from an explicit choice. A DesktopSettingsPortal on a bus that is not connected
// publishes only empty settings. Tests that change global state put it back, by hand or in
// TearDown.
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kMouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");

TEST(DesktopSettingsTest, TheColorSchemeIsAPreferenceOnlyWhenItSaysDarkOrLight) {
    const struct {
        QVariant value;
        // Only dark and light are kept: 0 and 3 give nullopt, the same as a wrong type.
        std::optional<ColorScheme> scheme;
    } cases[] = {
        {QVariant(1u), ColorScheme::dark},
        {QVariant(2u), ColorScheme::light},
        {QVariant(0u), std::nullopt},
        {QVariant(3u), std::nullopt},
        {QVariant(1), ColorScheme::dark},
        // Older portals wrap the value once more.
        {QVariant::fromValue(QDBusVariant(QVariant(1u))), ColorScheme::dark},
        {QVariant(QStringLiteral("prefer-dark")), std::nullopt},
        {QVariant(true), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        // Each value is checked alone and inside a whole appearance group, so the two readings
        // must agree.
        EXPECT_EQ(colorSchemeFrom(c.value), c.scheme) << c.value.typeName();
        EXPECT_EQ(desktopSettingsFrom({{kAppearance, {{"color-scheme", c.value}}}}).colorScheme,
                  c.scheme);
    }
}

TEST(DesktopSettingsTest, TheGnomeInterfaceSettingsAreReadWhereTheyAreSound) {
    const DesktopSettings gnome = desktopSettingsFrom({
        {kInterface,
         {{"enable-animations", false},
          {"font-name", QStringLiteral("Cantarell 11")},
          {"icon-theme", QStringLiteral("Adwaita")},
          {"cursor-blink", true},
          {"cursor-blink-time", 1200}}},
        {kMouse, {{"double-click", 400}, {"drag-threshold", 8}}},
    });
    // enable-animations false reads as reduceMotion true. A blinking cursor takes
    // cursor-blink-time, 1200, as its flash time.
    EXPECT_EQ(gnome.reduceMotion, true);
    EXPECT_EQ(gnome.fontFamily, QStringLiteral("Cantarell"));
    EXPECT_EQ(gnome.iconTheme, QStringLiteral("Adwaita"));
    EXPECT_EQ(gnome.cursorFlashTime, 1200);
    EXPECT_EQ(gnome.doubleClickInterval, 400);
    EXPECT_EQ(gnome.startDragDistance, 8);
    // No appearance group was sent, so there is no scheme.
    EXPECT_EQ(gnome.colorScheme, std::nullopt);

    // A font description's family: without its size and style, the first of a list.
    const struct {
        const char* description;
        const char* family;
    } fonts[] = {{"Noto Sans Bold Italic 10.5", "Noto Sans"},
                 {"Ubuntu, Sans 11", "Ubuntu"},
                 {"DejaVu Sans 12px", "DejaVu Sans"},
                 {"Bold", "Bold"},
                 {"", ""}};
    // A description of only "Bold" keeps that word as its family, and an empty description gives
    // the empty family.
    for (const auto& f : fonts) {
        EXPECT_EQ(
            desktopSettingsFrom({{kInterface, {{"font-name", QString(f.description)}}}}).fontFamily,
            QString::fromUtf8(f.family))
            << f.description;
    }

    // Wrong types and values no pointer setting can hold are left out; a cursor that does not
    // blink flashes never.
    const DesktopSettings odd = desktopSettingsFrom({
        {kInterface,
         {{"enable-animations", 1},
          {"font-name", 11},
          {"cursor-blink", false},
          {"cursor-blink-time", 1200}}},
        {kMouse, {{"double-click", -5}, {"drag-threshold", QStringLiteral("8")}}},
    });
    EXPECT_EQ(odd.reduceMotion, std::nullopt);
    EXPECT_TRUE(odd.fontFamily.isEmpty());
    // cursor-blink false gives a flash time of 0, even with a blink time of 1200.
    EXPECT_EQ(odd.cursorFlashTime, 0);
    EXPECT_EQ(odd.doubleClickInterval, std::nullopt);
    EXPECT_EQ(odd.startDragDistance, std::nullopt);
    // With no groups at all the flash time is nullopt, unlike the 0 of a cursor that does not
    // blink.
    EXPECT_EQ(desktopSettingsFrom({}).cursorFlashTime, std::nullopt);
}

TEST(DesktopSettingsTest, WithoutASessionBusThePortalPublishesNothing) {
    // A QDBusConnection made from a name no connection was opened under is not connected.
    const DesktopSettingsPortal portal(QDBusConnection(QStringLiteral("none")));
    EXPECT_EQ(portal.settings().colorScheme, std::nullopt);
    EXPECT_EQ(portal.settings().reduceMotion, std::nullopt);
    EXPECT_TRUE(portal.settings().fontFamily.isEmpty());
}

TEST(DesktopSettingsTest, TheInterfaceSettingsComeIntoForceAndWhatIsEmptyStays) {
    const QFont font = QApplication::font();
    const QString icons = QIcon::themeName();
    QStyleHints* hints = QGuiApplication::styleHints();
    const int doubleClick = hints->mouseDoubleClickInterval();
    const int flash = hints->cursorFlashTime();
    const int drag = hints->startDragDistance();

    // Empty settings change nothing, so the captured font, icon theme and interval still match.
    applyInterfaceSettings({});
    EXPECT_EQ(QApplication::font(), font);
    EXPECT_EQ(QIcon::themeName(), icons);
    EXPECT_EQ(hints->mouseDoubleClickInterval(), doubleClick);

    DesktopSettings desktop;
    desktop.fontFamily = QStringLiteral("DejaVu Serif");
    desktop.iconTheme = QStringLiteral("Tango");
    desktop.doubleClickInterval = 321;
    desktop.cursorFlashTime = 0;
    desktop.startDragDistance = 13;
    applyInterfaceSettings(desktop);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QApplication::font().pointSizeF(), font.pointSizeF());
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Tango"));
    EXPECT_EQ(hints->mouseDoubleClickInterval(), 321);
    EXPECT_EQ(hints->cursorFlashTime(), 0);
    EXPECT_EQ(hints->startDragDistance(), 13);

    // A plain TEST has no fixture TearDown, so the global Qt state is restored here by hand.
    QApplication::setFont(font);
    QIcon::setThemeName(icons);
    hints->setMouseDoubleClickInterval(doubleClick);
    hints->setCursorFlashTime(flash);
    hints->setStartDragDistance(drag);
}

// Resets the palette to light after each test, because the palette belongs to the whole
// application.
class DesktopAppearanceTest : public test::WidgetTest {
protected:
    void TearDown() override {
        applyAppearance(app(), ColorScheme::light);
        test::WidgetTest::TearDown();
    }
    static QApplication& app() {
        return *qobject_cast<QApplication*>(QCoreApplication::instance());
    }
    static QColor window() { return QApplication::palette().color(QPalette::Window); }
};

TEST_F(DesktopAppearanceTest, SystemFollowsTheDesktopsPreferenceAndAChoiceIsNeverOverridden) {
    std::optional<ColorScheme> desktop;
    MemoryDefaults defaults;
    // The lambda reads desktop on each query, so the test sets the desktop's preference by
    // assigning to it.
    ThemeManager manager(defaults, designAppearance(app(), [&desktop] { return desktop; }));
    const QColor platform = window();

    desktop = ColorScheme::dark;
    manager.desktopAppearanceChanged();
    EXPECT_EQ(window(), designPalette(ColorScheme::dark).color(QPalette::Window));
    desktop = ColorScheme::light;
    manager.desktopAppearanceChanged();
    EXPECT_EQ(window(), designPalette(ColorScheme::light).color(QPalette::Window));
    // No preference: the desktop's own palette, as without a portal.
    desktop.reset();
    manager.desktopAppearanceChanged();
    EXPECT_EQ(window(), platform);

    // An explicit choice stays whatever the desktop says.
    manager.choose(AppearanceMode::light);
    desktop = ColorScheme::dark;
    manager.desktopAppearanceChanged();
    // A light choice ignores the desktop's dark.
    EXPECT_EQ(window(), designPalette(ColorScheme::light).color(QPalette::Window));
    manager.choose(AppearanceMode::dark);
    desktop = ColorScheme::light;
    manager.desktopAppearanceChanged();
    EXPECT_EQ(window(), designPalette(ColorScheme::dark).color(QPalette::Window));

    // Back to following: the desktop's preference at once.
    manager.choose(AppearanceMode::system);
    // choose(system) shows the desktop's current light without another desktopAppearanceChanged.
    EXPECT_EQ(window(), designPalette(ColorScheme::light).color(QPalette::Window));
}

}  // namespace
}  // namespace sorvane::ui
