/*
 * Adapts a shared ApplicationUpdater to the CaskUpdates interface. state() copies the updater's
 * fields into one CaskUpdatesState. Each check or upgrade creates an UpdaterWork job, passes the
 * job's stop token to the updater and only then starts watching the updater's busy flags. The job
 * holds its own shared_ptr to the updater and finishes one main-queue turn after the updater
 * reports neither checking nor upgrading.
 */
#include "viewmodel/updates/CaskUpdates.h"

#include <stop_token>

namespace sorvane {
namespace {

// One check or upgrade of the updater: over when the updater is idle again. It holds the updater
// until then.
class UpdaterWork final : public RunningJob, public std::enable_shared_from_this<UpdaterWork> {
public:
    UpdaterWork(std::shared_ptr<ApplicationUpdater> updater, Executor& mainQueue)
        : updater_(std::move(updater)), mainQueue_(mainQueue) {}

    // Each call hands out a token of the same stop source, so cancel() reaches whichever operation
    // the updater was given that token for.
    std::stop_token token() const { return stop_.get_token(); }

    // Watches the updater from now on; over at once (in a later turn) when it is idle already.
    void watch() {
        // Only changes to the two busy fields can end the work; every other field change is
        // ignored.
        subscription_ = updater_->changes().subscribe([this](ApplicationUpdater::Field field) {
            if (field == ApplicationUpdater::Field::isChecking ||
                field == ApplicationUpdater::Field::isUpgrading)
                finishIfIdle();
        });
        // Checked once right away, because the updater may already be idle when watch() runs; then
        // no busy-field change would come to end the work.
        finishIfIdle();
    }

    void cancel() override { stop_.request_stop(); }
    bool isFinished() const override { return end_.isFinished(); }
    void whenFinished(Task task) override { end_.whenFinished(std::move(task)); }

private:
    void finishIfIdle() {
        // finishing_ makes the finish happen once: a later idle notification, or this call from
        // watch() after a notification, returns here without posting a second task.
        if (finishing_ || updater_->isChecking() || updater_->isUpgrading()) return;
        finishing_ = true;
        // Dropping the subscription stops further notifications, so the job stays finished even if
        // the updater later starts another operation.
        subscription_.reset();
        // Not inside the updater's notification: the waiters may release the last hold on it.
        mainQueue_.post([self = shared_from_this()] { self->end_.finish(); });
    }

    std::shared_ptr<ApplicationUpdater> updater_;
    Executor& mainQueue_;
    std::stop_source stop_;
    ChangeSubscription subscription_;
    bool finishing_ = false;
    // isFinished and whenFinished defer to this; it is finished only by the task posted in
    // finishIfIdle.
    JobEnd end_;
};

class EngineCaskUpdates final : public CaskUpdates {
public:
    EngineCaskUpdates(std::shared_ptr<ApplicationUpdater> updater, Executor& mainQueue)
        : updater_(std::move(updater)), mainQueue_(mainQueue) {}

    CaskUpdatesState state() const override {
        const ApplicationUpdater& u = *updater_;
        return {u.updates(),       u.isChecking(),          u.isUpgrading(),
                u.hasChecked(),    u.errorMessage(),        u.statusMessage(),
                u.lastCheckedAt(), u.isHomebrewAvailable(), u.caskPresentations(),
                u.selectedTokens()};
    }
    const ChangeNotifier<ApplicationUpdater::Field>& changes() const override {
        return updater_->changes();
    }
    void refreshBrewLocation() override { updater_->refreshBrewLocation(); }
    // The work is made first so its token can be passed into the updater's call. It is watched
    // only after that call returns, so the first idle test sees the state the call left.
    std::shared_ptr<RunningJob> checkForUpdates() override {
        auto work = std::make_shared<UpdaterWork>(updater_, mainQueue_);
        updater_->checkForUpdates(work->token());
        work->watch();
        return work;
    }
    // Same order as checkForUpdates: make the work, hand its token to the updater with the moved
    // confirmed list, then watch.
    std::shared_ptr<RunningJob> upgradeSelected(std::vector<ManagedAppUpdate> confirmed) override {
        auto work = std::make_shared<UpdaterWork>(updater_, mainQueue_);
        updater_->upgradeSelected(std::move(confirmed), work->token());
        work->watch();
        return work;
    }
    void setSelected(bool selected, const std::string& token) override {
        updater_->setSelected(selected, token);
    }

private:
    std::shared_ptr<ApplicationUpdater> updater_;
    Executor& mainQueue_;
};

}  // namespace

// The caller owns the returned adapter, while the updater stays shared with every UpdaterWork
// still running.
std::unique_ptr<CaskUpdates> makeEngineCaskUpdates(std::shared_ptr<ApplicationUpdater> updater,
                                                   Executor& mainQueue) {
    return std::make_unique<EngineCaskUpdates>(std::move(updater), mainQueue);
}

}  // namespace sorvane
