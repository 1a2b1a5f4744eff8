#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"
#include "uninstall/OrphanRemoval.h"

namespace sorvane {

// Removes leftovers for the leftover screen away from the main thread: the Trash first, then one
// administrator pass for what the user may not move (uninstall/OrphanRemoval.h).
//
// Contract: remove() returns at once; the run cannot be cancelled and always goes to its end.
// `done` runs once on the main thread, in a later turn, while `receiver` exists. The returned job
// is what the window keeps alive when the screen goes first.
// Thread affinity: the main thread.
class OrphanRemover {
public:
    using Done = std::function<void(OrphanRemovalResult)>;

    virtual ~OrphanRemover() = default;
    virtual std::shared_ptr<RunningJob> remove(QObject* receiver, std::vector<std::string> paths,
                                               Done done) = 0;
};

// The leftover removal on the pool; each run holds the removal until it ends.
class EngineOrphanRemover final : public OrphanRemover {
public:
    // Both executors must outlive every run.
    EngineOrphanRemover(std::shared_ptr<const OrphanRemoval> removal, Executor& pool,
                        Executor& mainQueue)
        : removal_(std::move(removal)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> remove(QObject* receiver, std::vector<std::string> paths,
                                       Done done) override;

private:
    std::shared_ptr<const OrphanRemoval> removal_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace sorvane
