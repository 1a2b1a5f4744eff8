#include "platform/AutostartEntry.h"

#include <gio/gdesktopappinfo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace sorvane {
namespace {

// What a desktop makes of an entry's Exec key: the key file's string escapes undone, the "%%"
// field code turned back into "%", then the arguments split by their quoting.
std::vector<std::string> launchedArguments(const std::string& entry) {
    GKeyFile* file = g_key_file_new();
    std::vector<std::string> arguments;
    if (g_key_file_load_from_data(file, entry.data(), entry.size(), G_KEY_FILE_NONE, nullptr)) {
        if (gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr)) {
            std::string expanded;
            for (const char* c = exec; *c; ++c) {
                expanded += *c;
                if (c[0] == '%' && c[1] == '%') ++c;
            }
            g_free(exec);
            gchar** argv = nullptr;
            if (g_shell_parse_argv(expanded.c_str(), nullptr, &argv, nullptr)) {
                for (gchar** arg = argv; *arg; ++arg) arguments.emplace_back(*arg);
                g_strfreev(argv);
            }
        }
    }
    g_key_file_free(file);
    return arguments;
}

TEST(AutostartEntryTest, EveryWritablePathComesBackWhole) {
    const struct {
        const char* path;
        const char* exec;  // the argument as written in the file
    } cases[] = {
        {"/usr/bin/sorvane", "/usr/bin/sorvane"},
        {"/opt/My Apps/sorvane", "\"/opt/My Apps/sorvane\""},
        {"/home/ann/it's \"here\"/sorvane", "\"/home/ann/it's \\\\\"here\\\\\"/sorvane\""},
        {"/opt/a\\b/sorvane", "\"/opt/a\\\\\\\\b/sorvane\""},
        {"/opt/$HOME/`id`/sorvane", "\"/opt/\\\\$HOME/\\\\`id\\\\`/sorvane\""},
        // A "%" cannot stand in the program's place (see below): env starts the path.
        {"/opt/100%/sorvane", "/usr/bin/env /opt/100%%/sorvane"},
        {"/opt/50% off/%f", "/usr/bin/env \"/opt/50%% off/%%f\""},
        {"/opt/caf\xc3\xa9/~x;y|z&(w)*?#<>/sorvane", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> entry = autostartEntry(c.path);
        ASSERT_TRUE(entry) << c.path;
        if (c.exec) {
            EXPECT_NE(entry->find("\nExec=" + std::string(c.exec) + "\n"), std::string::npos)
                << *entry;
        }
        std::vector<std::string> expected{c.path};
        if (std::string_view(c.path).find('%') != std::string_view::npos)
            expected.insert(expected.begin(), "/usr/bin/env");
        EXPECT_EQ(launchedArguments(*entry), expected) << *entry;
    }
    EXPECT_EQ(*autostartEntry("/usr/bin/sorvane"),
              "[Desktop Entry]\nType=Application\nName=Velvoro\nExec=/usr/bin/sorvane\n"
              "Terminal=false\nX-GNOME-Autostart-enabled=true\n");
}

TEST(AutostartEntryTest, APathThatCannotBeWrittenThereIsRefused) {
    for (const std::string& path : {std::string(), std::string("/opt/a\nb"), std::string("/opt/\t"),
                                    std::string("/opt/\x7f"), std::string("/opt/\xff\xfe")}) {
        EXPECT_FALSE(desktopEntryExecArgument(path)) << path;
        EXPECT_FALSE(autostartEntry(path)) << path;
    }
    // A "%" with a "=" (env would read a variable) or in a path that is not absolute (env would
    // search for it): no entry starts exactly that program.
    for (const char* path : {"/opt/50%=off/sorvane", "opt/100%/sorvane"}) {
        EXPECT_TRUE(desktopEntryExecArgument(path)) << path;
        EXPECT_FALSE(autostartEntry(path)) << path;
    }
    {
        test::TempDir dir;
        const Status refused = installAutostartEntry(dir.path(), "/opt/50%=off/sorvane");
        EXPECT_EQ(refused.code(), StatusCode::invalid);
        EXPECT_NE(refused.message().find("/opt/50%=off/sorvane"), std::string::npos);
        EXPECT_FALSE(test::exists(dir / "autostart"));
    }
    test::TempDir dir;
    const Status refused = installAutostartEntry(dir.path(), "/opt/a\nb");
    EXPECT_EQ(refused.code(), StatusCode::invalid);
    EXPECT_FALSE(test::exists(dir / "autostart"));
    EXPECT_EQ(installAutostartEntry(dir.path(), "").code(), StatusCode::invalid);
}

// Sets a variable of this process for a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// GLib's loader of desktop entries, which the GNOME session uses for autostart entries, accepts
// the entry and starts the program at exactly its path.
TEST(AutostartEntryTest, GLibLoadsTheEntryAndStartsTheProgramAtItsPath) {
    test::TempDir dir;
    // Launching announces itself on the session bus: none is reachable here.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir / "no-bus"));
    const char* folders[] = {
        "plain",         "My Apps", "100%",       "50% off %f",
        "it's \"here\"", "a\\b",    "$HOME `id`", "caf\xc3\xa9 ~x;y|z&(w)*?#<>"};
    int index = 0;
    for (const char* folder : folders) {
        const std::string program =
            dir / ("programs/" + std::to_string(index) + "/" + folder) + "/sorvane";
        test::makeDirs(program.substr(0, program.rfind('/')));
        // The program leaves a mark beside the path it was started at.
        test::writeFile(program, "#!/bin/sh\n: > \"$0.started\"\n");
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        const std::string config = dir / ("config/" + std::to_string(index++));
        ASSERT_TRUE(installAutostartEntry(config, program).ok()) << program;
        const std::string entry = autostartEntryPath(config);

        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
        ASSERT_NE(info, nullptr) << test::readFile(entry);
        GPid pid = 0;
        GError* error = nullptr;
        const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
            info, nullptr, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
            [](GDesktopAppInfo*, GPid started, gpointer into) {
                *static_cast<GPid*>(into) = started;
            },
            &pid, &error);
        g_object_unref(info);
        ASSERT_TRUE(launched) << (error ? error->message : "") << "\n" << test::readFile(entry);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n"
                                                                   << test::readFile(entry);
        EXPECT_TRUE(test::exists(program + ".started")) << test::readFile(entry);
    }
}

