// What the window takes from the desktop's settings portal, and how the desktop's settings are
// followed: put into force at once before the first window, afterwards gathered for a frame and
// applied once, only where they differ, with one log line for what shows.

#include "ui/kit/DesktopSettingsFollower.h"

#include <QApplication>
#include <QDBusVariant>
#include <QIcon>
#include <QLabel>
#include <QStyleHints>

#include "platform/UserDefaults.h"
#include "support/CapturingLog.h"
#include "support/ManualScheduling.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Typography.h"
#include "ui/kit/DesignAppearance.h"
#include "ui/kit/PortalSettings.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Checks how desktop settings are read and followed. desktopSettingsFromPortal turns the portal's
// raw groups into DesktopSettings. DesktopSettingsFollower merges changes into a DesktopLook and
// hands each (before, after) pair to an applier callback. Without a followed theme, each change
// reaches the callback at once, with no timer and no log line. Once follow() has a theme, changes
// wait one gathering interval on the fake timers, and a look that differs from the one in force is
// applied and logged once. TearDown puts the palette back to light, because the palette belongs to
// the whole application.
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kMouseGroup = QStringLiteral("org.gnome.desktop.peripherals.mouse");

// Builds an appearance group holding only color-scheme, so the cases differ in that one value.
PortalSettings colorSchemeSetting(const QVariant& value) {
    return {{kAppearanceGroup, {{QStringLiteral("color-scheme"), value}}}};
}

TEST(PortalSettingsTest, TheColorSchemeIsDarkOrLightAndAnyOtherNumberNoPreference) {
    // A nullopt preference means nothing was read, so the last valid value stays.
    // ColorPreference::none is a value that was read, such as 0 or 3.
    const struct {
        QVariant value;
        std::optional<ColorPreference> preference;
    } cases[] = {
        {QVariant(1u), ColorPreference::dark},
        {QVariant(2u), ColorPreference::light},
        {QVariant(0u), ColorPreference::none},
        {QVariant(3u), ColorPreference::none},
        {QVariant(1), ColorPreference::dark},
        // Older portals wrap the value once more.
        {QVariant::fromValue(QDBusVariant(QVariant(1u))), ColorPreference::dark},
        // The wrong type is no value at all, so the last valid one stays.
        {QVariant(QStringLiteral("prefer-dark")), std::nullopt},
        {QVariant(true), std::nullopt},
        {QVariant(), std::nullopt},
    };
    // The type name is printed on failure, since cases such as 1u, 1 and a wrapped 1u differ only
    // in type.
    for (const auto& c : cases) {
        EXPECT_EQ(desktopSettingsFromPortal(colorSchemeSetting(c.value)).colorPreference,
                  c.preference)
            << c.value.typeName();
    }
}

TEST(PortalSettingsTest, GnomesInterfaceAndMouseSettingsAreReadWhereTheirTypesAreRight) {
    // The font name loses its size and style word, so "Cantarell Bold 11" gives "Cantarell". The
    // icon theme " Adwaita " is trimmed to "Adwaita".
    const DesktopSettings gnome = desktopSettingsFromPortal({
        {kInterfaceGroup,
         {{"enable-animations", false},
          {"font-name", QStringLiteral("Cantarell Bold 11")},
          {"icon-theme", QStringLiteral(" Adwaita ")},
          {"gtk-theme", QStringLiteral("Adwaita-dark")},
          {"cursor-blink", true},
          {"cursor-blink-time", 1200}}},
        {kMouseGroup, {{"double-click", 400}, {"drag-threshold", 8u}}},
    });
    // gtk-theme becomes themeName and enable-animations becomes animations. colorPreference keeps
    // its default because no appearance group was sent.
    EXPECT_EQ(gnome, (DesktopSettings{.themeName = "Adwaita-dark",
                                      .animations = false,
                                      .fontFamily = "Cantarell",
                                      .iconTheme = "Adwaita",
                                      .doubleClickInterval = 400,
                                      .dragDistance = 8,
                                      .cursorBlink = true,
                                      .cursorBlinkTime = 1200}));

    // Each value has the wrong type or range: an int for a bool, a number for the font, a negative
    // interval, a string for the threshold and a blink time of 0.
    const DesktopSettings odd = desktopSettingsFromPortal({
        {kInterfaceGroup,
         {{"enable-animations", 1},
          {"font-name", 11},
          {"icon-theme", QString()},
          {"cursor-blink-time", 0}}},
        {kMouseGroup, {{"double-click", -5}, {"drag-threshold", QStringLiteral("8")}}},
    });
    // A blank name is absent; the others are marked, so that their last valid value stays.
    EXPECT_EQ(odd, (DesktopSettings{.unusable = {DesktopKey::animations, DesktopKey::fontFamily,
                                                 DesktopKey::doubleClickInterval,
                                                 DesktopKey::dragDistance,
                                                 DesktopKey::cursorBlinkTime}}));
}

