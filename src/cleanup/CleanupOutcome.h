#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ScanModels.h"
#include "platform/Saturating.h"

namespace sorvane {

// What one removal pass did, as the state container merges it into its results.
struct CleanupOutcome {
    // Recorded sizes of the items deleted plus the bytes the actions reported.
    int64_t freedBytes = 0;
    // Items deleted plus actions that reported their item handled or a gain above 0.
    int64_t cleanedCount = 0;
    // One text per skipped or failed item (and the texts actions return), in item order.
    std::vector<std::string> messages;
    // Item paths that are now gone: deleted, found missing, or handled by an action.
    std::set<std::string> removedPaths;
    // Items whose deletion failed for lack of permission on a path the system does not protect.
    std::vector<CleanableItem> adminCandidates;
    // Item paths whose deletion failed for lack of permission on a path the system protects.
    std::set<std::string> protectedPaths;
};

// Adds to `freedBytes`, saturating at the limits of a signed 64-bit integer.
inline void addFreedBytes(CleanupOutcome& outcome, int64_t bytes) {
    outcome.freedBytes = saturatingAdd(outcome.freedBytes, bytes);
}

// What a managed or bundle-changing action reports back to the per-item pass.
struct ActionOutcome {
    int64_t bytesFreed = 0;
    // The action dealt with its item (runtimes, thinning, language files).
    bool handled = false;
    std::optional<std::string> message;
    // False when the action could not run at all (its tool could not be started, or it is not
    // available): the pass then never counts the item as removed.
    bool ran = true;

    static ActionOutcome notRun(std::string message) {
        ActionOutcome outcome;
        outcome.message = std::move(message);
        outcome.ran = false;
        return outcome;
    }
};

}  // namespace sorvane
