// GTK's own settings files: the keys of one file in GTK's value syntax, the files GTK reads and
// which of them wins a key.

#include "platform/GtkSettingsFile.h"

#include <gtest/gtest.h>

#include <map>

namespace sorvane {
namespace {

TEST(GtkSettingsFileTest, OneFilesKeysInGtksValueSyntax) {
    // Spaces around "=" and a CRLF ending are tolerated; in the font, "\s" stands for a space and
    // the style and size are dropped, leaving "Noto Serif".
    const DesktopSettings full = parseGtkSettingsFile(
        "# a comment\n"
        "[Settings]\n"
        "gtk-theme-name = Adwaita-dark\r\n"
        "gtk-application-prefer-dark-theme=1\n"
        "gtk-font-name=Noto\\sSerif Italic 10\n"
        "gtk-icon-theme-name=Papirus\n"
        "gtk-enable-animations=false\n"
        "gtk-double-click-time=300\n"
        "gtk-dnd-drag-threshold=6\n"
        "gtk-cursor-blink=true\n"
        "gtk-cursor-blink-time=900\n");
    EXPECT_EQ(full.themeName, "Adwaita-dark");
    // A value of 1 reads as true.
    EXPECT_EQ(full.preferDarkTheme, true);
    EXPECT_EQ(full.fontFamily, "Noto Serif");
    EXPECT_EQ(full.iconTheme, "Papirus");
    EXPECT_EQ(full.animations, false);
    EXPECT_EQ(full.doubleClickInterval, 300);
    EXPECT_EQ(full.dragDistance, 6);
    EXPECT_EQ(full.cursorBlink, true);
    EXPECT_EQ(full.cursorBlinkTime, 900);

    // Each text is compared against a whole DesktopSettings; fields the designated initializer
    // leaves out must stay unset.
    const struct {
        const char* text;
        DesktopSettings read;
    } cases[] = {
        // Only the [Settings] group, and only lines that hold a key.
        {"gtk-theme-name=Orphan\n[Other]\ngtk-theme-name=Other\n", {}},
        {"[Settings]\ngtk-theme-name\n[Settings ]\n", {}},
        {"[Settings]\n[Other]\ngtk-theme-name=Other\n[Settings]\ngtk-theme-name=Back\n",
         {.themeName = "Back"}},
        // The last of a repeated key; a value GTK refuses is marked, an empty name is absent.
        {"[Settings]\ngtk-theme-name=First\ngtk-theme-name=Second\n", {.themeName = "Second"}},
        {"[Settings]\ngtk-theme-name=First\ngtk-theme-name=\n", {}},
        {"[Settings]\ngtk-enable-animations=true\ngtk-enable-animations=no\n",
         {.unusable = {DesktopKey::animations}}},
        {"[Settings]\ngtk-enable-animations=no\ngtk-enable-animations=true\n",
         {.animations = true}},
        {"[Settings]\ngtk-enable-animations=TRUE\n", {.unusable = {DesktopKey::animations}}},
        {"[Settings]\ngtk-double-click-time=12ms\n",
         {.unusable = {DesktopKey::doubleClickInterval}}},
        {"[Settings]\ngtk-double-click-time=0\ngtk-dnd-drag-threshold=99999\n",
         {.unusable = {DesktopKey::doubleClickInterval, DesktopKey::dragDistance}}},
        {"[Settings]\ngtk-theme-name=\ngtk-icon-theme-name=bad\\q\n",
         {.unusable = {DesktopKey::iconTheme}}},
        {"[Settings]\ngtk-font-name=12\n", {.unusable = {DesktopKey::fontFamily}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseGtkSettingsFile(c.text), c.read) << c.text;
}

TEST(GtkSettingsFileTest, TheUsersFileWinsOverTheSystemsKeyByKey) {
    const std::map<std::string, std::string> variables = {
        {"XDG_CONFIG_HOME", "/home/me/conf"}, {"XDG_CONFIG_DIRS", "/opt/xdg:relative:/etc/xdg"}};
    const EnvironmentLookup environment = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    // The user's file comes first, then each absolute XDG_CONFIG_DIRS entry in order with
    // "relative" skipped, and /etc/gtk-3.0 last.
    const std::vector<std::string> files = gtkSettingsFiles(environment, "/home/me");
    EXPECT_EQ(files, (std::vector<std::string>{
                         "/home/me/conf/gtk-3.0/settings.ini", "/opt/xdg/gtk-3.0/settings.ini",
                         "/etc/xdg/gtk-3.0/settings.ini", "/etc/gtk-3.0/settings.ini"}));
    // Unset or relative base folders fall back to their defaults.
    EXPECT_EQ(gtkSettingsFiles([](const char*) { return "relative"; }, "/home/me"),
              (std::vector<std::string>{"/home/me/.config/gtk-3.0/settings.ini",
                                        "/etc/gtk-3.0/settings.ini"}));
    // Only when the variables are unset do both defaults appear.
    EXPECT_EQ(
        gtkSettingsFiles([](const char*) { return nullptr; }, "/home/me"),
        (std::vector<std::string>{"/home/me/.config/gtk-3.0/settings.ini",
                                  "/etc/xdg/gtk-3.0/settings.ini", "/etc/gtk-3.0/settings.ini"}));

    // files[2] has no content, so the reader returns nullopt and that file is skipped.
    const std::map<std::string, std::string> contents = {
        {files[0], "[Settings]\ngtk-theme-name=Mine\ngtk-enable-animations=sometimes\n"},
        {files[1], "[Settings]\ngtk-enable-animations=false\ngtk-icon-theme-name=Opt\n"},
        {files[3],
         "[Settings]\ngtk-theme-name=System\ngtk-icon-theme-name=System\n"
         "gtk-double-click-time=500\n"},
    };
    // Files are read in priority order, and for each key the first file with a usable value wins.
    const DesktopSettings read = readGtkSettings(files, [&contents](const std::string& path) {
        const auto found = contents.find(path);
        return found == contents.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_EQ(read.themeName, "Mine");
    // A value of the wrong type in the user's file leaves the next file's.
    EXPECT_EQ(read.animations, false);
    // The opt file's icon theme wins over the system file's, and the double-click time comes only
    // from the system file.
    EXPECT_EQ(read.iconTheme, "Opt");
    EXPECT_EQ(read.doubleClickInterval, 500);
}

}  // namespace
}  // namespace sorvane
