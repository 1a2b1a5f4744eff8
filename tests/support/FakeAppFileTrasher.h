#pragma once

#include "state/AppFileTrasher.h"
#include "support/HeldRequests.h"

namespace sorvane::test {

// A Trash step that keeps every request until the test finishes it with the result it chooses.
class FakeAppFileTrasher final : public AppFileTrasher {
public:
    void trash(std::vector<std::string> paths,
               std::function<void(AppFileTrashResult)> done) override {
        requests.add(std::move(paths), std::move(done));
    }

    HeldRequests<std::vector<std::string>, AppFileTrashResult> requests;
};

}  // namespace sorvane::test
