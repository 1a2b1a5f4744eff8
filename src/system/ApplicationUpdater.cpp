/*
 * Drives Homebrew through background steps whose results return to main via inBackground, which
 * drops them once the destructor has reset self_. A check runs "outdated", publishes the list,
 * then runs "info" for presentations. An upgrade runs "upgrade" and then the same two-step
 * refresh, so updates_ afterwards is what Homebrew still reports. isChecking_ and isUpgrading_
 * gate both entry points and are cleared on each ending path. The selection is pruned against
 * updates_ after each successful refresh.
 */
#include "system/ApplicationUpdater.h"

#include <fcntl.h>

#include <algorithm>

#include "core/ExternalTool.h"
#include "system/ApplicationUpdaterError.h"
#include "system/CaskAnswers.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kOutdatedTimeout = 300s;
constexpr std::chrono::seconds kInfoTimeout = 60s;
constexpr std::chrono::seconds kUpgradeTimeout = 1800s;

// Picks the upgrade summary. `remaining` is the number of requested tokens still listed after the
// re-check. Any remaining count wins over `requested`. Example: requested 3 and remaining 0 gives
// "updated the 3 selected apps", while remaining 1 gives the singular "still reports an update"
// text.
std::string statusAfterUpgrade(size_t requested, size_t remaining) {
    if (remaining == 1) return "Homebrew finished, but 1 selected app still reports an update.";
    if (remaining > 1)
        return "Homebrew finished, but " + std::to_string(remaining) +
               " selected apps still report updates.";
    if (requested == 1) return "Homebrew updated the selected app.";
    return "Homebrew updated the " + std::to_string(requested) + " selected apps.";
}

}  // namespace

template <typename Work, typename Then>
void ApplicationUpdater::inBackground(Work work, Then then) {
    std::weak_ptr<ApplicationUpdater*> weak = self_;
    Executor& main = main_;
    // The work always runs, even if the updater is gone by then; only the hand-back is skipped
    // when the weak lock fails. The result is moved into the main-thread task.
    background_.post([weak, &main, work = std::move(work), then = std::move(then)] {
        auto result = work();
        main.post([weak, then, result = std::move(result)] {
            if (auto self = weak.lock()) then(**self, result);
        });
    });
}

ApplicationUpdater::ApplicationUpdater(const SystemContext& context, Executor& main,
                                       Executor& background)
    : context_(context),
      main_(main),
      background_(background),
      self_(std::make_shared<ApplicationUpdater*>(this)) {
    brewURL_ = locateHomebrew();
}

ApplicationUpdater::~ApplicationUpdater() { self_.reset(); }

std::optional<std::string> ApplicationUpdater::locateHomebrew() const {
    // An executable file: a regular file (links followed) with an execute permission bit.
    for (const std::string& path : context_.paths().cacheTools.brewExecutables) {
        FileStatus status;
        // 0111 tests the owner, group and other execute bits, and any one of them is enough. The
        // first path in list order that passes wins.
        if (context_.files().status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0 &&
            status.isRegular() && (status.mode & 0111) != 0)
            return path;
    }
    return std::nullopt;
}

void ApplicationUpdater::refreshBrewLocation() {
    // Publishes brewURL even when the path found is unchanged.
    assign(brewURL_, locateHomebrew(), Field::brewURL);
}

ApplicationUpdater::Outcome<std::vector<ManagedAppUpdate>> ApplicationUpdater::fetchOutdatedCasks(
    const SystemContext& context, const std::string& brew, std::stop_token stop) {
    ToolRunResult run =
        runExternalTool(context.processes(), brew, {"outdated", "--cask", "--json=v2"},
                        kOutdatedTimeout, std::nullopt, std::move(stop));
    if (!run.ok()) {
        // Launch errors and timeouts become a message. A stop request marks the failure cancelled,
        // so callers show nothing.
        return Failure{run.error().isCancellation(), updaterErrorOf(run.error()).description()};
    }
    // A non-zero exit is reported with Homebrew's failure text, and a JSON decode error with its
    // description.
    if (run.output().status != 0) return Failure{false, brewFailureMessage(run.output())};
    auto decoded = decodeOutdatedCasks(run.output().standardOutput);
    if (auto* error = std::get_if<ApplicationUpdaterError>(&decoded))
        return Failure{false, error->description()};
    return std::get<std::vector<ManagedAppUpdate>>(std::move(decoded));
}