// Wires a follower for a GNOME desktop to fake timers, a capturing log and a callback that records
// each look pair. The size of applied therefore counts applications.
class DesktopSettingsFollowerTest : public test::WidgetTest {
protected:
    // The palette is global, so it is reset here before the next test compares against it.
    void TearDown() override {
        applyAppearance(app(), ColorScheme::light);
        test::WidgetTest::TearDown();
    }
    static QApplication& app() {
        return *qobject_cast<QApplication*>(QCoreApplication::instance());
    }
    static QColor window() { return QApplication::palette().color(QPalette::Window); }
    static QColor windowOf(ColorScheme scheme) {
        return designPalette(scheme).color(QPalette::Window);
    }
    // A change the portal signals.
    void portal(const PortalSettings& settings) {
        follower.change(DesktopSettingsFollower::Source::portal,
                        desktopSettingsFromPortal(settings));
    }
    // Moving the fake clock by one gathering interval fires any pending gather.
    void frame() { timers.advance(DesktopSettingsFollower::kGathering); }
    std::vector<std::string> lines() const { return log.messages(); }

    // timers, log and applied are declared before follower, so they are built before it takes them
    // and destroyed after it.
    sorvane::test::FakeTimerService timers;
    sorvane::test::CapturingLog log;
    std::vector<std::pair<DesktopLook, DesktopLook>> applied;
    DesktopSettingsFollower follower{DesktopKind::gnome, true, timers, log,
                                     [this](const DesktopLook& before, const DesktopLook& after) {
                                         applied.emplace_back(before, after);
                                     }};
    // In-memory store for the mode each ThemeManager here is told to choose.
    MemoryDefaults defaults;
};

TEST_F(DesktopSettingsFollowerTest, BeforeTheWindowEveryChangeIsInForceAtOnceAndUnlogged) {
    portal({{kInterfaceGroup, {{"enable-animations", false}}}});
    ASSERT_EQ(applied.size(), 1u);
    // The first application starts from the empty look.
    EXPECT_EQ(applied[0].first, DesktopLook{});
    // enable-animations false shows in the look as reduceMotion.
    EXPECT_TRUE(follower.look().reduceMotion);
    // Nothing new: nothing applied.
    portal({{kInterfaceGroup, {{"enable-animations", false}}}});
    portal(colorSchemeSetting(1u));
    EXPECT_EQ(follower.colorScheme(), ColorScheme::dark);
    // There are two applications, not three: the repeated setting left the look unchanged, so it
    // was not applied.
    EXPECT_EQ(applied.size(), 2u);
    EXPECT_TRUE(lines().empty());
    // No timer is left armed, so nothing waits to be gathered.
    EXPECT_EQ(timers.activeTimers(), 0u);
}

