#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Fixed absolute folders and tool paths of the scanners, with the real locations as defaults.
// No environment variable changes them in a release build: unit tests set them explicitly.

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

}  // namespace sorvane
