#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/InstalledApp.h"
#include "core/Locations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/SystemContext.h"
#include "uninstall/OrphanRemovalPolicy.h"

namespace sorvane {

// The search for files left behind by applications that were removed without the uninstaller:
// the direct entries of a list of folders, minus those that belong to an installed application,
// to the system or to a known tool, minus the ignored paths, and only where the uninstaller's
// leftover rule allows removal. Pure apart from listing the folders; any thread.

// The 145 name-key prefixes of entries never listed (system components and known tools), in
// table order.
const std::vector<std::string_view>& orphanSkipPrefixes();

// The name keys of the installed applications. An application whose key is empty contributes
// none: an empty key is contained in every name and would hide every leftover.
struct InstalledAppKeys {
    std::set<std::string> bundleIdentifiers;
    std::set<std::string> names;
};
InstalledAppKeys installedAppKeys(const std::vector<InstalledApp>& apps);

// The leftovers among the direct entries (hidden ones included) of `folders`, searched in order;
// a folder that cannot be listed adds nothing. Sorted by entry name (byte order), entries of equal
// name in search order.
std::vector<std::string> findOrphans(const std::vector<std::string>& folders,
                                     const InstalledAppKeys& keys,
                                     const std::set<std::string>& ignoredPaths,
                                     const OrphanRemovalPolicy& policy, const FileSystem& files);

// The whole search as the leftover list runs it: the reverse-search folders of `locations`, the
// keys of `apps`, the ignored list of the context's settings and the leftover rule of its home
// folder, listing through its file system.
std::vector<std::string> findOrphans(const Locations& locations,
                                     const std::vector<InstalledApp>& apps,
                                     const SystemContext& context);

// The leftovers the user chose to ignore (settings::ignoredOrphans) as a set.
std::set<std::string> ignoredOrphanPaths(const UserDefaults& defaults);
// Adds `paths` to the ignored leftovers, stored sorted so that the settings file does not change
// order from one write to the next.
void addIgnoredOrphanPaths(UserDefaults& defaults, const std::vector<std::string>& paths);

}  // namespace sorvane
