#pragma once

#include <string>

#include "platform/SystemPaths.h"
#include "platform/Date.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

namespace sorvane {

// Everything a ScanEngine reads from outside: the home folder, the settings, the clock and the
// fixed system folders and tool paths. The defaults are the real ones; tests point them at
// fixtures. Lifetime: the settings store and clock must outlive the engine.
struct ScanEngineOptions {
    std::string home = homeDirectoryPath();
    UserDefaults* defaults = &standardUserDefaults();
    const Clock* clock = &systemClock();
    // The volume whose figures getDiskInfo() reads.
    std::string diskInfoPath = "/";

    DirectoryScanRoots directoryRoots;  // system junk and other fixed folders
    CacheToolPaths cacheTools;          // Homebrew, Node package managers, Docker
    DeveloperToolPaths developerTools;  // xcode-select, xcrun, tmutil, diskutil
    ApplicationRoots applicationRoots;  // where installed applications are looked for
};

}  // namespace sorvane
