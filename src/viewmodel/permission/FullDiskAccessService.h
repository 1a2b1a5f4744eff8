#pragma once

#include <stop_token>

#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// What the first-run introduction and the permission sheet ask of the Full Disk Access service:
// the probe, the reads that make the system list the application among those asking for access,
// showing the application's own location in the file manager, and the reset of the application's
// privacy entry. EngineFullDiskAccess is the real one; tests use a scripted fake.
// Thread affinity: the probe and the reset may run on any thread (the reset waits for the privacy
// tool, so callers run it off the main thread); the other two on the main thread.
class FullDiskAccessService : public FullDiskAccessProbe {
public:
    // Returns at once; the reads run in the background and report nothing.
    virtual void primeProtectedLocations() = 0;
    // Shows the running application's location selected in a file-manager window.
    virtual void revealAppInFinder() = 0;
    // Clears the application's Full Disk Access entry and waits for the tool; true exactly when
    // the tool ran and succeeded. A stop request ends the wait.
    virtual bool resetFullDiskAccess(std::stop_token stop) = 0;
};

}  // namespace sorvane