TEST_F(DesktopSettingsFollowerTest, ABurstIsAppliedOnceWithItsLastValueAndLoggedOnce) {
    ThemeManager theme(defaults,
                       designAppearance(app(), [this] { return follower.colorScheme(); }));
    follower.follow(theme);
    const QColor platform = window();
    // 3000 alternating changes end on light, because i = 2999 is odd and gives 2u. One more change
    // then sets dark, and only the final value may count.
    for (int i = 0; i < 3000; ++i) portal(colorSchemeSetting(i % 2 ? 2u : 1u));
    portal(colorSchemeSetting(1u));
    // Nothing before the frame is over.
    EXPECT_EQ(window(), platform);
    EXPECT_TRUE(applied.empty());
    // The one gathered change applies dark, since it differs from the platform palette in force.
    frame();
    EXPECT_EQ(window(), windowOf(ColorScheme::dark));
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(
        lines(),
        (std::vector<std::string>{"The desktop's settings now in force: the dark appearance"}));

    // A burst that ends where it began changes nothing, and says nothing.
    for (int i = 0; i < 10; ++i) portal(colorSchemeSetting(i % 2 ? 1u : 2u));
    frame();
    // Ten changes start with light and end on dark, because i = 9 gives 1u. The look is left as it
    // was, so applied stays at 1 and the log at one line.
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(lines().size(), 1u);

    // A wrong-typed value keeps the dark; the frame after it applies a change of its own.
    portal(colorSchemeSetting(QStringLiteral("light")));
    // Font, motion and double-click arrive together in one change, so they are applied in one
    // frame.
    portal({{kInterfaceGroup,
             {{"font-name", QStringLiteral("DejaVu Serif 10")}, {"enable-animations", false}}},
            {kMouseGroup, {{"double-click", 321}}}});
    frame();
    // The string "light" is not a usable colour value, so the window stays dark.
    EXPECT_EQ(window(), windowOf(ColorScheme::dark));
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].second.fontFamily, "DejaVu Serif");
    // The line lists motion before the font although the portal sent the font first, so the order
    // comes from the follower.
    EXPECT_EQ(lines().back(),
              "The desktop's settings now in force: reduced motion, the interface font family "
              "\"DejaVu Serif\", a double-click interval of 321 ms");
}

TEST_F(DesktopSettingsFollowerTest,
       AnAppearanceChangeWhileLightIsChosenShowsNothingAndSaysNothing) {
    ThemeManager theme(defaults,
                       designAppearance(app(), [this] { return follower.colorScheme(); }));
    // Light is chosen before following begins, so the desktop's dark preference must not reach the
    // palette.
    theme.choose(AppearanceMode::light);
    follower.follow(theme);
    portal(colorSchemeSetting(1u));
    frame();
    EXPECT_EQ(window(), windowOf(ColorScheme::light));
    // Nothing is logged, because the colour the desktop asked for does not show.
    EXPECT_TRUE(lines().empty());
    // It was heard: following the desktop again shows it at once.
    theme.choose(AppearanceMode::system);
    // No frame is needed here: choosing system reads follower.colorScheme() through the lambda
    // given to designAppearance.
    EXPECT_EQ(window(), windowOf(ColorScheme::dark));
}

TEST_F(DesktopSettingsFollowerTest, AKeyTheXSettingsNoLongerHoldGoesBackToTheWindowsOwn) {
    ThemeManager theme(defaults,
                       designAppearance(app(), [this] { return follower.colorScheme(); }));
    follower.follow(theme);
    using Source = DesktopSettingsFollower::Source;
    // publish() hands over the whole table of one source. A later publish from the same source
    // replaces it, so keys the new table lacks lose their values.
    follower.publish(Source::xsettings, {.animations = false, .fontFamily = "DejaVu Serif"});
    frame();
    // A table that holds the font with the wrong type keeps it; animations are no longer held.
    follower.publish(Source::xsettings, {.unusable = {DesktopKey::fontFamily}});
    frame();
    EXPECT_EQ(follower.look(), DesktopLook{.fontFamily = "DejaVu Serif"});
    // The manager went: its table with it.
    follower.publish(Source::xsettings, {});
    frame();
    // The empty table drops the font too, which leaves the empty look.
    EXPECT_EQ(follower.look(), DesktopLook{});
    ASSERT_EQ(applied.size(), 3u);
    // Three applications give three lines. Going back is said as "full motion" and as "the
    // window's own interface font family".
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "The desktop's settings now in force: reduced motion, the interface font "
                  "family \"DejaVu Serif\"",
                  "The desktop's settings now in force: full motion",
                  "The desktop's settings now in force: the window's own interface font family"}));
}

