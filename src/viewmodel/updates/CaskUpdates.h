#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ChangeNotifier.h"
#include "platform/Date.h"
#include "state/RunningJob.h"
#include "system/ApplicationUpdater.h"
#include "system/CaskModels.h"

namespace sorvane {

// The cask updater's published state, as the updates screen reads it.
struct CaskUpdatesState {
    // Outdated casks of the last successful check, in the updater's order.
    std::vector<ManagedAppUpdate> updates;
    bool isChecking = false;
    bool isUpgrading = false;
    bool hasChecked = false;
    std::optional<std::string> errorMessage;
    std::optional<std::string> statusMessage;
    std::optional<Date> lastCheckedAt;
    bool isHomebrewAvailable = false;
    std::map<std::string, InstalledCaskPresentation> caskPresentations;
    std::set<std::string> selectedTokens;

    friend bool operator==(const CaskUpdatesState&, const CaskUpdatesState&) = default;
};

// What the updates screen needs of the Homebrew cask updater (system/ApplicationUpdater.h): its
// state, its changes, and its operations, which it performs itself and publishes as they go.
//
// A check or an upgrade returns the work it started: it is over once the updater is neither
// checking nor upgrading (at once when the call was refused), and it keeps the updater alive
// until then, so that the screen may hand it to the window's keeper of outliving work and go.
// cancel() stops the running Homebrew command. Thread affinity: the main thread, where changes
// are published.
class CaskUpdates {
public:
    virtual ~CaskUpdates() = default;

    virtual CaskUpdatesState state() const = 0;
    // Names each field of the updater after every assignment.
    virtual const ChangeNotifier<ApplicationUpdater::Field>& changes() const = 0;

    // Looks for Homebrew again.
    virtual void refreshBrewLocation() = 0;
    virtual std::shared_ptr<RunningJob> checkForUpdates() = 0;
    // Upgrades the confirmed casks that are still listed and unpinned, then checks again.
    virtual std::shared_ptr<RunningJob> upgradeSelected(
        std::vector<ManagedAppUpdate> confirmed) = 0;
    // Selects or deselects a listed, unpinned cask; any other token changes nothing.
    virtual void setSelected(bool selected, const std::string& token) = 0;
};

// The real updater behind the seam; work that ends is reported in a later turn of `mainQueue`,
// which must outlive the work.
std::unique_ptr<CaskUpdates> makeEngineCaskUpdates(std::shared_ptr<ApplicationUpdater> updater,
                                                   Executor& mainQueue);

}  // namespace sorvane