std::map<std::string, InstalledCaskPresentation> ApplicationUpdater::loadCaskPresentations(
    const SystemContext& context, const std::vector<ManagedAppUpdate>& updates,
    const std::string& brew, std::stop_token stop) {
    // An empty list skips the info command, giving empty presentations.
    if (updates.empty()) return {};
    // "--" ends option parsing, so no token is taken as a flag.
    std::vector<std::string> arguments = {"info", "--json=v2", "--cask", "--"};
    std::set<std::string> requested;
    for (const ManagedAppUpdate& update : updates) {
        arguments.push_back(update.token);
        requested.insert(update.token);
    }
    ToolRunResult run = runExternalTool(context.processes(), brew, arguments, kInfoTimeout,
                                        std::nullopt, std::move(stop));
    // Presentations are best-effort: a failed run, a stop request or unparsable output yields an
    // empty map rather than a Failure, and the check still completes.
    if (!run.ok() || run.output().status != 0) return {};
    const ApplicationLocations locations{context.paths().applicationRoots.applications,
                                         context.home()};
    auto infos = parseCaskInfo(run.output().standardOutput, requested, locations);
    if (!infos) return {};

    std::map<std::string, InstalledCaskPresentation> presentations;
    for (auto& [token, info] : *infos) {
        InstalledCaskPresentation presentation;
        presentation.displayName = info.displayName;
        // The first application path that exists (links followed) becomes both the bundle and icon
        // path. If none exists, the first listed path is kept and flagged missing. A cask with no
        // application paths gets only its display name.
        for (const std::string& path : info.applicationPaths) {
            FileStatus status;
            if (context.files().status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0) {
                presentation.bundlePath = path;
                presentation.iconPath = path;
                break;
            }
        }
        if (!presentation.bundlePath && !info.applicationPaths.empty()) {
            presentation.bundlePath = info.applicationPaths.front();
            presentation.isBundleMissing = true;
        }
        presentations.emplace(token, std::move(presentation));
    }
    return presentations;
}

std::optional<ApplicationUpdater::Failure> ApplicationUpdater::runUpgrade(
    const SystemContext& context, const std::string& brew,
    const std::vector<std::string>& arguments, std::stop_token stop) {
    // An upgrade that prints a lot must not be killed half-way: its output is drained and cut.
    ToolRunResult run =
        runExternalTool(context.processes(), brew, arguments, kUpgradeTimeout, std::nullopt,
                        std::move(stop), {}, ProcessRequest::Overflow::keepDraining);
    if (!run.ok()) {
        return Failure{run.error().isCancellation(), updaterErrorOf(run.error()).description()};
    }
    if (run.output().status != 0) return Failure{false, brewFailureMessage(run.output())};
    return std::nullopt;
}

void ApplicationUpdater::checkForUpdates(std::stop_token stop) {
    // A call while busy is ignored, not queued.
    if (isChecking_ || isUpgrading_) return;
    // Homebrew is looked up again on each check, so one installed or removed since the last
    // look-up is noticed.
    refreshBrewLocation();
    if (!brewURL_) {
        setErrorMessage(ApplicationUpdaterError::homebrewNotInstalled().description());
        assign(hasChecked_, false, Field::hasChecked);
        return;
    }
    // The error and the last upgrade's status are cleared before the run starts, so old text does
    // not stay beside a new run.
    assign(isChecking_, true, Field::isChecking);
    setErrorMessage(std::nullopt);
    assign(statusMessage_, std::optional<std::string>(), Field::statusMessage);

    refreshUpdates(
        *brewURL_, std::move(stop),
        [](ApplicationUpdater& self, const Failure& failure) { self.failCheck(failure); },
        [](ApplicationUpdater& self, const auto& presentations) {
            self.finishCheck(presentations);
        });
}

void ApplicationUpdater::refreshUpdates(std::string brew, std::stop_token stop,
                                        FailureStep onFailure, PresentationStep onPresentations) {
    // The context is copied into the tasks, so the background steps read no field of the updater.
    const SystemContext context = context_;
    inBackground(
        [context, brew, stop] { return fetchOutdatedCasks(context, brew, stop); },
        [context, brew, stop, onFailure, onPresentations](
            ApplicationUpdater& self, const Outcome<std::vector<ManagedAppUpdate>>& outcome) {
            if (auto* failure = std::get_if<Failure>(&outcome)) {
                onFailure(self, *failure);
                return;
            }
            // The outdated list is published before the presentations load, so for a while
            // updates_ may be newer than caskPresentations_.
            self.assign(self.updates_, std::get<0>(outcome), Field::updates);
            // Copied so the background step owns its input.
            const std::vector<ManagedAppUpdate> updates = self.updates_;
            self.inBackground(
                [context, brew, stop, updates] {
                    return loadCaskPresentations(context, updates, brew, stop);
                },
                onPresentations);
        });
}

void ApplicationUpdater::failCheck(const Failure& failure) {
    // A cancelled check shows no error: the one cleared at the start stays cleared.
    if (!failure.cancelled) setErrorMessage(failure.message);
    assign(isChecking_, false, Field::isChecking);
}

void ApplicationUpdater::finishCheck(
    std::map<std::string, InstalledCaskPresentation> presentations) {
    assign(caskPresentations_, std::move(presentations), Field::caskPresentations);
    // The selection is pruned against the new updates_ before isChecking goes false.
    keepOnlySelectableTokens();
    assign(hasChecked_, true, Field::hasChecked);
    // lastCheckedAt moves only on a successful check.
    assign(lastCheckedAt_, std::optional<Date>(context_.clock().now()), Field::lastCheckedAt);
    assign(isChecking_, false, Field::isChecking);
}

