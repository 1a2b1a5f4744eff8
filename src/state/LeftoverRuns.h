#pragma once

#include <string>
#include <vector>

#include "state/AppStateStore.h"
#include "state/StateServices.h"

namespace sorvane {

// The leftover search as the container runs it: the search (uninstall/LeftoverSearch.h) off the
// main thread, its result published when it ends (the latest search to end wins), and the user's
// ignored list.
// Thread affinity: the main thread. The store and the services must outlive it.
class LeftoverRuns {
public:
    LeftoverRuns(AppStateStore& store, StateServices& services)
        : store_(store), services_(services) {}

    // Lists the leftovers of removed applications off the main thread and publishes them sorted
    // by name.
    void findOrphans();
    // Adds the paths to the ignored list (stored sorted) and takes them off the leftover list.
    void ignoreOrphans(const std::vector<std::string>& paths);

private:
    AppStateStore& store_;
    StateServices& services_;
};

}  // namespace sorvane
