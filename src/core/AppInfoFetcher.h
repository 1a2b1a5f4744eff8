#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/InstalledApp.h"
#include "platform/SystemContext.h"

namespace sorvane {

// One folder searched for applications and the deepest level visited (its entries are level 1).
struct ApplicationSearchRoot {
    std::string path;
    int depthLimit = 0;
};

// Bundle identifiers of the system's own applications: never listed, never uninstalled.
const std::unordered_set<std::string>& protectedBundleIDs();

// Builds the list of installed applications: walks the application folders (the context's
// application roots and the home's "Applications") for ".app" bundles, leaves out the system's
// own and repeated identifiers and sorts the rest by name.
// Reads the file system only; writes nothing, logs nothing.
// Lifetime: the context's file system must outlive the fetcher.
// Thread safety: no mutable state; every operation may run on any thread at the same time.
class AppInfoFetcher {
public:
    explicit AppInfoFetcher(SystemContext context);

    // The search roots in order: the applications folder, the home's, the system's (8 levels
    // each) and the shared users' folder (6 levels).
    std::vector<ApplicationSearchRoot> searchRoots() const;

    // Every installed application below the roots, sorted by name; an empty list at worst.
    std::vector<InstalledApp> fetchInstalledApps() const;

    // The record for one bundle handed in from outside (any location), or none when it is no
    // acceptable application bundle (one inside another bundle or package is none).
    std::optional<InstalledApp> installedApp(const std::string& path) const;

    // The record for a bundle without any of the list's filters; none when no folder is there.
    std::optional<InstalledApp> makeInstalledApp(const std::string& path) const;

    // Stable ascending order of `appName` by the case-insensitive collation of the preferred
    // languages (the neutral order when none names a language).
    static void sortInstalledAppsByName(std::vector<InstalledApp>& apps,
                                        const std::vector<std::string>& preferredLanguages);

private:
    SystemContext context_;
};

}  // namespace sorvane
