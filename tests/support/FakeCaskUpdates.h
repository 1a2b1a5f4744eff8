/*
 * Stands in for the Homebrew cask updater in screen tests. FakeUpdater holds a CaskUpdatesState
 * and a ChangeNotifier, and every change goes through set, which writes one field and then
 * notifies that field. Accepted checks and upgrades get a HeldJob that stays unfinished until
 * finishCheck, failCheck, finishUpgrade or failUpgrade ends the oldest unfinished job of its kind.
 * FakeCaskUpdates forwards every call to a shared FakeUpdater and hands out copies of its state.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/HeldJob.h"
#include "viewmodel/updates/CaskUpdates.h"

namespace sorvane::test {

// A cask updater whose checks and upgrades stay under way until the test ends them. It keeps the
// updater's rules that the screen relies on: a call while busy is refused, a check without
// Homebrew sets the not-found message, only listed unpinned casks can be selected, and a check
// keeps only selectable tokens. Every change is published field by field, as the updater does.
//
// The test keeps the FakeUpdater; a screen gets a FakeCaskUpdates over it, which may go with the
// screen while the test goes on driving the updater.
class FakeUpdater {
public:
    // The only state; FakeCaskUpdates::state() returns a copy of it on each call.
    CaskUpdatesState state;
    ChangeNotifier<ApplicationUpdater::Field> changes;
    // Whether Homebrew is found when the updater looks again.
    bool brewInstalled = true;
    // Counts every lookup, including the one each unrefused check makes itself.
    int brewLookups = 0;
    // Every check and upgrade that started, running or ended.
    std::vector<std::shared_ptr<HeldJob>> checks;
    // Keeps the list the screen confirmed beside its job, for the test to inspect.
    struct Upgrade {
        std::vector<ManagedAppUpdate> confirmed;
        std::shared_ptr<HeldJob> job;
    };
    std::vector<Upgrade> upgrades;

    void refreshBrewLocation() {
        ++brewLookups;
        set(&CaskUpdatesState::isHomebrewAvailable, brewInstalled,
            ApplicationUpdater::Field::brewURL);
    }
    std::shared_ptr<RunningJob> checkForUpdates() {
        auto job = std::make_shared<HeldJob>();
        // A refused call returns an already finished job. It changes and notifies nothing, and it
        // is not kept in checks.
        if (state.isChecking || state.isUpgrading) {
            job->finish();
            return job;
        }
        // The lookup runs on every accepted check, so clearing brewInstalled between checks makes
        // the next one fail.
        refreshBrewLocation();
        // Without Homebrew, isChecking is never set. errorMessage and then hasChecked are
        // notified, and the job ends at once.
        if (!state.isHomebrewAvailable) {
            set(&CaskUpdatesState::errorMessage,
                std::optional<std::string>(
                    "Homebrew was not found in a standard installation location."),
                ApplicationUpdater::Field::errorMessage);
            set(&CaskUpdatesState::hasChecked, false, ApplicationUpdater::Field::hasChecked);
            job->finish();
            return job;
        }
        // Notifies three fields in order: the busy flag set, then errorMessage and statusMessage
        // cleared.
        begin(&CaskUpdatesState::isChecking, ApplicationUpdater::Field::isChecking);
        checks.push_back(job);
        return job;
    }
    std::shared_ptr<RunningJob> upgradeSelected(std::vector<ManagedAppUpdate> confirmed) {
        auto job = std::make_shared<HeldJob>();
        if (state.isChecking || state.isUpgrading) {
            job->finish();
            return job;
        }
        // Unlike a check, an upgrade does not look for Homebrew.
        begin(&CaskUpdatesState::isUpgrading, ApplicationUpdater::Field::isUpgrading);
        upgrades.push_back({std::move(confirmed), job});
        return job;
    }
    void setSelected(bool selected, const std::string& token) {
        const bool selectable =
            std::any_of(state.updates.begin(), state.updates.end(),
                        [&](const auto& u) { return u.token == token && !u.isPinned; });
        // A token that is not listed, or is pinned, is ignored without a notification. An accepted
        // call notifies even when the selection is unchanged.
        if (!selectable) return;
        std::set<std::string> tokens = state.selectedTokens;
        if (selected) {
            tokens.insert(token);
        } else {
            tokens.erase(token);
        }
        set(&CaskUpdatesState::selectedTokens, tokens, ApplicationUpdater::Field::selectedTokens);
    }

    // Ends the oldest running check with these outdated casks.
    void finishCheck(std::vector<ManagedAppUpdate> updates, Date checkedAt,
                     std::map<std::string, InstalledCaskPresentation> presentations = {}) {
        // The list is published before isChecking goes false. Observers therefore see updates,
        // caskPresentations, selectedTokens, hasChecked and lastCheckedAt while still checking.
        publishList(std::move(updates), std::move(presentations), checkedAt);
        set(&CaskUpdatesState::isChecking, false, ApplicationUpdater::Field::isChecking);
        endOldest(checks);
    }
    void failCheck(const std::string& message) {
        set(&CaskUpdatesState::errorMessage, std::optional<std::string>(message),
            ApplicationUpdater::Field::errorMessage);
        set(&CaskUpdatesState::isChecking, false, ApplicationUpdater::Field::isChecking);
        endOldest(checks);
    }
    // Ends the oldest running upgrade: the re-check found `stillOutdated`.
    void finishUpgrade(std::vector<ManagedAppUpdate> stillOutdated, Date checkedAt,
                       const std::string& status) {
        // The re-check keeps the presentations already published.
        publishList(std::move(stillOutdated), state.caskPresentations, checkedAt);
        set(&CaskUpdatesState::statusMessage, std::optional<std::string>(status),
            ApplicationUpdater::Field::statusMessage);
        set(&CaskUpdatesState::isUpgrading, false, ApplicationUpdater::Field::isUpgrading);
        endOldestUpgrade();
    }
    void failUpgrade(const std::string& message) {
        set(&CaskUpdatesState::errorMessage, std::optional<std::string>(message),
            ApplicationUpdater::Field::errorMessage);
        set(&CaskUpdatesState::isUpgrading, false, ApplicationUpdater::Field::isUpgrading);
        endOldestUpgrade();
    }

private:
    template <class T>
    void set(T CaskUpdatesState::*member, T value, ApplicationUpdater::Field field) {
        // Notifies even when the new value equals the old one.
        state.*member = std::move(value);
        changes.notify(field);
    }
    void begin(bool CaskUpdatesState::*busy, ApplicationUpdater::Field field) {
        set(busy, true, field);
        set(&CaskUpdatesState::errorMessage, std::optional<std::string>(),
            ApplicationUpdater::Field::errorMessage);
        set(&CaskUpdatesState::statusMessage, std::optional<std::string>(),
            ApplicationUpdater::Field::statusMessage);
    }
    void publishList(std::vector<ManagedAppUpdate> updates,
                     std::map<std::string, InstalledCaskPresentation> presentations,
                     Date checkedAt) {
        set(&CaskUpdatesState::updates, std::move(updates), ApplicationUpdater::Field::updates);
        set(&CaskUpdatesState::caskPresentations, std::move(presentations),
            ApplicationUpdater::Field::caskPresentations);
        // Prunes the selection to listed, unpinned tokens. With {a, b} selected and a new list
        // holding a unpinned and b pinned, {a} is kept.
        std::set<std::string> kept;
        for (const ManagedAppUpdate& u : state.updates) {
            if (!u.isPinned && state.selectedTokens.contains(u.token)) kept.insert(u.token);
        }
        set(&CaskUpdatesState::selectedTokens, kept, ApplicationUpdater::Field::selectedTokens);
        set(&CaskUpdatesState::hasChecked, true, ApplicationUpdater::Field::hasChecked);
        set(&CaskUpdatesState::lastCheckedAt, std::optional<Date>(checkedAt),
            ApplicationUpdater::Field::lastCheckedAt);
    }
    // Jobs enter the vectors in start order, so the first unfinished one is the oldest. If every
    // job has ended, the state fields set before the call remain changed and the test fails.
    static void endOldest(const std::vector<std::shared_ptr<HeldJob>>& jobs) {
        for (const auto& job : jobs) {
            if (!job->isFinished()) return job->finish();
        }
        ADD_FAILURE() << "nothing is running";
    }
    void endOldestUpgrade() {
        // Rebuilt on each call from upgrades, so the order matches the start order.
        std::vector<std::shared_ptr<HeldJob>> jobs;
        for (const Upgrade& upgrade : upgrades) jobs.push_back(upgrade.job);
        endOldest(jobs);
    }
};

// The screen's side of a FakeUpdater.
class FakeCaskUpdates final : public CaskUpdates {
public:
    explicit FakeCaskUpdates(std::shared_ptr<FakeUpdater> updater) : updater_(std::move(updater)) {
        // Aligns the flag with brewInstalled without notifying or counting a lookup.
        updater_->state.isHomebrewAvailable = updater_->brewInstalled;
    }

    CaskUpdatesState state() const override { return updater_->state; }
    const ChangeNotifier<ApplicationUpdater::Field>& changes() const override {
        return updater_->changes;
    }
    void refreshBrewLocation() override { updater_->refreshBrewLocation(); }
    std::shared_ptr<RunningJob> checkForUpdates() override { return updater_->checkForUpdates(); }
    std::shared_ptr<RunningJob> upgradeSelected(std::vector<ManagedAppUpdate> confirmed) override {
        return updater_->upgradeSelected(std::move(confirmed));
    }
    void setSelected(bool selected, const std::string& token) override {
        updater_->setSelected(selected, token);
    }

private:
    std::shared_ptr<FakeUpdater> updater_;
};

}  // namespace sorvane::test
