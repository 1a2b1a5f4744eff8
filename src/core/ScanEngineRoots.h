#pragma once

#include <string>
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

// Tools queried by the Homebrew, Node and Docker cache scanners.
struct CacheToolPaths {};

// Developer and snapshot tools (Xcode data, simulator runtimes, local snapshots).
struct DeveloperToolPaths {
    std::string xcodeSelect = "/usr/bin/xcode-select";
    std::string xcrun = "/usr/bin/xcrun";
    std::string tmutil = "/usr/bin/tmutil";
    std::string diskutil = "/usr/sbin/diskutil";
};

// Folders searched for installed applications.
struct ApplicationRoots {};

}  // namespace sorvane