TEST_F(DesktopSettingsFollowerTest, TheInterfaceSettingsComeIntoForceAndGoBackToTheWindowsOwn) {
    // The global font, icon theme and style hints are captured, so the end of the test can check
    // that clearing the desktop's values restores them.
    const QFont font = QApplication::font();
    const QString icons = QIcon::themeName();
    QStyleHints* hints = QGuiApplication::styleHints();
    const int doubleClick = hints->mouseDoubleClickInterval();
    const int flash = hints->cursorFlashTime();
    const int drag = hints->startDragDistance();
    QWidget window;
    auto* label = new QLabel(&window);
    // The label keeps its own 20 pt bold text-style font, so the test can see that a family change
    // reaches it while size and weight stay.
    label->setFont(systemFont(20, QFont::Bold));
    window.show();

    // desktopInterfaceApplier gives the callback that puts a look into force. It is called
    // directly here, with no follower.
    const auto apply = desktopInterfaceApplier();
    DesktopLook desktop{.reduceMotion = true,
                        .fontFamily = "DejaVu Serif",
                        .iconTheme = "Tango",
                        .doubleClickInterval = 321,
                        .cursorFlashTime = 0,
                        .dragDistance = 13};
    apply({}, desktop);
    // The window hears of the font in a later turn.
    QCoreApplication::processEvents();
    ReduceMotion::setOverride(std::nullopt);
    EXPECT_TRUE(ReduceMotion::enabled());
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QApplication::font().pointSizeF(), font.pointSizeF());
    // A label in a text style takes the new family and keeps its size and weight.
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label->font().weight(), QFont::Bold);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Tango"));
    EXPECT_EQ(hints->mouseDoubleClickInterval(), 321);
    EXPECT_EQ(hints->cursorFlashTime(), 0);
    EXPECT_EQ(hints->startDragDistance(), 13);

    // What the desktop no longer gives is the window's own again: what was in force before.
    apply(desktop, {});
    QCoreApplication::processEvents();
    EXPECT_FALSE(ReduceMotion::enabled());
    // families() is compared rather than family(), so the whole list held before must come back.
    EXPECT_EQ(QApplication::font().families(), font.families());
    EXPECT_EQ(label->font().family(), font.family());
    EXPECT_EQ(QIcon::themeName(), icons);
    EXPECT_EQ(hints->mouseDoubleClickInterval(), doubleClick);
    EXPECT_EQ(hints->cursorFlashTime(), flash);
    EXPECT_EQ(hints->startDragDistance(), drag);
}

TEST_F(DesktopSettingsFollowerTest, SystemFollowsTheDesktopAndAChoiceIsNeverOverridden) {
    std::optional<ColorScheme> desktop;
    // desktop stands for what the follower would report. The lambda reads it each time the manager
    // asks.
    ThemeManager manager(defaults, designAppearance(app(), [&desktop] { return desktop; }));
    const QColor platform = window();

    desktop = ColorScheme::dark;
    manager.desktopAppearanceChanged();
    EXPECT_EQ(window(), windowOf(ColorScheme::dark));
    // No preference: the desktop's own palette, as without a portal.
    desktop.reset();
    manager.desktopAppearanceChanged();
    // An empty preference gives the platform palette captured before any change.
    EXPECT_EQ(window(), platform);

    manager.choose(AppearanceMode::dark);
    desktop = ColorScheme::light;
    manager.desktopAppearanceChanged();
    // An explicit dark choice ignores the desktop's light.
    EXPECT_EQ(window(), windowOf(ColorScheme::dark));
    manager.choose(AppearanceMode::system);
    // Back to system, the desktop's current light shows without another announcement.
    EXPECT_EQ(window(), windowOf(ColorScheme::light));
}

}  // namespace
}  // namespace sorvane::ui
