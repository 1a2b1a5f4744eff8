#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cleanup/AppFileTrash.h"

namespace sorvane {

// The Trash step of the related-file removal: moves an application's files to the Trash one after
// the other, away from the main thread, and sorts the outcomes (trashAppFiles).
//
// Contract: returns at once; `done` runs exactly once, on any thread (the caller moves to its own).
class AppFileTrasher {
public:
    virtual ~AppFileTrasher() = default;
    virtual void trash(std::vector<std::string> paths,
                       std::function<void(AppFileTrashResult)> done) = 0;
};

}  // namespace sorvane
