#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Fixed absolute folders and tool paths of the scanners, with the real locations as defaults.
// No environment variable changes them in a release build: unit tests set them explicitly.

// Folders of the directory scanners (system junk).
struct DirectoryScanRoots {};

// Tools queried by the Homebrew, Node and Docker cache scanners.
struct CacheToolPaths {};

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
