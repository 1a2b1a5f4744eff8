// The one merge of the desktop's settings sources: which source wins a key on which desktop, when
// the appearance is dark, and what a source keeps when it publishes a value of the wrong type.

#include "platform/DesktopSettings.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

const char* kindName(DesktopKind kind) {
    switch (kind) {
        case DesktopKind::gnome:
            return "gnome";
        case DesktopKind::gtk:
            return "gtk";
        case DesktopKind::kde:
            return "kde";
        case DesktopKind::other:
            return "other";
    }
    return "?";
}

TEST(DesktopSettingsTest, ThePortalsPreferenceDecidesElseAThemeThatAsksForDark) {
    const DesktopSettings darkTheme{.themeName = "Adwaita-DARK"};
    const DesktopSettings preferDark{.themeName = "Adwaita", .preferDarkTheme = true};
    const DesktopSettings lightTheme{.themeName = "Adwaita"};
    const DesktopSettings saysLight{.colorPreference = ColorPreference::light};
    const struct {
        DesktopKind kind;
        DesktopSources sources;
        ColorPreference scheme;
    } cases[] = {
        // The portal's dark or light, on every desktop, over any theme.
        {DesktopKind::gtk, {.portal = saysLight, .xsettings = darkTheme}, ColorPreference::light},
        {DesktopKind::kde,
         {.portal = {.colorPreference = ColorPreference::dark}},
         ColorPreference::dark},
        // No preference: a theme that asks for dark, from whichever source has one.
        {DesktopKind::gtk,
         {.portal = {.colorPreference = ColorPreference::none}, .xsettings = darkTheme},
         ColorPreference::dark},
        {DesktopKind::gnome, {.gtkFiles = preferDark}, ColorPreference::dark},
        {DesktopKind::other, {.xsettings = darkTheme}, ColorPreference::dark},
        {DesktopKind::gtk, {.xsettings = lightTheme}, ColorPreference::none},
        // The first source's theme stands: the X settings' light theme over the file's dark one.
        {DesktopKind::gtk, {.xsettings = lightTheme, .gtkFiles = darkTheme}, ColorPreference::none},
        {DesktopKind::gnome, {.portal = lightTheme, .xsettings = darkTheme}, ColorPreference::none},
        // A name that only contains "-dark" asks for nothing.
        {DesktopKind::gtk, {.xsettings = {.themeName = "Dark-darkness"}}, ColorPreference::none},
        // KDE states its appearance through the portal alone.
        {DesktopKind::kde, {.xsettings = darkTheme, .gtkFiles = preferDark}, ColorPreference::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopLook(c.kind, true, c.sources).scheme, c.scheme) << kindName(c.kind);
    }
}

TEST(DesktopSettingsTest, EachKeyComesFromTheFirstSourceOfTheDesktopsOrder) {
    const DesktopSettings portal{.animations = true,
                                 .fontFamily = "Cantarell",
                                 .iconTheme = "Adwaita",
                                 .doubleClickInterval = 400,
                                 .cursorBlink = false};
    const DesktopSettings xsettings{.animations = false,
                                    .fontFamily = "DejaVu Serif",
                                    .dragDistance = 9,
                                    .cursorBlinkTime = 1000};
    const DesktopSettings files{.iconTheme = "Papirus", .doubleClickInterval = 250};
    const DesktopSources all{.portal = portal, .xsettings = xsettings, .gtkFiles = files};

    const DesktopLook gnome = desktopLook(DesktopKind::gnome, true, all);
    EXPECT_EQ(gnome, (DesktopLook{.reduceMotion = false,
                                  .fontFamily = "Cantarell",
                                  .iconTheme = "Adwaita",
                                  .doubleClickInterval = 400,
                                  .cursorFlashTime = 0,
                                  .dragDistance = 9}));
    const DesktopLook xfce = desktopLook(DesktopKind::gtk, true, all);
    EXPECT_EQ(xfce, (DesktopLook{.reduceMotion = true,
                                 .fontFamily = "DejaVu Serif",
                                 .iconTheme = "Papirus",
                                 .doubleClickInterval = 250,
                                 .cursorFlashTime = 0,
                                 .dragDistance = 9}));
    // The blink's time where nothing turns blinking off.
    EXPECT_EQ(desktopLook(DesktopKind::gtk, true, {.xsettings = xsettings}).cursorFlashTime, 1000);
    // KDE: the portal alone; without the interface settings, the animation switch alone.
    EXPECT_EQ(desktopLook(DesktopKind::kde, false, {.xsettings = xsettings}), DesktopLook{});
    EXPECT_EQ(desktopLook(DesktopKind::gtk, false, all), DesktopLook{.reduceMotion = true});
}

