#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "state/AppStateStore.h"
#include "state/CleanupSelection.h"
#include "state/ScanProgressTicker.h"
#include "state/StateServices.h"
#include "state/StatusRefresh.h"

namespace sorvane {

// Scan runs: a walk over categories, one engine call at a time, resumed on the main thread from
// each result. A run is current while its token is the latest scan token and its stop source has
// not been asked to stop; anything that arrives for another run is dropped. The scheduler's runs
// take the same walk quietly: no path reports, no task to stop (only a newer token ends them),
// and selection changes forgotten at their start rather than per category.
// Thread affinity: the main thread. Everything handed in must outlive it.
class ScanRuns {
    // The container's texts keep the container's translation context.
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    ScanRuns(AppStateStore& store, StateServices& services, CleanupSelection& selection,
             StatusRefresh& refresh, ScanProgressTicker& ticker)
        : store_(store),
          services_(services),
          selection_(selection),
          refresh_(refresh),
          ticker_(ticker) {}

    // Starts a walk over the categories in a later turn; the caller checks that nothing is busy.
    // With `resetResults` the earlier results and every selection change are dropped first.
    void startScan(std::vector<CleaningCategory> categories, bool resetResults);
    // Rescans one default category, keeping the other results; nothing while busy.
    void rescanCategory(CleaningCategory category);
    // Stops the running scan; the results stored so far stay. Nothing unless scanning.
    void cancelScan();
    // The scheduler's scan of `categories` (at least one): the results and every selection
    // change are dropped and the first category is asked for now. `completed` gets the bytes
    // found, after the run is published as complete; a run ended by a newer token never calls it.
    void startScheduledScan(std::vector<CleaningCategory> categories,
                            std::function<void(int64_t found)> completed);

private:
    struct Walk;
    void performStep(const std::shared_ptr<Walk>& walk, size_t index);
    void stepFinished(const std::shared_ptr<Walk>& walk, size_t index, CategoryResult result);
    void complete(const Walk& walk);
    bool isCurrent(const Walk& walk) const;
    // The engine's path report for a run: posts each path to the main thread, where the ticker
    // takes it if the run is still current.
    ScanService::PathReport makePathReport(uint64_t generation);

    AppStateStore& store_;
    StateServices& services_;
    CleanupSelection& selection_;
    StatusRefresh& refresh_;
    ScanProgressTicker& ticker_;
    // Tokens are never reused during the container's life.
    uint64_t scanGeneration_ = 1;
    // The running interactive scan's stop source, from its start to its end or cancellation.
    std::optional<std::stop_source> scanTask_;
};

}  // namespace sorvane
