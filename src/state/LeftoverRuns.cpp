/*
 * Runs the orphaned-file search off the main thread and keeps the ignored-leftover list in the
 * defaults and in the store in step. A generation counter lets only the latest search's result
 * land. Ignoring paths writes them to the defaults, reloads the list and removes them from the
 * shown orphans inside one batch.
 */
#include "state/LeftoverRuns.h"

#include <set>

#include "state/OffMainThread.h"
#include "uninstall/LeftoverSearch.h"

namespace sorvane {
namespace {

using Field = AppStateField;

constexpr std::string_view kIgnoreSource = "ignoreOrphans(_:)";

}  // namespace

void LeftoverRuns::findOrphans() {
    // Each start bumps the counter; a completion whose number no longer matches belongs to a
    // superseded search and is dropped.
    const uint64_t generation = ++generation_;
    {
        AppStateStore::Batch batch(store_);
        store_.assign<Field::isSearchingOrphans>(true);
        store_.assign<Field::orphanedFiles>({});
    }
    runOffMainThread<std::vector<std::string>>(
        services_.background, services_.mainQueue,
        [provider = services_.locations, context = services_.context,
         apps = store_.fields().installedApps] { return findLeftovers(provider(), apps, context); },
        [this, guard = store_.guard(), generation](std::vector<std::string> leftovers) {
            if (guard.expired() || generation != generation_) return;
            AppStateStore::Batch batch(store_);
            store_.assign<Field::orphanedFiles>(std::move(leftovers));
            store_.assign<Field::isSearchingOrphans>(false);
        });
}

void LeftoverRuns::ignoreOrphans(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    addIgnoredLeftoverPaths(services_.context.defaults(), paths);
    const std::set<std::string> gone(paths.begin(), paths.end());
    AppStateStore::Batch batch(store_);
    loadIgnoredLeftovers();
    // Only the ignored paths leave the shown orphans, so no new search is needed; the batch emits
    // its signals once at its end.
    store_.edit<Field::orphanedFiles>([&gone](std::vector<std::string>& orphans) {
        std::erase_if(orphans, [&gone](const std::string& path) { return gone.contains(path); });
    });
    services_.context.log().log(
        "Ignoring " + std::to_string(paths.size()) + " orphan(s) in future scans", LogLevel::info,
        kIgnoreSource);
}

void LeftoverRuns::forgetIgnoredOrphans() {
    services_.context.defaults().remove(settings::ignoredLeftovers.key);
    store_.assign<Field::ignoredLeftovers>({});
}

void LeftoverRuns::loadIgnoredLeftovers() {
    store_.assign<Field::ignoredLeftovers>(
        settings::ignoredLeftovers.read(services_.context.defaults()));
}

}  // namespace sorvane
