#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "platform/ChangeNotifier.h"
#include "platform/Date.h"
#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "system/CaskModels.h"

namespace sorvane {

// Finds applications installed as Homebrew casks that Homebrew knows a newer version of, gives
// each a display name and bundle path, and upgrades the casks the user confirms. The engine of
// the update screen, which reads the published fields and calls the operations.
//
// Homebrew is the first executable file of the context's Homebrew paths. Its three commands run
// through the context's process runner by absolute path, never through a shell: "outdated"
// (300 s), "info" (60 s) and "upgrade" (1800 s; it is never stopped for talking too much: output
// beyond the runner's cap is read and dropped). A stop request on the token given to an operation
// stops the running command; the operation then ends without a message. Nothing is logged.
//
// Thread safety: not thread-safe. Operations are called, fields read and changes published on
// the thread of `main`; commands and file look-ups run as tasks on `background`, whose results
// come back to `main`. The context's services and both executors must outlive the updater; work
// still under way when it is destroyed finishes and is dropped.
class ApplicationUpdater {
public:
    // The published fields, in their order.
    enum class Field {
        updates,
        isChecking,
        isUpgrading,
        hasChecked,
        errorMessage,
        statusMessage,
        lastCheckedAt,
        brewURL,
        caskPresentations,
        selectedTokens,
    };

    // Locates Homebrew (a file-system look-up on the calling thread).
    ApplicationUpdater(const SystemContext& context, Executor& main, Executor& background);
    ~ApplicationUpdater();
    ApplicationUpdater(const ApplicationUpdater&) = delete;
    ApplicationUpdater& operator=(const ApplicationUpdater&) = delete;

    // Names each field after its every assignment, also when the value did not change.
    const ChangeNotifier<Field>& changes() const { return changes_; }

    // Outdated casks of the last successful check, ascending by token.
    const std::vector<ManagedAppUpdate>& updates() const { return updates_; }
    bool isChecking() const { return isChecking_; }
    // An upgrade, with its re-check, is running.
    bool isUpgrading() const { return isUpgrading_; }
    // A check has completed since Homebrew was last found missing.
    bool hasChecked() const { return hasChecked_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // The outcome of the last upgrade.
    const std::optional<std::string>& statusMessage() const { return statusMessage_; }
    const std::optional<Date>& lastCheckedAt() const { return lastCheckedAt_; }
    // The Homebrew executable.
    const std::optional<std::string>& brewURL() const { return brewURL_; }
    const std::map<std::string, InstalledCaskPresentation>& caskPresentations() const {
        return caskPresentations_;
    }
    // Casks chosen for the next upgrade; never a pinned one after a check.
    const std::set<std::string>& selectedTokens() const { return selectedTokens_; }

    bool isHomebrewAvailable() const { return brewURL_.has_value(); }
    void refreshBrewLocation();

    // Refreshes the list, the presentations and the selection, or sets errorMessage. Does
    // nothing while a check or an upgrade runs.
    void checkForUpdates(std::stop_token stop = {});
    // Upgrades the confirmed casks that are listed, unpinned and not confirmed as pinned, then
    // checks again and sets statusMessage (or errorMessage). Does nothing while a check or an
    // upgrade runs. Uses the Homebrew located before; it does not look again.
    void upgradeSelected(std::vector<ManagedAppUpdate> confirmed, std::stop_token stop = {});
    // Selects or deselects a listed, unpinned cask; any other token changes nothing.
    void setSelected(bool selected, const std::string& token);

private:
    // Why a step failed: a stop request (no message is shown), or a message.
    struct Failure {
        bool cancelled = false;
        std::string message;
    };
    template <typename T>
    using Outcome = std::variant<T, Failure>;

    // The steps that run on the background executor; they touch no field.
    static Outcome<std::vector<ManagedAppUpdate>> fetchOutdatedCasks(const SystemContext& context,
                                                                     const std::string& brew,
                                                                     std::stop_token stop);
    static std::map<std::string, InstalledCaskPresentation> loadCaskPresentations(
        const SystemContext& context, const std::vector<ManagedAppUpdate>& updates,
        const std::string& brew, std::stop_token stop);
    static std::optional<Failure> runUpgrade(const SystemContext& context, const std::string& brew,
                                             const std::vector<std::string>& arguments,
                                             std::stop_token stop);

    std::optional<std::string> locateHomebrew() const;
    // Runs `work` on the background executor and hands its result to `then` (with the updater)
    // on the main one, unless the updater is gone by then.
    template <typename Work, typename Then>
    void inBackground(Work work, Then then);

    using FailureStep = std::function<void(ApplicationUpdater&, const Failure&)>;
    using PresentationStep = std::function<void(
        ApplicationUpdater&, const std::map<std::string, InstalledCaskPresentation>&)>;
    // Fetches the outdated list and publishes it, then loads its presentations and hands them to
    // `onPresentations`; a failed fetch goes to `onFailure` instead. Shared by the check and the
    // re-check after an upgrade.
    void refreshUpdates(std::string brew, std::stop_token stop, FailureStep onFailure,
                        PresentationStep onPresentations);
    void failCheck(const Failure& failure);
    void finishCheck(std::map<std::string, InstalledCaskPresentation> presentations);
    void recheckAfterUpgrade(std::string brew, std::vector<std::string> requested,
                             std::stop_token stop);
    void finishUpgrade(const std::vector<std::string>& requested,
                       std::map<std::string, InstalledCaskPresentation> presentations);
    // Drops from the selection every token that is not an unpinned entry of `updates`.
    void keepOnlySelectableTokens();

    void setErrorMessage(std::optional<std::string> message) {
        assign(errorMessage_, std::move(message), Field::errorMessage);
    }
    template <typename T>
    void assign(T& field, T value, Field which) {
        field = std::move(value);
        changes_.notify(which);
    }

    SystemContext context_;
    Executor& main_;
    Executor& background_;
    ChangeNotifier<Field> changes_;
    // Posted results hold this weakly.
    std::shared_ptr<ApplicationUpdater*> self_;

    std::vector<ManagedAppUpdate> updates_;
    bool isChecking_ = false;
    bool isUpgrading_ = false;
    bool hasChecked_ = false;
    std::optional<std::string> errorMessage_;
    std::optional<std::string> statusMessage_;
    std::optional<Date> lastCheckedAt_;
    std::optional<std::string> brewURL_;
    std::map<std::string, InstalledCaskPresentation> caskPresentations_;
    std::set<std::string> selectedTokens_;
};

}  // namespace sorvane
