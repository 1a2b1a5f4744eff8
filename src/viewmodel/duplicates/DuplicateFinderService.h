#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"
#include "tools/DuplicateFinder.h"

namespace sorvane {

// What the duplicate finder screen asks of its engine: a scan of one folder and the move of one
// group's selected copies to the Trash. Both return at once; the handlers run later on the main
// thread, and only while `receiver` exists (a screen gone mid-run is never touched). cancel() on
// the returned job asks the engine to stop. EngineDuplicateFinder is the real one; tests hold the
// completions in a fake.
// Thread affinity: the main thread.
class DuplicateFinderService {
public:
    using ScanOutcome = DuplicateFinderOutcome<DuplicateScanResult>;
    using TrashOutcome = DuplicateFinderOutcome<DuplicateTrashResult>;
    using OnProgress = std::function<void(const DuplicateScanProgress&)>;

    virtual ~DuplicateFinderService() = default;
    virtual std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                             OnProgress onProgress,
                                             std::function<void(ScanOutcome)> done) = 0;
    virtual std::shared_ptr<RunningJob> moveCopiesToTrash(
        const DuplicateGroup& group, const std::set<std::string>& selection, QObject* receiver,
        std::function<void(TrashOutcome)> done) = 0;
};

// The file tools' duplicate finder, run on the pool with its reports brought to the main queue.
class EngineDuplicateFinder final : public DuplicateFinderService {
public:
    EngineDuplicateFinder(std::shared_ptr<DuplicateFinder> finder, Executor& pool,
                          Executor& mainQueue)
        : finder_(std::move(finder)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                     OnProgress onProgress,
                                     std::function<void(ScanOutcome)> done) override;
    std::shared_ptr<RunningJob> moveCopiesToTrash(const DuplicateGroup& group,
                                                  const std::set<std::string>& selection,
                                                  QObject* receiver,
                                                  std::function<void(TrashOutcome)> done) override;

private:
    std::shared_ptr<DuplicateFinder> finder_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace sorvane
