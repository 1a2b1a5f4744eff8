#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/Locations.h"
#include "platform/SystemContext.h"
#include "uninstall/UninstallRules.h"

namespace sorvane {

class UserDefaults;

// Finds every file and folder that belongs to one application: walks the application search
// list of a Locations a few levels deep on a small pool of worker threads, matches entry names
// against the application's name keys at the chosen sensitivity, honours the per-application and
// skip rules, adds the sandbox containers found through their metadata and the forced paths, and
// keeps only the outermost of nested results. A vendor folder deep in a Library root is taken
// whole only when everything in it belongs to the application, and another application's bundle
// is never taken, so no other application's data goes with this one. It moves nothing. The home
// folder, the system Library folder (`paths().uninstall.systemLibrary`), the rule tables
// (uninstallRules()) and every listing and existence test come from the context, whose services
// must outlive the search.
//
// Thread safety: the key fields are immutable after construction; the collected set is guarded by
// a mutex that is never held while a folder is listed. One finder serves one search: findPaths()
// is called at most once, on a finder owned by a std::shared_ptr (the search keeps it alive until
// the completion has been handed to the executor, so the caller may drop its reference).
class AppPathFinder : public std::enable_shared_from_this<AppPathFinder> {
public:
    struct AppInfo {
        std::string appName;
        std::string bundleIdentifier;
        std::string path;  // the application bundle
        std::optional<std::vector<std::string>> entitlements;
        std::optional<std::string> teamIdentifier;
    };

    // strict compares names by equality, enhanced adds substring tests and derived keys, deep adds
    // the vendor keys.
    enum class Sensitivity { strict, enhanced, deep };

    // Upper bound of worker threads by default; the search folders are shared out among them.
    static constexpr size_t kDefaultMaxWorkers = 4;

    using Paths = std::set<std::string>;
    using Completion = std::function<void(Paths)>;
    // Runs a task on the caller's chosen thread (the state container passes its main-thread
    // executor). An empty executor runs the completion on the search's own thread.
    using Executor = std::function<void(std::function<void()>)>;

    AppPathFinder(AppInfo appInfo, Locations locations, Sensitivity sensitivity,
                  const SystemContext& context, size_t maxWorkers = kDefaultMaxWorkers);
    static std::shared_ptr<AppPathFinder> create(AppInfo appInfo, Locations locations,
                                                 Sensitivity sensitivity,
                                                 const SystemContext& context,
                                                 size_t maxWorkers = kDefaultMaxWorkers);

    // Starts the search and returns at once. Later, exactly once, `completion` is handed to
    // `executor` with the standardized, outermost paths (no trailing "/"). There is no
    // cancellation and no error result: what cannot be read contributes nothing.
    void findPaths(Completion completion, Executor executor);

    // The sensitivity chosen in the settings (settings::searchSensitivity, stored as a raw
    // value); enhanced when absent or unknown.
    static Sensitivity sensitivityFromDefaults(const UserDefaults& defaults);

    // Walks one folder whose entries are at level `depth`, collects matches and recurses.
    void searchDirectory(const std::string& path, int depth, int maxDepth, bool isLibraryRoot);
    // True when an entry key belongs to the application.
    bool matchesApp(std::string_view normalizedName) const;
    // The application's sandbox containers in the user's Library.
    std::vector<std::string> findContainerDirectories() const;
    // Forced inclusions and exclusions of the application's per-application rules.
    void applyAppConditions();

    const AppInfo& appInfo() const { return appInfo_; }
    const Locations& locations() const { return locations_; }
    Sensitivity sensitivity() const { return sensitivity_; }

    // The name keys, exposed for tests and diagnostics.
    const std::string& normalizedBundleID() const { return normalizedBundleID_; }
    const std::string& bundleLastTwo() const { return bundleLastTwo_; }
    const std::string& normalizedAppName() const { return normalizedAppName_; }
    const std::string& appNameLettersOnly() const { return appNameLettersOnly_; }
    const std::string& pathComponentName() const { return pathComponentName_; }
    const std::optional<std::string>& companyName() const { return companyName_; }
    const std::optional<std::string>& baseBundleID() const { return baseBundleID_; }
    const std::optional<std::string>& strippedAppName() const { return strippedAppName_; }
    const std::vector<std::string>& normalizedEntitlements() const {
        return normalizedEntitlements_;
    }
    const std::optional<std::string>& normalizedTeamID() const { return normalizedTeamID_; }

    // The outermost of the given paths after lexical standardization; a lone result inside a
    // Trash folder gives the empty set.
    static Paths consolidatedPaths(const std::vector<std::string>& paths);

private:
    // A key together with whether it is long enough (5 characters) to be tested at all.
    struct Key {
        std::string text;
        bool usable = false;
    };
    static Key makeKey(std::optional<std::string> text);

    void searchLocation(const std::string& path);
    void runSearch(std::vector<std::string> searchPaths);
    Paths finishCollection();
    bool isLibraryRoot(const std::string& path) const;
    bool isCollected(const std::string& path) const;
    // The skip rules (skip paths, skip prefixes): an entry they name is neither collected nor
    // entered, nor counted for its vendor folder.
    bool isSkipped(std::string_view normalizedName, const std::string& path) const;
    void merge(const std::vector<std::string>& found);
    std::vector<const AppCondition*> applicableRules() const;

    const AppInfo appInfo_;
    const Locations locations_;
    const Sensitivity sensitivity_;
    const SystemContext context_;
    const size_t maxWorkers_;
    const std::string bundlePath_;  // appInfo_.path standardized, as seeded into the set
    const UninstallRuleTables& rules_;

    mutable std::mutex collectionMutex_;
    std::unordered_set<std::string> collectionSet_;  // guarded by collectionMutex_

    const std::string normalizedBundleID_;
    const std::string bundleLastTwo_;
    const std::string normalizedAppName_;
    const std::string appNameLettersOnly_;
    const std::string pathComponentName_;
    const std::optional<std::string> companyName_;
    const std::optional<std::string> baseBundleID_;
    const std::optional<std::string> strippedAppName_;
    const std::vector<std::string> normalizedEntitlements_;
    const std::optional<std::string> normalizedTeamID_;

    // Length tests of the keys, decided once.
    const Key appNameKey_;
    const Key pathComponentKey_;
    const Key lettersOnlyKey_;
    const Key bundleIDKey_;
    const Key lastTwoKey_;
    const Key baseBundleIDKey_;
    const Key strippedAppNameKey_;
    const Key companyKey_;
    const Key teamKey_;
};

// "Strict", "Enhanced", "Deep": the sensitivity as the settings store it.
std::string_view rawValue(AppPathFinder::Sensitivity sensitivity);

}  // namespace sorvane
