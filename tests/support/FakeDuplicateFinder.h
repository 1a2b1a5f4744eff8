#pragma once

#include <memory>
#include <set>

#include "support/FakeFolderScan.h"
#include "viewmodel/duplicates/DuplicateFinderService.h"

namespace sorvane::test {

// A duplicate finder that keeps every scan and move until the test finishes it. Like the real
// adapter it reaches the receiver only while the receiver exists.
class FakeDuplicateFinder final
    : public FakeFolderScan<DuplicateFinderService, DuplicateScanProgress,
                            DuplicateFinderService::ScanOutcome> {
public:
    struct Move {
        DuplicateGroup group;
        std::set<std::string> selection;
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> moveCopiesToTrash(const DuplicateGroup& group,
                                                  const std::set<std::string>& selection,
                                                  QObject* receiver,
                                                  std::function<void(TrashOutcome)> done) override {
        auto job = std::make_shared<HeldJob>();
        moves.add(Move{group, selection, job}, heldCompletion(receiver, job, std::move(done)));
        return job;
    }

    HeldRequests<Move, TrashOutcome> moves;
};

}  // namespace sorvane::test