TEST(AutostartEntryTest, InstallWritesTheEntryAndRemoveTakesItAwayAgain) {
    test::TempDir dir;
    const std::string config = dir / "config";
    ASSERT_TRUE(installAutostartEntry(config, "/opt/My Apps/sorvane").ok());
    const std::string path = config + "/autostart/sorvane.desktop";
    EXPECT_EQ(autostartEntryPath(config), path);
    EXPECT_EQ(test::readFile(path), *autostartEntry("/opt/My Apps/sorvane"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat((config + "/autostart").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Installing again replaces it; removing twice is no failure.
    ASSERT_TRUE(installAutostartEntry(config, "/usr/bin/sorvane").ok());
    EXPECT_EQ(test::readFile(path), *autostartEntry("/usr/bin/sorvane"));
    EXPECT_TRUE(removeAutostartEntry(config).ok());
    EXPECT_FALSE(test::exists(path));
    EXPECT_TRUE(removeAutostartEntry(config).ok());
}

TEST(AutostartEntryTest, AFailedStepReportsItsPath) {
    test::TempDir dir;
    // A file where the autostart folder should be: nothing can be created below it.
    test::writeFile(dir / "autostart", "");
    const Status installed = installAutostartEntry(dir.path(), "/usr/bin/sorvane");
    EXPECT_FALSE(installed.ok());
    EXPECT_NE(installed.message().find(dir / "autostart"), std::string::npos)
        << installed.message();

    // An entry that is a folder cannot be removed as a file.
    test::TempDir other;
    test::makeDirs(other / "autostart/sorvane.desktop/inside");
    const Status removed = removeAutostartEntry(other.path());
    EXPECT_FALSE(removed.ok());
    EXPECT_NE(removed.message().find("sorvane.desktop"), std::string::npos) << removed.message();
}

}  // namespace
}  // namespace sorvane
