/*
 * Runs the leftover search and keeps the ignored list in step between the settings and the store.
 * findOrphans marks the store as searching and clears the list, searches a copy of the installed
 * applications on the background executor, and publishes on the main queue only if no newer search
 * has started.
 */
#include "state/OrphanRuns.h"

#include <set>

#include "state/OffMainThread.h"
#include "uninstall/OrphanSearch.h"

namespace sorvane {
namespace {

using Field = AppStateField;

constexpr std::string_view kIgnoreSource = "ignoreOrphans(_:)";

}  // namespace

void OrphanRuns::findOrphans() {
    // Taken before the search starts; each later call bumps generation_. Example: searches 1 and 2
    // start and 1 ends last, so its generation 1 differs from 2 and it returns without touching
    // the list.
    const uint64_t generation = ++generation_;
    {
        AppStateStore::Batch batch(store_);
        store_.assign<Field::isSearchingOrphans>(true);
        store_.assign<Field::orphanedFiles>({});
    }
    runOffMainThread<std::vector<std::string>>(
        services_.background, services_.mainQueue,
        [provider = services_.locations, context = services_.context,
         apps = store_.fields().installedApps] {
            return sorvane::findOrphans(provider(), apps, context);
        },
        [this, guard = store_.guard(), generation](std::vector<std::string> orphans) {
            if (guard.expired() || generation != generation_) return;
            AppStateStore::Batch batch(store_);
            store_.assign<Field::orphanedFiles>(std::move(orphans));
            store_.assign<Field::isSearchingOrphans>(false);
        });
}

void OrphanRuns::ignoreOrphans(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    addIgnoredOrphanPaths(services_.context.defaults(), paths);
    const std::set<std::string> gone(paths.begin(), paths.end());
    AppStateStore::Batch batch(store_);
    // Reloaded from the settings after the write above, so the published ignored list matches what
    // was stored.
    loadIgnoredOrphans();
    store_.edit<Field::orphanedFiles>([&gone](std::vector<std::string>& orphans) {
        std::erase_if(orphans, [&gone](const std::string& path) { return gone.contains(path); });
    });
    services_.context.log().log(
        "Ignoring " + std::to_string(paths.size()) + " orphan(s) in future scans", LogLevel::info,
        kIgnoreSource);
}

void OrphanRuns::forgetIgnoredOrphans() {
    services_.context.defaults().remove(settings::ignoredOrphans.key);
    store_.assign<Field::ignoredOrphans>({});
}

void OrphanRuns::loadIgnoredOrphans() {
    store_.assign<Field::ignoredOrphans>(
        settings::ignoredOrphans.read(services_.context.defaults()));
}

}  // namespace sorvane
