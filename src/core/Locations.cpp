/*
 * Builds the ordered folder lists used to search for an application's files, and provides the
 * fixed set of Library folder names. appSearch lists the home-relative folders, then the fixed
 * system folders, then the cache and temporary folders, then every subfolder of Application
 * Support. reverseSearch holds only its own home-relative and system folders. All paths are joined
 * as strings without checking that they exist, except the Application Support subfolders, which
 * are read from disk once, at construction.
 */
#include "core/Locations.h"

#include "platform/Paths.h"

namespace sorvane {
namespace {

// Home-relative entries of the application search list, in search order.
constexpr std::string_view kAppSearchHomeSuffixes[] = {
    "/.config",
    "/Documents",
    "/Desktop",
    "/Applications",
    "/Library",
    "/Library/Application Scripts",
    "/Library/Application Support",
    "/Library/Application Support/CrashReporter",
    "/Library/Application Support/com.apple.sharedfilelist/"
    "com.apple.LSSharedFileList.ApplicationRecentDocuments",
    "/Library/Containers",
    "/Library/Caches",
    "/Library/Caches/com.apple.helpd/Generated",
    "/Library/Caches/com.crashlytics",
    "/Library/Caches/com.google.SoftwareUpdate",
    "/Library/Caches/com.google.Keystone",
    "/Library/Caches/org.sparkle-project.Sparkle",
    "/Library/Caches/com.segment.analytics",
    "/Library/Caches/SentryCrash",
    "/Library/Caches/Rollbar",
    "/Library/Caches/Amplitude",
    "/Library/Caches/Realm",
    "/Library/Caches/Parse",
    "/Library/Group Containers",
    "/Library/HTTPStorages",
    "/Library/Internet Plug-Ins",
    "/Library/LaunchAgents",
    "/Library/Logs",
    "/Library/Logs/DiagnosticReports",
    "/Library/Preferences",
    "/Library/PreferencePanes",
    "/Library/Preferences/ByHost",
    "/Library/Saved Application State",
    "/Library/Services",
    "/Library/WebKit",
};

// System-wide entries of the application search list, after the home-relative ones.
constexpr std::string_view kAppSearchSystemPaths[] = {
    "/Applications",
    "/Users/Shared",
    "/Users/Shared/Library/Application Support",
    "/Library",
    "/Library/Application Support",
    "/Library/Application Support/CrashReporter",
    "/Library/Caches",
    "/Library/Extensions",
    "/Library/Internet Plug-Ins",
    "/Library/LaunchAgents",
    "/Library/LaunchDaemons",
    "/Library/Logs",
    "/Library/Logs/DiagnosticReports",
    "/Library/Preferences",
    "/Library/PrivilegedHelperTools",
    "/private/var/db/receipts",
    "/private/tmp",
    "/usr/local/bin",
    "/usr/local/etc",
    "/usr/local/opt",
    "/usr/local/sbin",
    "/usr/local/share",
    "/usr/local/var",
};

// Appended to reverseSearch before the system list below; it has no cache, temporary or
// Application Support subfolder entries.
constexpr std::string_view kReverseSearchHomeSuffixes[] = {
    "/Library/Application Scripts",
    "/Library/Application Support",
    "/Library/Application Support/Caches",
    "/Library/Application Support/com.apple.sharedfilelist/"
    "com.apple.LSSharedFileList.ApplicationRecentDocuments",
    "/Library/Containers",
    "/Library/Caches",
    "/Library/HTTPStorages",
    "/Library/Internet Plug-Ins",
    "/Library/LaunchAgents",
    "/Library/Logs",
    "/Library/Preferences",
    "/Library/PreferencePanes",
    "/Library/Preferences/ByHost",
    "/Library/Saved Application State",
    "/Library/WebKit",
};

constexpr std::string_view kReverseSearchSystemPaths[] = {
    "/Users/Shared/Library/Application Support",
    "/Library/Application Support",
    "/Library/Application Support/CrashReporter",
    "/Library/Internet Plug-Ins",
    "/Library/LaunchAgents",
    "/Library/LaunchDaemons",
    "/Library/PrivilegedHelperTools",
};

std::string applicationSupportFolder(std::string_view home) {
    // This is plain concatenation, so an empty home gives the system-wide "/Library/Application
    // Support".
    return std::string(home) + "/Library/Application Support";
}

template <size_t N>
void appendHomeRelative(std::vector<std::string>& out, std::string_view home,
                        const std::string_view (&suffixes)[N]) {
    // Each suffix starts with "/", so home "/home/u" gives "/home/u/Library/Caches".
    for (std::string_view suffix : suffixes) out.push_back(std::string(home) + std::string(suffix));
}

template <size_t N>
void appendFixed(std::vector<std::string>& out, const std::string_view (&paths)[N]) {
    for (std::string_view path : paths) out.emplace_back(path);
}

}  // namespace

std::pair<std::string, std::string> cacheAndTempDirectories(
    std::string_view home, std::string_view temporaryFromEnvironment) {
    // The user-domain caches folder is always home + "/Library/Caches", whether it exists or not.
    std::string cacheDir = home.empty() ? std::string() : std::string(home) + "/Library/Caches";
    // The second element is the raw TMPDIR, empty when it was unset, not the "/tmp" fallback.
    return {std::move(cacheDir), std::string(temporaryFromEnvironment)};
}

std::vector<std::string> applicationSupportSubfolders(const FileSystem& files,
                                                      std::string_view home) {
    std::vector<std::string> names;
    const std::string folder = applicationSupportFolder(home);
    // A missing or unreadable Application Support folder yields no names instead of an error.
    for (std::string& name : listFolderNames(files, folder).value_or(std::vector<std::string>{})) {
        // Links followed: a link to a folder counts, a broken link or a file does not.
        FileStatus status;
        const std::string path = appendingPathComponent(folder, name);
        if (files.status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0 &&
            status.isDirectory()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The function-local static is built on the first call, and its initialization is thread-safe
// under C++11. The set lives for the rest of the program, so the returned reference stays valid.
const std::unordered_set<std::string>& libraryFolderNames() {
    static const std::unordered_set<std::string> names = {
        "Application Scripts",
        "Application Support",
        "Caches",
        "Containers",
        "Group Containers",
        "HTTPStorages",
        "Internet Plug-Ins",
        "LaunchAgents",
        "LaunchDaemons",
        "Logs",
        "Preferences",
        "PreferencePanes",
        "PrivilegedHelperTools",
        "Saved Application State",
        "Services",
        "WebKit",
        "Extensions",
        "Frameworks",
    };
    return names;
}

Locations::Locations(const SystemContext& context)
    : Locations(
          context.files(), context.home(),
          cacheAndTempDirectories(context.home(), context.folders().temporaryFromEnvironment)) {}

Locations::Locations(const FileSystem& files, std::string_view home,
                     std::pair<std::string, std::string> cacheAndTemp)
    : cacheDir(std::move(cacheAndTemp.first)),
      tempDir(std::move(cacheAndTemp.second)),
      appSearch{"Apps", {}},
      reverseSearch{"Reverse", {}} {
    std::vector<std::string>& apps = appSearch.paths;
    appendHomeRelative(apps, home, kAppSearchHomeSuffixes);
    appendFixed(apps, kAppSearchSystemPaths);
    // cacheDir and tempDir are appended even when empty, so appSearch can contain empty strings
    // when home or TMPDIR is empty.
    apps.push_back(cacheDir);
    apps.push_back(tempDir);
    const std::string support = applicationSupportFolder(home);
    // The subfolders are appended last, in listing order. Since they are read only here, a folder
    // created after construction is not included.
    for (const std::string& name : applicationSupportSubfolders(files, home))
        apps.push_back(support + "/" + name);

    // reverseSearch gets only its two fixed lists, with no cache, temporary or subfolder entries.
    appendHomeRelative(reverseSearch.paths, home, kReverseSearchHomeSuffixes);
    appendFixed(reverseSearch.paths, kReverseSearchSystemPaths);
}

}  // namespace sorvane
