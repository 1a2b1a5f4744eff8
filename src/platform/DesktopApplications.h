#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LogSink.h"

namespace sorvane {

// The applications installed on this desktop, as the freedesktop.org desktop entries in the
// "applications" folders of the data folders describe them, and the command line that starts one.

// Where a desktop session keeps its applications, read once from the environment where the
// system context is built.
struct DesktopSession {
    // The data folders, most important first: $XDG_DATA_HOME, then each absolute folder of
    // $XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
    std::vector<std::string> dataFolders;
    // The names of the running desktop ($XDG_CURRENT_DESKTOP, such as "GNOME" or "KDE").
    std::vector<std::string> desktopNames;
    // The absolute folders of $PATH, where an entry's program is looked for.
    std::vector<std::string> programFolders;
};

// The session of a process whose environment `variable` reads (null for an unset variable), with
// `dataHome` the user's data folder.
DesktopSession desktopSession(const std::function<const char*(const char*)>& variable,
                              const std::string& dataHome);

// The keys of a desktop entry's "[Desktop Entry]" group that say what it starts and where.
struct DesktopEntry {
    std::string exec;     // string escapes resolved
    std::string tryExec;  // string escapes resolved
    std::vector<std::string> categories;
    std::vector<std::string> onlyShowIn;
    std::vector<std::string> notShowIn;
    bool hidden = false;     // deleted: it hides the entries of the same ID in later folders
    bool noDisplay = false;  // kept out of menus: a helper, or a page of another application
    bool terminal = false;
};

// The entry's group of an application's desktop entry file; none when the file has no such group
// or the entry is not an application (a link, a folder).
std::optional<DesktopEntry> parseDesktopEntry(std::string_view bytes);

// The arguments of an Exec value (string escapes already resolved) by the Desktop Entry rules:
// split at spaces outside double quotes, the quote escapes undone inside them; field codes such as
// "%f" or "%U" dropped (no file is handed over) and "%%" read as "%". None when the value is
// empty or a quote is not closed.
std::optional<std::vector<std::string>> execArguments(std::string_view exec);

// The desktop's applications, as they are when first asked about: the entries are read once, at
// the first call (applications come and go while the program runs: make one for each question).
// Only regular files are read as entries, each folder once: a FIFO, a device, a file over 1 MiB
// or a link loop among them is skipped with a log line. The reading may take a while on a slow
// file system: ask off the main thread.
// Thread safety: one thread at a time.
class DesktopApplications {
public:
    // The log must outlive the object; its lines name `source`, the operation that asks.
    DesktopApplications(DesktopSession session, LogSink& log, std::string_view source)
        : session_(std::move(session)), log_(log), source_(source) {}

    // The command line of the application whose desktop file ID is `id`
    // ("org.gnome.Settings.desktop"; a file "kde/a.desktop" in a subfolder has the ID
    // "kde-a.desktop"), followed by `arguments`, its program by its absolute path; none when no
    // such entry is usable: hidden, not shown on this desktop, or its program (or the one its
    // TryExec names) not installed.
    std::optional<std::vector<std::string>> commandFor(
        std::string_view id, const std::vector<std::string>& arguments = {}) const;

    // Whether the entry with this ID belongs to the running desktop: it names the desktop among
    // its categories ("GNOME", "KDE", "XFCE").
    bool isDesktopsOwn(std::string_view id) const;

    // The command line of an application listed in menus under every one of `categories`, not one
    // run in a terminal: the running desktop's own first, then by ID (with `ownOnly`, only its
    // own). None when no usable entry has them all.
    std::optional<std::vector<std::string>> commandForCategories(
        const std::vector<std::string>& categories, bool ownOnly = false) const;

private:
    struct Found {
        std::string id;
        DesktopEntry entry;
    };
    // Every entry, the first of each ID in folder order.
    const std::vector<Found>& entries() const;
    // The entry's arguments when it is usable on this desktop.
    std::optional<std::vector<std::string>> usableCommand(const DesktopEntry& entry) const;
    // The path of `program` (absolute, or looked for in the program folders) when it can run.
    std::optional<std::string> installed(const std::string& program) const;

    DesktopSession session_;
    LogSink& log_;
    std::string source_;
    mutable std::optional<std::vector<Found>> entries_;
};

}  // namespace sorvane
