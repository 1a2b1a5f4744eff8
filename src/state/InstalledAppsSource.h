#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/InstalledApp.h"

namespace sorvane {

// The installed applications as the state container loads them. Both operations read the file
// system on the calling thread; the container calls them on a worker.
// Thread safety: may be called from any thread, also concurrently.
class InstalledAppsSource {
public:
    virtual ~InstalledAppsSource() = default;

    // Every installed application, sorted by name; an empty list at worst.
    virtual std::vector<InstalledApp> fetchInstalledApps() const = 0;
    // The record of one application bundle handed in from outside, or none when the path names
    // no acceptable application.
    virtual std::optional<InstalledApp> installedApp(const std::string& path) const = 0;
};

}  // namespace sorvane
