/*
 * Tests reading freedesktop desktop entries and choosing a command to start from them.
 * execArguments splits an Exec value by the quoting rules and drops field codes. parseDesktopEntry
 * reads only the Desktop Entry group of an Application entry. desktopSession builds data folders,
 * desktop names and program folders from environment variables, falling back to the XDG defaults.
 * DesktopApplications takes such a session, a log and a source name, and finds a command by entry
 * ID or by categories; the fixture builds its folders.
 */
#include "platform/DesktopApplications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/AutostartEntry.h"
#include "support/CapturingLog.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using Arguments = std::optional<std::vector<std::string>>;

TEST(DesktopApplicationsTest, ExecValuesSplitByTheQuotingRulesWithoutFieldCodes) {
    const struct {
        std::string_view exec;
        Arguments arguments;
    } cases[] = {
        {"gnome-control-center camera", std::vector<std::string>{"gnome-control-center", "camera"}},
        {"plasma-discover %F", std::vector<std::string>{"plasma-discover"}},
        {"app  two   spaces ", std::vector<std::string>{"app", "two", "spaces"}},
        {R"("/opt/my app/bin/x" --share=100%% %U --icon=%i)",
         std::vector<std::string>{"/opt/my app/bin/x", "--share=100%", "--icon="}},
        {R"(app "a\"b\$c\\d\`e" "%%f" "")",
         std::vector<std::string>{"app", "a\"b$c\\d`e", "%f", ""}},
        {R"(app "unterminated)", std::nullopt},
        {"", std::nullopt},
        {"%f %U", std::nullopt},
        {R"("" --flag)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(execArguments(c.exec), c.arguments) << c.exec;
}

// Each program path is awkward for desktop files: spaces, quotes, $, backticks, backslashes, %, ;
// and # all appear. autostartEntry writes a file for each, which must parse back and split into
// the same path.
TEST(DesktopApplicationsTest, AnExecArgumentWrittenForTheDesktopReadsBackUnchanged) {
    for (const std::string program :
         {"/opt/Velvoro/bin/sorvane", "/home/a b/sorvane", R"(/x/"q"/$HOME/`c`/back\slash)",
          "/100%/semi;colon/#hash/it's", "/usr/bin/%f"}) {
        const std::optional<std::string> file = autostartEntry(program);
        ASSERT_TRUE(file) << program;
        const std::optional<DesktopEntry> entry = parseDesktopEntry(*file);
        ASSERT_TRUE(entry) << *file;
        // A path with "%" is started through env (autostart loaders look it up before expanding).
        const std::vector<std::string> expected =
            program.find('%') == std::string::npos
                ? std::vector<std::string>{program}
                : std::vector<std::string>{"/usr/bin/env", program};
        EXPECT_EQ(execArguments(entry->exec), expected) << *file;
    }
}

TEST(DesktopApplicationsTest, OnlyTheEntryGroupOfAnApplicationIsRead) {
    // The entry uses CRLF line ends, spaces around '=', a localized key and the \s escape. It also
    // holds a second Exec whose value must be ignored and an action group whose keys must not leak
    // in.
    const std::optional<DesktopEntry> entry = parseDesktopEntry(
        "# a comment\r\n"
        "[Desktop Entry]\r\n"
        "Type = Application\r\n"
        "Name[de]=Systemüberwachung\r\n"
        "Exec=gnome-system-monitor\\s--show\r\n"
        "Exec=ignored second value\r\n"
        "Categories=GNOME;GTK;System;Monitor;\r\n"
        "OnlyShowIn=GNOME;Semi\\;colon;\r\n"
        "NoDisplay=true\r\n"
        "[Desktop Action update]\r\n"
        "Exec=other --mode update\r\n"
        "Terminal=true\r\n");
    ASSERT_TRUE(entry);
    // The first Exec wins, and \s reads as a space.
    EXPECT_EQ(entry->exec, "gnome-system-monitor --show");
    EXPECT_EQ(entry->categories, (std::vector<std::string>{"GNOME", "GTK", "System", "Monitor"}));
    // A trailing ";" ends the list without an empty item, and \; keeps a semicolon inside an item.
    EXPECT_EQ(entry->onlyShowIn, (std::vector<std::string>{"GNOME", "Semi;colon"}));
    EXPECT_TRUE(entry->noDisplay);
    // Terminal=true belongs to the action group, so the entry's terminal flag stays false.
    EXPECT_FALSE(entry->terminal);
    EXPECT_FALSE(entry->hidden);

    // A Link entry, a file with only another group, and empty text all give no entry.
    EXPECT_FALSE(parseDesktopEntry("[Desktop Entry]\nType=Link\nURL=https://example.com/\n"));
    EXPECT_FALSE(parseDesktopEntry("[Other Group]\nType=Application\nExec=app\n"));
    EXPECT_FALSE(parseDesktopEntry(""));
}

TEST(DesktopApplicationsTest, TheSessionComesFromTheEnvironmentWithTheXdgDefaults) {
    std::map<std::string, std::string> variables;
    // Reads variables from the map the way getenv would, returning nullptr for an unset name.
    const auto read = [&variables](const char* name) -> const char* {
        auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    // With nothing set, the data home comes first, then /usr/local/share and /usr/share. The
    // desktop names are empty, and the program folders are /bin and /usr/bin.
    DesktopSession session = desktopSession(read, "/home/u/.local/share");
    EXPECT_EQ(session.dataFolders,
              (std::vector<std::string>{"/home/u/.local/share", "/usr/local/share", "/usr/share"}));
    EXPECT_TRUE(session.desktopNames.empty());
    EXPECT_EQ(session.programFolders, (std::vector<std::string>{"/bin", "/usr/bin"}));

    // Relative and empty items are dropped and trailing slashes trimmed. The data home is listed
    // once, at the front, even when XDG_DATA_DIRS names it last. The "." in PATH is dropped too.
    variables = {{"XDG_DATA_DIRS", "/opt/share/:relative:/usr/share::/home/u/.local/share"},
                 {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"},
                 {"PATH", "/usr/local/bin:.:/usr/bin"}};
    session = desktopSession(read, "/home/u/.local/share");
    EXPECT_EQ(session.dataFolders,
              (std::vector<std::string>{"/home/u/.local/share", "/opt/share", "/usr/share"}));
    EXPECT_EQ(session.desktopNames, (std::vector<std::string>{"ubuntu", "GNOME"}));
    EXPECT_EQ(session.programFolders, (std::vector<std::string>{"/usr/local/bin", "/usr/bin"}));
}

// Two data folders (the first wins for an ID) and a folder of installed programs.
class DesktopApplicationsFixture : public ::testing::Test {
protected:
    // Writes an Application entry, named after its ID, with the given keys under
    // folder/applications.
    void entry(const std::string& folder, const std::string& id, const std::string& keys) {
        test::writeFile(dir / (folder + "/applications/" + id),
                        "[Desktop Entry]\nType=Application\nName=" + id + "\n" + keys);
    }
    // Puts an executable script in the bin folder so an Exec that names the program finds it
    // there.
    void program(const std::string& name) {
        test::writeExecutable(dir / ("bin/" + name), "#!/bin/sh\n");
    }
    // The user folder comes before the system folder so the user's entry wins a shared ID. The bin
    // folder is the only program folder.
    DesktopApplications applications(std::vector<std::string> desktops = {}) {
        return DesktopApplications(
            {{dir / "user", dir / "system"}, std::move(desktops), {dir / "bin"}}, log, "test");
    }
    // Builds an expected command by resolving the first argument to its path under bin.
    std::vector<std::string> command(std::vector<std::string> arguments) {
        arguments.front() = dir / ("bin/" + arguments.front());
        return arguments;
    }

    test::TempDir dir;
    test::CapturingLog log;
};

TEST_F(DesktopApplicationsFixture, AnEntryIsFoundByItsIdWhenItsProgramIsInstalledHere) {
    for (const char* name : {"gnome-control-center", "systemsettings", "gufw", "helper"}) {
        program(name);
    }
    entry("system", "org.gnome.Settings.desktop",
          "Exec=gnome-control-center\nOnlyShowIn=GNOME;Unity;\n");
    entry("system", "gnome-camera-panel.desktop",
          "Exec=gnome-control-center camera\nNoDisplay=true\nOnlyShowIn=GNOME;\n");
    entry("system", "systemsettings.desktop", "Exec=systemsettings %U\nNotShowIn=GNOME;\n");
    entry("system", "kde/kcm.desktop", "Exec=systemsettings kcm_autostart\n");
    // Hidden by the user's own entry of the same ID.
    entry("user", "gufw.desktop", "Hidden=true\n");
    entry("system", "gufw.desktop", "Exec=gufw\n");
    // The program, or the one TryExec names, is not installed.
    entry("system", "gone.desktop", "Exec=gone-program\n");
    entry("system", "trying.desktop", "Exec=helper\nTryExec=missing-program\n");
    entry("system", "broken.desktop", "Exec=\"helper\n");

    // OnlyShowIn matches any one of the session's desktop names, and NoDisplay does not block a
    // lookup by ID.
    const DesktopApplications gnome = applications({"ubuntu", "GNOME"});
    EXPECT_EQ(gnome.commandFor("org.gnome.Settings.desktop"), command({"gnome-control-center"}));
    EXPECT_EQ(gnome.commandFor("gnome-camera-panel.desktop"),
              command({"gnome-control-center", "camera"}));
    // No entry has this ID, so even with extra arguments there is no command.
    EXPECT_EQ(gnome.commandFor("org.gnome.Software.desktop", {"--mode=updates"}), std::nullopt);
    // NotShowIn=GNOME rules this entry out on GNOME.
    EXPECT_EQ(gnome.commandFor("systemsettings.desktop"), std::nullopt);
    // The entry kde/kcm.desktop in a subfolder is found under the ID kde-kcm.desktop.
    EXPECT_EQ(gnome.commandFor("kde-kcm.desktop"), command({"systemsettings", "kcm_autostart"}));
    // These fail for four reasons: hidden by the user's entry, a missing program, a missing
    // TryExec program, and an Exec with an open quote.
    for (const char* id : {"gufw.desktop", "gone.desktop", "trying.desktop", "broken.desktop"}) {
        EXPECT_EQ(gnome.commandFor(id), std::nullopt) << id;
    }

    const DesktopApplications kde = applications({"KDE"});
    EXPECT_EQ(kde.commandFor("org.gnome.Settings.desktop"), std::nullopt);
    // The extra arguments follow the program, and the %U field code is dropped.
    EXPECT_EQ(kde.commandFor("systemsettings.desktop", {"kcm_users"}),
              command({"systemsettings", "kcm_users"}));
    // Without a desktop name, an entry only for some desktops is for none.
    EXPECT_EQ(applications().commandFor("gnome-camera-panel.desktop"), std::nullopt);
}

TEST_F(DesktopApplicationsFixture, CategoriesFindAMenuApplicationThisDesktopsOwnFirst) {
    for (const char* name : {"gnome-system-monitor", "plasma-systemmonitor", "htop", "xload"}) {
        program(name);
    }
    entry("system", "org.kde.plasma-systemmonitor.desktop",
          "Exec=plasma-systemmonitor\nCategories=Qt;KDE;System;Monitor;\n");
    entry("system", "gnome-system-monitor.desktop",
          "Exec=gnome-system-monitor\nCategories=GNOME;GTK;System;Monitor;\nNotShowIn=KDE;\n");
    entry("system", "gnome-system-monitor-kde.desktop",
          "Exec=gnome-system-monitor\nCategories=GNOME;GTK;System;Monitor;\nOnlyShowIn=KDE;\n");
    // Not for a menu, or run in a terminal, or lacking a category.
    entry("system", "a-helper.desktop", "Exec=xload\nCategories=System;Monitor;\nNoDisplay=true\n");
    entry("system", "htop.desktop", "Exec=htop\nCategories=System;Monitor;\nTerminal=true\n");
    entry("system", "b-monitor.desktop", "Exec=xload\nCategories=Monitor;\n");

    const std::vector<std::string> monitor = {"System", "Monitor"};
    // On KDE, two eligible entries name the same categories. The one whose Categories include KDE
    // is taken, although gnome-system-monitor-kde.desktop sorts first by ID.
    EXPECT_EQ(applications({"KDE"}).commandForCategories(monitor),
              command({"plasma-systemmonitor"}));
    // On GNOME, the KDE-only entry is ruled out, and the entry whose Categories include GNOME is
    // taken.
    EXPECT_EQ(applications({"GNOME"}).commandForCategories(monitor),
              command({"gnome-system-monitor"}));
    // On another desktop: the first by ID among those it may show.
    EXPECT_EQ(applications({"XFCE"}).commandForCategories(monitor),
              command({"gnome-system-monitor"}));
    // No entry lists PackageManager among its categories.
    EXPECT_EQ(applications({"XFCE"}).commandForCategories({"System", "PackageManager"}),
              std::nullopt);
}

// What an applications folder may hold besides entries: a FIFO (opening it would wait for a
// writer for good), a link to /dev/zero (reading it would never end), a file over 1 MiB, a link
// to itself, and folder links leading back up (six links to "." once meant millions of folder
// readings). Each is skipped with one log line, every folder is read once, and the entries
// beside them are found.
TEST_F(DesktopApplicationsFixture, OnlyRegularFilesAreReadAndEachFolderOnce) {
    program("gnome-control-center");
    program("gnome-system-monitor");
    entry("user", "gnome-camera-panel.desktop", "Exec=gnome-control-center camera\n");
    entry("system", "gnome/monitor.desktop", "Exec=gnome-system-monitor\n");
    const std::string user = dir / "user/applications";
    const std::string system = dir / "system/applications";
    // A FIFO in the user folder with a name that sorts first. It must be skipped without being
    // opened.
    ASSERT_EQ(::mkfifo((user + "/aa.desktop").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (system + "/zero.desktop").c_str()), 0);
    ASSERT_EQ(::symlink("self.desktop", (system + "/self.desktop").c_str()), 0);
    // A link from the gnome subfolder back up to the system applications folder, which has already
    // been read.
    ASSERT_EQ(::symlink("..", (system + "/gnome/up").c_str()), 0);
    test::writeFile(dir / "big", "");
    // The file is one byte over 1 MiB, and it is reached through a link in the user folder.
    std::filesystem::resize_file(dir / "big", (1 << 20) + 1);
    ASSERT_EQ(::symlink((dir / "big").c_str(), (user + "/big.desktop").c_str()), 0);
    std::vector<std::string> skipped = {
        user + "/aa.desktop: not a regular file",
        user + "/big.desktop: larger than 1 MiB",
        system + "/gnome/up: a folder read already (a link loop or a second path to it)",
        system + "/self.desktop: a link loop",
        system + "/zero.desktop: not a regular file",
    };
    // Six links to "." in the user folder. Each one is expected in the log once, as a folder
    // already read.
    for (const char* name : {"loop1", "loop2", "loop3", "loop4", "loop5", "loop6"}) {
        ASSERT_EQ(::symlink(".", (user + "/" + name).c_str()), 0);
        skipped.push_back(user + "/" + name +
                          ": a folder read already (a link loop or a second path to it)");
    }

    const DesktopApplications gnome = applications({"GNOME"});
    EXPECT_EQ(gnome.commandFor("gnome-camera-panel.desktop"),
              command({"gnome-control-center", "camera"}));
    EXPECT_EQ(gnome.commandFor("gnome-monitor.desktop"), command({"gnome-system-monitor"}));
    // The FIFO's name gives no entry.
    EXPECT_EQ(gnome.commandFor("aa.desktop"), std::nullopt);

    std::vector<std::string> logged;
    for (const test::CapturingLog::Line& line : log.lines()) {
        // Every skip is logged as a warning under the source name passed to DesktopApplications.
        EXPECT_EQ(line.level, LogLevel::warning) << line.message;
        EXPECT_EQ(line.source, "test") << line.message;
        const std::string prefix = "Skipped the desktop entries at ";
        // The shared prefix is cut off and both lists are sorted, so the order in which folders
        // are read does not matter.
        logged.push_back(line.message.starts_with(prefix) ? line.message.substr(prefix.size())
                                                          : line.message);
    }
    std::sort(logged.begin(), logged.end());
    std::sort(skipped.begin(), skipped.end());
    EXPECT_EQ(logged, skipped);
}

}  // namespace
}  // namespace sorvane