TEST(DesktopSettingsTest, AWholeTableReplacesTheLastOneAndAChangeOnlyTheKeysItHolds) {
    const DesktopSettings held{.themeName = "Adwaita-dark",
                               .animations = false,
                               .fontFamily = "DejaVu Serif",
                               .doubleClickInterval = 400};
    const struct {
        const char* what;
        DesktopSettings update;
        DesktopSettings table;   // `update` as the source's whole table
        DesktopSettings change;  // `update` as one change it signals
    } cases[] = {
        {"a key no longer held is gone from a table",
         {.themeName = "Adwaita"},
         {.themeName = "Adwaita"},
         {.themeName = "Adwaita",
          .animations = false,
          .fontFamily = "DejaVu Serif",
          .doubleClickInterval = 400}},
        {"a value of the wrong type keeps the last valid one",
         {.themeName = "Adwaita",
          .unusable = {DesktopKey::animations, DesktopKey::doubleClickInterval}},
         {.themeName = "Adwaita", .animations = false, .doubleClickInterval = 400},
         {.themeName = "Adwaita",
          .animations = false,
          .fontFamily = "DejaVu Serif",
          .doubleClickInterval = 400}},
        {"an unusable key the source never gave stays absent",
         {.unusable = {DesktopKey::iconTheme, DesktopKey::colorPreference}},
         {},
         held},
        {"an empty table, of a manager that went", {}, {}, held},
        // "No preference" is a value of its own.
        {"a new value replaces",
         {.colorPreference = ColorPreference::none, .fontFamily = "Cantarell"},
         {.colorPreference = ColorPreference::none, .fontFamily = "Cantarell"},
         {.colorPreference = ColorPreference::none,
          .themeName = "Adwaita-dark",
          .animations = false,
          .fontFamily = "Cantarell",
          .doubleClickInterval = 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaced(held, c.update), c.table) << c.what;
        EXPECT_EQ(overlaid(held, c.update), c.change) << c.what;
    }
}

TEST(DesktopSettingsTest, AKeyASourceNoLongerHoldsFallsBackToTheSourcesBelowThenToTheDefault) {
    // The X settings manager gave a serif font and no animations; GTK's files a sans one.
    DesktopSources sources{
        .xsettings = {.themeName = "Adwaita", .animations = false, .fontFamily = "DejaVu Serif"},
        .gtkFiles = {.fontFamily = "Noto Sans"}};
    EXPECT_EQ(desktopLook(DesktopKind::gtk, true, sources),
              (DesktopLook{.reduceMotion = true, .fontFamily = "DejaVu Serif"}));
    // Its table now holds the theme alone: GTK's font; animations on, the window's default.
    sources.xsettings = replaced(sources.xsettings, {.themeName = "Adwaita"});
    EXPECT_EQ(desktopLook(DesktopKind::gtk, true, sources), DesktopLook{.fontFamily = "Noto Sans"});
    // Without the files' font too, the window's own (empty: nothing of the desktop's).
    sources.gtkFiles = replaced(sources.gtkFiles, {});
    EXPECT_EQ(desktopLook(DesktopKind::gtk, true, sources), DesktopLook{});
}

TEST(DesktopSettingsTest, AFontDescriptionsFamily) {
    const struct {
        const char* description;
        const char* family;
    } fonts[] = {{"Cantarell 11", "Cantarell"},
                 {"Noto Sans Bold Italic 10.5", "Noto Sans"},
                 {"Ubuntu, Sans 11", "Ubuntu"},
                 {"DejaVu Sans 12px", "DejaVu Sans"},
                 {"Bold", "Bold"},
                 {"  Sans   Condensed  ", "Sans"},
                 {"", nullptr},
                 {"11", nullptr}};
    for (const auto& f : fonts) {
        EXPECT_EQ(fontFamilyOf(f.description),
                  f.family ? std::optional<std::string>(f.family) : std::nullopt)
            << f.description;
    }
}

}  // namespace
}  // namespace sorvane
