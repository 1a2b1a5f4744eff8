#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Every fixed absolute folder and tool path the system reads or starts, with the real locations as
// defaults, grouped by the engine that uses them. SystemPaths gathers them into the one value a
// SystemContext carries. No environment variable changes them in a release build: unit tests set
// them explicitly. Home-relative folders are formed from the context's home and are not listed.

// System folders of the system-junk scan (the home-relative ones come from the engine's home).
struct DirectoryScanRoots {
    std::string libraryCaches = "/Library/Caches";
    std::string libraryLogs = "/Library/Logs";
    std::string privateVarLog = "/private/var/log";
    std::string tmp = "/tmp";
    std::string privateVarTmp = "/private/var/tmp";
};

// Tools queried by the Homebrew, Node and Docker cache scanners, and the folders their answers
// must lie in. Home-relative folders are formed from the engine's home and are not listed here.
struct CacheToolPaths {
    // Homebrew, in order of preference (existence decides, not executability).
    std::vector<std::string> brewExecutables = {"/opt/homebrew/bin/brew", "/usr/local/bin/brew"};
    // Trusted roots of a cache folder that Homebrew reports, after home +
    // "/Library/Caches/Homebrew".
    std::vector<std::string> brewCacheRoots = {"/opt/homebrew/Library/Caches",
                                               "/usr/local/Homebrew/Library/Caches",
                                               "/Library/Caches/Homebrew"};
    // Trusted folders for npm, yarn and pnpm, searched before home + "/.local/bin",
    // home + "/.volta/bin" and home + "/.nvm/versions/node".
    std::vector<std::string> nodeToolFolders = {"/opt/homebrew/bin", "/usr/local/bin"};
    // docker, in order of preference (existence decides, not executability).
    std::vector<std::string> dockerExecutables = {"/usr/local/bin/docker",
                                                  "/opt/homebrew/bin/docker"};
    // Limit of each query, counted from the tool's launch.
    std::chrono::duration<double> queryTimeout = std::chrono::seconds(10);
};

// Developer and snapshot tools (Xcode data, simulator runtimes, local snapshots).
struct DeveloperToolPaths {
    std::string xcodeSelect = "/usr/bin/xcode-select";
    std::string xcrun = "/usr/bin/xcrun";
    std::string tmutil = "/usr/bin/tmutil";
    std::string diskutil = "/usr/sbin/diskutil";
};

// Folders searched for applications (installed-application list, universal binaries, unused
// localizations); each user adds "Applications" below its own home folder.
struct ApplicationRoots {
    std::string applications = "/Applications";
    std::string systemApplications = "/System/Applications";
    std::string usersShared = "/Users/Shared";
    // The system volume: bundles whose path (standardized, links resolved) lies there are the
    // system's own and are never listed or inspected.
    std::string system = "/System";

    // Whether `path` lies on the system volume: its standardized form or its standardized,
    // symlink-resolved form begins with `system` (a plain text prefix), so neither a link into
    // the system volume nor ".." reaches past the test.
    bool isOnSystemVolume(std::string_view path, std::string_view home) const;
};

// The folders the removal passes may delete in, and what the administrator pass may remove.
struct SafetyRoots {
    // Deletion roots that do not depend on the home folder, in the order they are tried.
    std::vector<std::string> absoluteDeletionRoots = {
        "/Library/Caches",
        "/Library/Logs",
        "/opt/homebrew/Library/Caches",
        "/usr/local/Homebrew/Library/Caches",
        "/private/var/log",
        "/private/var/tmp",
        "/private/tmp",
        "/var/log",
        "/var/tmp",
        "/tmp",
    };
    // Folders whose application bundles the administrator pass may remove; home + "/Applications"
    // is tried after these.
    std::vector<std::string> applicationFolders = {"/Applications"};
    // Installer receipt folders (both forms, since standardization may drop "/private").
    std::vector<std::string> receiptFolders = {"/private/var/db/receipts", "/var/db/receipts"};
    // System launchd job folders.
    std::vector<std::string> launchdJobFolders = {"/Library/LaunchDaemons",
                                                  "/Library/LaunchAgents"};
};

// The privacy gate (Full Disk Access) and its reset tool.
struct PrivacyPaths {
    // The system's privacy folder; its absence means there is no privacy gate.
    std::string privacyFolder = "/Library/Application Support/com.apple.TCC";
    std::string tccutil = "/usr/bin/tccutil";
};

// How the administrator pass gets its rights: pkexec running the removal helper. An empty helper
// path means the installed helper, or the one built beside this program in a build tree.
struct AdministratorTools {
    std::string pkexec = "/usr/bin/pkexec";
    std::string helper;
};

// The system Library folder that the uninstaller searches besides the user's.
struct UninstallRoots {
    std::string systemLibrary = "/Library";
};

// Startup jobs: the launch agents of every user and the launch daemons (the user's own launch
// agents are below the home folder).
struct StartupFolders {
    std::string systemAgents = "/Library/LaunchAgents";
    std::string systemDaemons = "/Library/LaunchDaemons";
};

// The tools and bundles the protection audit and the snapshot listing read.
struct InspectorTools {
    std::string tmutil = "/usr/bin/tmutil";
    std::string spctl = "/usr/sbin/spctl";
    std::string fdesetup = "/usr/bin/fdesetup";
    std::string socketfilterfw = "/usr/libexec/ApplicationFirewall/socketfilterfw";
    std::string csrutil = "/usr/bin/csrutil";
    std::string xprotectApp = "/Library/Apple/System/Library/CoreServices/XProtect.app";
    std::string xprotectBundle = "/Library/Apple/System/Library/CoreServices/XProtect.bundle";
};

// The volume whose figures the disk summary shows.
struct DiskFigurePaths {
    std::string startupVolume = "/";
};

// Where live resource figures come from.
struct ResourceSources {
    std::string procRoot = "/proc";
};

// All of the above: the one value of fixed paths a SystemContext carries.
struct SystemPaths {
    DirectoryScanRoots directoryRoots;  // system junk and other fixed folders
    CacheToolPaths cacheTools;          // Homebrew, Node package managers, Docker
    DeveloperToolPaths developerTools;  // xcode-select, xcrun, tmutil, diskutil
    ApplicationRoots applicationRoots;  // where installed applications are looked for
    SafetyRoots safety;                 // where removal may act
    PrivacyPaths privacy;
    AdministratorTools administrator;
    UninstallRoots uninstall;
    StartupFolders startup;
    InspectorTools inspectors;
    ResourceSources resources;
    DiskFigurePaths disk;
};

}  // namespace sorvane
