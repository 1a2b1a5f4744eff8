#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/AppStateStore.h"
#include "state/StateServices.h"

namespace sorvane {

// The leftover search as the container runs it: the search (uninstall/OrphanSearch.h) off the
// main thread, its result published when it ends unless a newer search has begun since (a
// generation token: an older search never overwrites a newer list), and the user's ignored list.
// Thread affinity: the main thread. The store and the services must outlive it.
class OrphanRuns {
public:
    OrphanRuns(AppStateStore& store, StateServices& services)
        : store_(store), services_(services) {}

    // Lists the leftovers of removed applications off the main thread and publishes them sorted
    // by name.
    void findOrphans();
    // Adds the paths to the ignored list (stored sorted) and takes them off the leftover list.
    void ignoreOrphans(const std::vector<std::string>& paths);
    // Removes the ignored list from the settings and publishes it empty.
    void forgetIgnoredOrphans();
    // Publishes the stored ignored list.
    void loadIgnoredOrphans();

private:
    AppStateStore& store_;
    StateServices& services_;
    // The latest search's token.
    uint64_t generation_ = 0;
};

}  // namespace sorvane
