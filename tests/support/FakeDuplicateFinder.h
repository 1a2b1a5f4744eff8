#pragma once

#include <QPointer>
#include <memory>
#include <set>
#include <string>

#include "support/HeldJob.h"
#include "support/HeldRequests.h"
#include "viewmodel/duplicates/DuplicateFinderService.h"

namespace sorvane::test {

// A duplicate finder that keeps every scan and move until the test finishes it. Like the real
// adapter it reaches the receiver only while the receiver exists.
class FakeDuplicateFinder final : public DuplicateFinderService {
public:
    struct Scan {
        std::string folder;
        QPointer<QObject> receiver;
        OnProgress onProgress;
        std::shared_ptr<HeldJob> job;
    };
    struct Move {
        DuplicateGroup group;
        std::set<std::string> selection;
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                     OnProgress onProgress,
                                     std::function<void(ScanOutcome)> done) override {
        auto job = std::make_shared<HeldJob>();
        QPointer<QObject> guard(receiver);
        scans.add(Scan{folder, guard, std::move(onProgress), job},
                  [guard, job, done = std::move(done)](ScanOutcome outcome) {
                      if (guard) done(std::move(outcome));
                      job->finish();
                  });
        return job;
    }
    std::shared_ptr<RunningJob> moveCopiesToTrash(const DuplicateGroup& group,
                                                  const std::set<std::string>& selection,
                                                  QObject* receiver,
                                                  std::function<void(TrashOutcome)> done) override {
        auto job = std::make_shared<HeldJob>();
        QPointer<QObject> guard(receiver);
        moves.add(Move{group, selection, job},
                  [guard, job, done = std::move(done)](TrashOutcome outcome) {
                      if (guard) done(std::move(outcome));
                      job->finish();
                  });
        return job;
    }

    // Delivers a progress report of a scan, as the adapter would on the main thread.
    void report(size_t index, const DuplicateScanProgress& progress) {
        if (scans[index].receiver) scans[index].onProgress(progress);
    }

    HeldRequests<Scan, ScanOutcome> scans;
    HeldRequests<Move, TrashOutcome> moves;
};

}  // namespace sorvane::test
