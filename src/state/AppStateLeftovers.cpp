// The leftover search: lists the reverse-search folders off the main thread and publishes what
// belongs to no installed application; the ignored list lives in the settings, sorted.

#include "state/AppState.h"
#include "state/LeftoverSearch.h"
#include "state/OffMainThread.h"

namespace sorvane {
namespace {

constexpr std::string_view kIgnoredKey = "settings.orphans.ignored";
constexpr std::string_view kIgnoreSource = "ignoreOrphans(_:)";

// A missing key, or a value that is not a list of texts, is an empty list.
std::set<std::string> ignoredPaths(const UserDefaults& defaults) {
    const std::vector<std::string> stored = defaults.stringList(kIgnoredKey).valueOr({});
    return std::set<std::string>(stored.begin(), stored.end());
}

}  // namespace

void AppState::findOrphans() {
    orphanSearchGeneration_ = newToken();
    {
        UpdateBatch batch(*this);
        assign(isSearchingOrphans_, true, Field::isSearchingOrphans);
        assign(orphanedFiles_, std::vector<std::string>{}, Field::orphanedFiles);
    }
    runOffMainThread<std::vector<std::string>>(
        services_.background, services_.mainQueue,
        [provider = services_.locations, system = services_.system, apps = installedApps_] {
            const Locations locations = provider();
            const InstalledAppKeys keys = installedAppKeys(apps);
            const std::set<std::string> ignored = ignoredPaths(system.defaults());
            const OrphanRemovalPolicy policy(system.home());
            return findLeftovers(locations.reverseSearch.paths, keys, ignored, policy,
                                 system.files());
        },
        [self = weakSelf(),
         generation = orphanSearchGeneration_](std::vector<std::string> leftovers) {
            if (!self || generation != self->orphanSearchGeneration_) return;
            UpdateBatch batch(*self);
            self->assign(self->orphanedFiles_, std::move(leftovers), Field::orphanedFiles);
            self->assign(self->isSearchingOrphans_, false, Field::isSearchingOrphans);
        });
}

void AppState::ignoreOrphans(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    UserDefaults& defaults = services_.system.defaults();
    std::set<std::string> ignored = ignoredPaths(defaults);
    ignored.insert(paths.begin(), paths.end());
    // Stored sorted, so that the settings file does not change order from one write to the next.
    defaults.set(kIgnoredKey,
                 PlistValue::stringList(std::vector<std::string>(ignored.begin(), ignored.end())));

    const std::set<std::string> gone(paths.begin(), paths.end());
    std::vector<std::string> kept;
    for (const std::string& path : orphanedFiles_) {
        if (!gone.contains(path)) kept.push_back(path);
    }
    assign(orphanedFiles_, std::move(kept), Field::orphanedFiles);
    services_.system.log().log(
        "Ignoring " + std::to_string(paths.size()) + " orphan(s) in future scans", LogLevel::info,
        kIgnoreSource);
}

}  // namespace sorvane
