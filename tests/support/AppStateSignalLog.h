#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/AppState.h"

namespace sorvane::test {

// Records the change signals of one AppState in the order they are emitted, by name (the field's
// name, or "changed"), and lets a probe look at the state at each signal.
class AppStateSignalLog {
public:
    explicit AppStateSignalLog(AppState& state) : state_(state) {
        watch(&AppState::scanStateChanged, "scanState");
        watch(&AppState::categoryResultsChanged, "categoryResults");
        watch(&AppState::diskInfoChanged, "diskInfo");
        watch(&AppState::totalJunkSizeChanged, "totalJunkSize");
        watch(&AppState::totalFreedSpaceChanged, "totalFreedSpace");
        watch(&AppState::scanProgressChanged, "scanProgress");
        watch(&AppState::scanWasCancelledChanged, "scanWasCancelled");
        watch(&AppState::lastScanDateChanged, "lastScanDate");
        watch(&AppState::cleanProgressChanged, "cleanProgress");
        watch(&AppState::currentScanCategoryChanged, "currentScanCategory");
        watch(&AppState::lastCleanedDateChanged, "lastCleanedDate");
        watch(&AppState::selectedCleanupItemsChanged, "selectedCleanupItems");
        watch(&AppState::deselectedItemsChanged, "deselectedItems");
        watch(&AppState::hasFullDiskAccessChanged, "hasFullDiskAccess");
        watch(&AppState::fdaBannerDismissedChanged, "fdaBannerDismissed");
        watch(&AppState::cleanErrorChanged, "cleanError");
        watch(&AppState::lastCleanupHadFailuresChanged, "lastCleanupHadFailures");
        watch(&AppState::cleanErrorIsFDAFixableChanged, "cleanErrorIsFDAFixable");
        watch(&AppState::pendingPermissionRetryItemsChanged, "pendingPermissionRetryItems");
        watch(&AppState::installedAppsChanged, "installedApps");
        watch(&AppState::selectedAppChanged, "selectedApp");
        watch(&AppState::discoveredFilesChanged, "discoveredFiles");
        watch(&AppState::selectedFilesChanged, "selectedFiles");
        watch(&AppState::orphanedFilesChanged, "orphanedFiles");
        watch(&AppState::isSearchingOrphansChanged, "isSearchingOrphans");
        watch(&AppState::isLoadingAppsChanged, "isLoadingApps");
        watch(&AppState::isScanningAppFilesChanged, "isScanningAppFiles");
        watch(&AppState::isRemovingAppFilesChanged, "isRemovingAppFiles");
        watch(&AppState::removalErrorChanged, "removalError");
        watch(&AppState::removalNeedsFullDiskAccessChanged, "removalNeedsFullDiskAccess");
        watch(&AppState::lastFailedRemovalURLsChanged, "lastFailedRemovalURLs");
        watch(&AppState::appFileScanLocationCountChanged, "appFileScanLocationCount");
        watch(&AppState::pendingExternalAppChanged, "pendingExternalApp");
        watch(&AppState::changed, "changed");
    }

    // Names in emission order since the last take().
    std::vector<std::string> take() { return std::exchange(names_, {}); }
    const std::vector<std::string>& names() const { return names_; }
    // Called with the signal's name at every signal, after it is recorded.
    std::function<void(const std::string& name)> onSignal;

private:
    void watch(void (AppState::*signal)(), const char* name) {
        QObject::connect(&state_, signal, &context_, [this, name] {
            names_.push_back(name);
            if (onSignal) onSignal(name);
        });
    }

    AppState& state_;
    // Ends the connections when the log goes, whichever of the two goes first.
    QObject context_;
    std::vector<std::string> names_;
};

}  // namespace sorvane::test
