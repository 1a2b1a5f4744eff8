#include "platform/AutostartEntry.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/FileIO.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

// Characters that make the desktop split or expand an unquoted Exec argument.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters that need a backslash inside a quoted Exec argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";
// Starts the program named by its first argument, for an Exec key whose program cannot stand first.
constexpr std::string_view kProgramStarter = "/usr/bin/env";

}  // namespace

std::optional<std::string> desktopEntryExecArgument(std::string_view argument) {
    if (argument.empty() || !isValidUtf8(argument)) return std::nullopt;
    bool quote = false;
    for (unsigned char c : argument) {
        if (c < 0x20 || c == 0x7f) return std::nullopt;
        if (kReserved.find(static_cast<char>(c)) != std::string_view::npos) quote = true;
    }
    // The quoting rule first, then the file's string escapes (a backslash written twice), then
    // "%" doubled so that no field code is read into it.
    std::string out;
    if (quote) out += '"';
    for (char c : argument) {
        if (quote && kEscapedInQuotes.find(c) != std::string_view::npos) out += "\\\\";
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '%') {
            out += "%%";
        } else {
            out += c;
        }
    }
    if (quote) out += '"';
    return out;
}

std::optional<std::string> autostartEntry(std::string_view executable) {
    std::optional<std::string> exec = desktopEntryExecArgument(executable);
    if (!exec) return std::nullopt;
    // GLib's loader looks the program up before it turns "%%" back into "%", so it would find no
    // program at a path with a "%" and skip the entry. Such a path goes to env as an argument,
    // where "%%" is expanded; env would take a path that also holds "=" for a variable, and one
    // that is not absolute for an option or a name to search.
    if (executable.find('%') != std::string_view::npos) {
        if (executable.front() != '/' || executable.find('=') != std::string_view::npos)
            return std::nullopt;
        exec = std::string(kProgramStarter) + " " + *exec;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velvoro\n"
           "Exec=" +
           *exec +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string autostartEntryPath(std::string_view configHome) {
    return std::string(configHome) + "/autostart/sorvane.desktop";
}

Status installAutostartEntry(std::string_view configHome, std::string_view executable) {
    if (executable.empty()) {
        return {StatusCode::invalid, "The program's own path is unknown"};
    }
    const std::optional<std::string> entry = autostartEntry(executable);
    if (!entry) {
        return {StatusCode::invalid,
                "The program's path cannot be written in an autostart entry: " +
                    std::string(executable)};
    }
    if (Status made = makeDirectories(std::string(configHome) + "/autostart", 0700); !made.ok()) {
        return made;
    }
    return writeFileAtomically(autostartEntryPath(configHome), *entry, 0644);
}

Status removeAutostartEntry(std::string_view configHome) {
    const std::string path = autostartEntryPath(configHome);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return statusFromErrno(errno, "Cannot remove", path);
    }
    return Status::success();
}

}  // namespace sorvane
