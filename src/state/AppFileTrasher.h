#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sorvane {

// What became of the files handed to one Trash step. Every path handed in lands in exactly one of
// the three lists, in the order handed in.
struct AppFileTrashResult {
    // Now gone: moved to the Trash, or already missing.
    std::vector<std::string> removed;
    // A permission failure that Full Disk Access would fix.
    bool needsFullDiskAccess = false;
    // Refused for lack of permission, for the administrator pass.
    std::vector<std::string> adminCandidates;
    // Still in place.
    std::vector<std::string> failed;
};

// The Trash step of the related-file removal: moves an application's files to the Trash one after
// the other, away from the main thread, and sorts the outcomes.
//
// Contract: returns at once; `done` runs exactly once, on any thread (the caller moves to its own).
class AppFileTrasher {
public:
    virtual ~AppFileTrasher() = default;
    virtual void trash(std::vector<std::string> paths,
                       std::function<void(AppFileTrashResult)> done) = 0;
};

}  // namespace sorvane