void ApplicationUpdater::upgradeSelected(std::vector<ManagedAppUpdate> confirmed,
                                         std::stop_token stop) {
    if (isChecking_ || isUpgrading_) return;
    if (!brewURL_) {
        setErrorMessage(ApplicationUpdaterError::homebrewNotInstalled().description());
        return;
    }
    std::vector<std::string> requested;
    // A token is upgraded only if the current list has it unpinned and the confirmation does not
    // mark it pinned; the others are skipped without a message. Example: confirming a and b, where
    // b is pinned in the list, requests only a.
    for (const ManagedAppUpdate& update : confirmed) {
        const bool listedUnpinned =
            std::any_of(updates_.begin(), updates_.end(), [&](const ManagedAppUpdate& listed) {
                return listed.token == update.token && !listed.isPinned;
            });
        if (listedUnpinned && !update.isPinned) requested.push_back(update.token);
    }
    // Sorted, so the command line does not depend on the order of confirmation.
    std::sort(requested.begin(), requested.end());

    assign(isUpgrading_, true, Field::isUpgrading);
    setErrorMessage(std::nullopt);
    assign(statusMessage_, std::optional<std::string>(), Field::statusMessage);

    auto arguments = upgradeArguments(requested);
    // A rejected token list ends the run at once with its description, before any command starts.
    if (auto* error = std::get_if<ApplicationUpdaterError>(&arguments)) {
        setErrorMessage(error->description());
        assign(isUpgrading_, false, Field::isUpgrading);
        return;
    }
    const SystemContext context = context_;
    // The path located earlier is captured now; Homebrew is not looked up again here.
    const std::string brew = *brewURL_;
    inBackground(
        [context, brew, stop, arguments = std::get<0>(arguments)] {
            return runUpgrade(context, brew, arguments, stop);
        },
        [brew, requested, stop](ApplicationUpdater& self, const std::optional<Failure>& failure) {
            if (failure) {
                if (!failure->cancelled) self.setErrorMessage(failure->message);
                self.assign(self.isUpgrading_, false, Field::isUpgrading);
                return;
            }
            // A successful upgrade does not end the run: isUpgrading stays true through the
            // re-check.
            self.recheckAfterUpgrade(brew, requested, stop);
        });
}

void ApplicationUpdater::recheckAfterUpgrade(std::string brew, std::vector<std::string> requested,
                                             std::stop_token stop) {
    refreshUpdates(
        std::move(brew), std::move(stop),
        [](ApplicationUpdater& self, const Failure& failure) {
            // The upgrade itself finished, so the status asks for a manual check. A cancelled
            // re-check sets this status but no error.
            self.assign(self.statusMessage_,
                        std::optional<std::string>(
                            "Homebrew finished. Check again to verify installed versions."),
                        Field::statusMessage);
            if (!failure.cancelled) self.setErrorMessage(failure.message);
            self.assign(self.isUpgrading_, false, Field::isUpgrading);
        },
        [requested](ApplicationUpdater& self, const auto& presentations) {
            self.finishUpgrade(requested, presentations);
        });
}

void ApplicationUpdater::finishUpgrade(
    const std::vector<std::string>& requested,
    std::map<std::string, InstalledCaskPresentation> presentations) {
    assign(caskPresentations_, std::move(presentations), Field::caskPresentations);
    assign(hasChecked_, true, Field::hasChecked);
    assign(lastCheckedAt_, std::optional<Date>(context_.clock().now()), Field::lastCheckedAt);

    // Counts requested tokens that still appear in the refreshed updates_, pinned or not. Example:
    // requested {a, b} with a refreshed list of b and c gives remaining 1.
    const size_t remaining =
        std::count_if(requested.begin(), requested.end(), [&](const std::string& token) {
            return std::any_of(
                updates_.begin(), updates_.end(),
                [&](const ManagedAppUpdate& update) { return update.token == token; });
        });
    // Pruning here comes after the presentations and timestamp are published, and the count above
    // reads updates_ rather than the selection.
    keepOnlySelectableTokens();
    assign(statusMessage_,
           std::optional<std::string>(statusAfterUpgrade(requested.size(), remaining)),
           Field::statusMessage);
    assign(isUpgrading_, false, Field::isUpgrading);
}

void ApplicationUpdater::keepOnlySelectableTokens() {
    std::set<std::string> kept;
    for (const ManagedAppUpdate& update : updates_)
        if (!update.isPinned && selectedTokens_.count(update.token)) kept.insert(update.token);
    assign(selectedTokens_, std::move(kept), Field::selectedTokens);
}

void ApplicationUpdater::setSelected(bool selected, const std::string& token) {
    // An unknown or pinned token returns without publishing. An accepted call publishes even when
    // the set does not change, such as selecting a token already selected.
    const bool selectable = std::any_of(
        updates_.begin(), updates_.end(),
        [&](const ManagedAppUpdate& update) { return update.token == token && !update.isPinned; });
    if (!selectable) return;
    std::set<std::string> tokens = selectedTokens_;
    if (selected)
        tokens.insert(token);
    else
        tokens.erase(token);
    assign(selectedTokens_, std::move(tokens), Field::selectedTokens);
}

}  // namespace sorvane
