// The platform theme the window asks the toolkit for, by the desktop it starts on.

#include "ui/shell/PlatformTheme.h"

#include <gtest/gtest.h>

#include <map>

namespace sorvane::ui {
namespace {

// Builds a lookup over a fixed map in place of the process environment; the map is moved into the
// lambda, so each returned c_str() stays valid as long as the lookup lives.
EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        // A name the map lacks reads as nullptr, the same as an unset variable.
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// Each case sets only the variables it lists; std::nullopt means the window asks for no theme at
// all and the toolkit picks one itself.
TEST(PlatformThemeTest, GtkBasedDesktopsGetTheBuiltInGnomeThemeAndTheUsersChoiceStands) {
    const struct {
        std::map<std::string, std::string> environment;
        std::optional<std::string> theme;
    } cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "gnome"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "MATE"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}}, "kde"},
        {{{"XDG_CURRENT_DESKTOP", "sway"}}, "generic"},
        {{}, "generic"},
        // The older variables, where the current desktop is not named.
        {{{"KDE_FULL_SESSION", "true"}}, "kde"},
        {{{"GNOME_DESKTOP_SESSION_ID", "this-is-deprecated"}}, "gnome"},
        {{{"DESKTOP_SESSION", "/usr/share/xsessions/xfce"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"KDE_FULL_SESSION", "true"}}, "gnome"},
        // A theme the user named is the toolkit's to load, GTK's too; an empty one names none.
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"QT_QPA_PLATFORMTHEME", "gtk3"}}, std::nullopt},
        {{{"QT_QPA_PLATFORMTHEME", "kde"}}, std::nullopt},
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"QT_QPA_PLATFORMTHEME", ""}}, "gnome"},
    };
    // The cases run in one test, so each failure message carries its environment to tell them
    // apart.
    for (const auto& c : cases) {
        std::string where;
        // Lists the case's variables, e.g. "XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 ";
        // an empty environment gives an empty string.
        for (const auto& [name, value] : c.environment) where += name + "=" + value + " ";
        EXPECT_EQ(windowPlatformTheme(environmentOf(c.environment)), c.theme) << where;
    }
    // Of the three theme names, only "gnome" reads the GNOME settings.
    EXPECT_TRUE(readsGnomeSettings("gnome"));
    EXPECT_FALSE(readsGnomeSettings("kde"));
    EXPECT_FALSE(readsGnomeSettings("generic"));
}

// The cases expect XFCE, MATE, Cinnamon and LXDE as gtk, GNOME and Unity as gnome, and a list led
// by XFCE as gtk while "GNOME:KDE" counts as kde.
TEST(PlatformThemeTest, TheDesktopsKindDecidesWhichSourceOfItsSettingsComesFirst) {
    const struct {
        std::map<std::string, std::string> environment;
        DesktopKind kind;
    } cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, DesktopKind::gnome},
        {{{"XDG_CURRENT_DESKTOP", "Unity"}}, DesktopKind::gnome},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "MATE"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "LXDE"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "XFCE:GNOME"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "GNOME:KDE"}}, DesktopKind::kde},
        {{{"DESKTOP_SESSION", "xfce"}}, DesktopKind::gtk},
        {{{"XDG_CURRENT_DESKTOP", "sway"}}, DesktopKind::other},
        {{}, DesktopKind::other},
    };
    for (const auto& c : cases) {
        std::string where;
        for (const auto& [name, value] : c.environment) where += name + "=" + value + " ";
        EXPECT_EQ(desktopKind(environmentOf(c.environment)), c.kind) << where;
    }
}

// The arrays are writable because argv holds char*, as main receives it.
TEST(PlatformThemeTest, TheChosenThemeGoesFirstAmongTheProgramsOwnArguments) {
    char program[] = "sorvane";
    char option[] = "--uninstall-app";
    char path[] = "/Applications/Quill Note.app";
    char* argv[] = {program, option, path, nullptr};

    // Three arguments plus the two theme words give 5; the theme pair goes right after the program
    // name.
    ToolkitArguments themed(3, argv, "gnome");
    ASSERT_EQ(themed.argc(), 5);
    const std::vector<std::string> seen(themed.argv(), themed.argv() + themed.argc());
    EXPECT_EQ(seen, (std::vector<std::string>{"sorvane", "-platformtheme", "gnome",
                                              "--uninstall-app", "/Applications/Quill Note.app"}));
    // The array ends with a null pointer after the last argument, as main's argv does.
    EXPECT_EQ(themed.argv()[themed.argc()], nullptr);

    ToolkitArguments plain(3, argv, std::nullopt);
    ASSERT_EQ(plain.argc(), 3);
    // EXPECT_EQ on char* compares pointers, so this shows that without a theme the original
    // argument pointers are passed on unchanged.
    EXPECT_EQ(plain.argv()[2], path);
    EXPECT_EQ(plain.argv()[3], nullptr);
}

}  // namespace
}  // namespace sorvane::ui
