#pragma once

#include <QObject>
#include <QPointer>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <unordered_set>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "core/InstalledApp.h"
#include "core/ScanModels.h"
#include "platform/Date.h"
#include "platform/Uuid.h"
#include "state/AppFileTrasher.h"
#include "state/BoolBinding.h"
#include "state/PermissionCoordinator.h"
#include "state/ScanProgressTicker.h"
#include "state/SchedulerService.h"
#include "state/StateServices.h"

namespace sorvane {

// The one observable state container of the window. Screens read its published fields and start
// work only through its operations; the engines run elsewhere (StateServices) and their results
// come back to the main thread, where every resumption checks that the container still exists
// and that its run is still the current one.
//
// Publishing: every assignment of a published field, also of an equal value, emits the field's
// change signal and then changed(), after the change. Inside an UpdateBatch the signals wait for
// the end of the outermost batch and are then emitted once per assigned field, in declaration
// order, followed by one changed(): observers never see a half-done change of several fields.
//
// Thread affinity: the main thread only. Operations defined in separate files per concern:
// AppStateScan.cpp (scan runs), AppStateSelection.cpp (selection and exclusions), AppStateApps.cpp
// (installed applications, external uninstall requests), AppStateRelatedFiles.cpp (related-file
// searches and removal), AppStateLeftovers.cpp (leftover search), AppStateCleanup.cpp (cleanup
// runs), AppStateCleanupFailure.cpp (failure state and access retry), AppStateSchedule.cpp
// (scheduled scans).
class AppState final : public QObject {
    Q_OBJECT

public:
    // Builds the container. With `startServices` it also refreshes the disk figures and probes
    // access in the background; without, it starts nothing (tests, previews).
    AppState(StateServices services, bool startServices, QObject* parent = nullptr);
    ~AppState() override;

    // Holds back the change signals of the container until the outermost batch ends.
    class UpdateBatch {
    public:
        explicit UpdateBatch(AppState& state);
        ~UpdateBatch();
        UpdateBatch(const UpdateBatch&) = delete;
        UpdateBatch& operator=(const UpdateBatch&) = delete;

    private:
        AppState& state_;
    };

    // ---- Published fields, in declaration order ----
    const ScanState& scanState() const { return scanState_; }
    const std::map<CleaningCategory, CategoryResult>& categoryResults() const {
        return categoryResults_;
    }
    const DiskInfo& diskInfo() const { return diskInfo_; }
    int64_t totalJunkSize() const { return totalJunkSize_; }
    int64_t totalFreedSpace() const { return totalFreedSpace_; }
    double scanProgress() const { return scanProgress_; }
    bool scanWasCancelled() const { return scanWasCancelled_; }
    const std::optional<Date>& lastScanDate() const { return lastScanDate_; }
    double cleanProgress() const { return cleanProgress_; }
    const std::string& currentScanCategory() const { return currentScanCategory_; }
    const std::optional<Date>& lastCleanedDate() const { return lastCleanedDate_; }
    const std::unordered_set<Uuid>& selectedCleanupItems() const { return selectedCleanupItems_; }
    const std::unordered_set<Uuid>& deselectedItems() const { return deselectedItems_; }
    bool hasFullDiskAccess() const { return hasFullDiskAccess_; }
    bool fdaBannerDismissed() const { return fdaBannerDismissed_; }
    const std::optional<std::string>& cleanError() const { return cleanError_; }
    bool lastCleanupHadFailures() const { return lastCleanupHadFailures_; }
    bool cleanErrorIsFDAFixable() const { return cleanErrorIsFDAFixable_; }
    const std::vector<CleanableItem>& pendingPermissionRetryItems() const {
        return pendingPermissionRetryItems_;
    }
    const std::vector<InstalledApp>& installedApps() const { return installedApps_; }
    const std::optional<InstalledApp>& selectedApp() const { return selectedApp_; }
    // File paths throughout (a path names a file URL's target).
    const std::vector<std::string>& discoveredFiles() const { return discoveredFiles_; }
    const std::set<std::string>& selectedFiles() const { return selectedFiles_; }
    const std::vector<std::string>& orphanedFiles() const { return orphanedFiles_; }
    bool isSearchingOrphans() const { return isSearchingOrphans_; }
    bool isLoadingApps() const { return isLoadingApps_; }
    bool isScanningAppFiles() const { return isScanningAppFiles_; }
    bool isRemovingAppFiles() const { return isRemovingAppFiles_; }
    const std::optional<std::string>& removalError() const { return removalError_; }
    bool removalNeedsFullDiskAccess() const { return removalNeedsFullDiskAccess_; }
    const std::vector<std::string>& lastFailedRemovalURLs() const { return lastFailedRemovalURLs_; }
    int appFileScanLocationCount() const { return appFileScanLocationCount_; }
    const std::optional<InstalledApp>& pendingExternalApp() const { return pendingExternalApp_; }

    // ---- Published fields that screens set directly ----
    // The dashboard's Done control returns to idle.
    void setScanState(ScanState state);
    void setFdaBannerDismissed(bool dismissed);
    void setCleanError(std::optional<std::string> error);
    void setCleanErrorIsFDAFixable(bool fixable);
    void setSelectedApp(std::optional<InstalledApp> app);
    void setSelectedFiles(std::set<std::string> files);
    void setOrphanedFiles(std::vector<std::string> files);
    void setRemovalError(std::optional<std::string> error);
    void setRemovalNeedsFullDiskAccess(bool needed);
    void setLastFailedRemovalURLs(std::vector<std::string> paths);
    void setPendingExternalApp(std::optional<InstalledApp> app);

    // The scan-path companion; lives as long as the container.
    ScanProgressTicker& scanTicker() { return scanTicker_; }
    const ScanProgressTicker& scanTicker() const { return scanTicker_; }

    // The application's one Full Disk Access request; created, with its first probe, on first
    // use, and kept as long as the container.
    PermissionCoordinator& permissionCoordinator();

    // ---- Refreshes ----
    // Reads the disk figures off the main thread and publishes them (also an equal value);
    // `onDone` runs after publishing. Nothing happens once the container is gone.
    void refreshDiskInfo(std::function<void()> onDone = {});
    // Probes Full Disk Access off the main thread and publishes the answer.
    void refreshFullDiskAccess();

    // ---- Derived values (computed on each read) ----
    // Items over all stored results.
    int64_t totalItemCount() const;
    // The stored results of the default scan categories, in their order, whose total is positive.
    std::vector<CategoryResult> visibleResults() const;
    // visibleResults() without copies of the items; valid until categoryResults changes.
    std::vector<const CategoryResult*> visibleResultsInPlace() const;
    // Bytes of the effectively selected items of visibleResults().
    int64_t selectedCleanupSize() const;
    // The item's scanner choice, unless the user changed it (selectedCleanupItems for an item
    // not chosen, deselectedItems for one chosen).
    bool isItemSelected(const CleanableItem& item) const;

    // ==== Scan runs (AppStateScan.cpp) ====
    // Starts a walk over the categories in a later turn; the caller checks that nothing is busy.
    // With `resetResults` the earlier results and every selection change are dropped first.
    void startScan(std::vector<CleaningCategory> categories, bool resetResults);
    // Rescans one default category, keeping the other results; nothing while busy.
    void rescanCategory(CleaningCategory category);
    // Stops the running scan; the results stored so far stay. Nothing unless scanning.
    void cancelScan();

    // ==== Selection and exclusions (AppStateSelection.cpp) ====
    // Brings each item's effective selection to `selected`; nothing while busy.
    void setSelection(bool selected, const std::vector<CleanableItem>& items);
    void toggleItemSelection(const CleanableItem& item);
    void selectAllItems(CleaningCategory category);
    void deselectAllItems(CleaningCategory category);
    // Effectively selected items of the category's stored result (0 without one).
    int selectedItemCount(CleaningCategory category) const;
    // Checkbox bindings; they hold the container weakly and read false once it is gone.
    BoolBinding categorySelectionBinding(CleaningCategory category);
    BoolBinding itemSelectionBinding(const CleanableItem& item);
    // Forgets the selection changes of the category's stored items.
    void clearSelection(CleaningCategory category);
    // Adds the item's path to the exclusion list and drops what it covers from every result.
    void excludeItem(const CleanableItem& item);
    // The result without the items the exclusion list covers (fresh id), or the result itself
    // when the list is empty.
    CategoryResult applyExcludedPaths(const CategoryResult& result) const;
    // Removes the exact text from the exclusion list, always rewriting it, and emits changed().
    void removeExcludedPath(const std::string& path);

    // ==== Cleanup runs (AppStateCleanup.cpp) ====
    // A run over the effectively selected items of visibleResults() (with `limitedTo`, only those
    // whose id it holds); it goes on in later turns. Nothing while busy or when no item is chosen.
    // A run of this kind that removed something ends with the completion feedback.
    void cleanSelectedItems(std::optional<std::unordered_set<Uuid>> limitedTo = std::nullopt);
    // The same for the stored result of one category; other categories stay as they are.
    void cleanCategory(CleaningCategory category,
                       std::optional<std::unordered_set<Uuid>> limitedTo = std::nullopt);
    // A run over exactly `items`, started now; `onDone` runs once the run is complete (at once,
    // when the call is ignored because something is busy).
    void clean(std::vector<CleanableItem> items, std::function<void()> onDone = {});
    // The run's items that are still there and count as failures: not removed, not protected by
    // the system, and naming a file (managed actions and simulator runtimes never do). Logs the
    // protected paths once.
    std::vector<CleanableItem> survivingItems(const std::vector<CleanableItem>& items,
                                              const CleanupOutcome& result);
    // The haptic pulse, then the completion sound unless sound effects are off.
    void playCompletionFeedback();
    // "Sorvane.SoundEffects"; on when absent or not a Boolean.
    bool soundEffectsEnabled() const;

    // ==== Cleanup failure state and access retry (AppStateCleanupFailure.cpp) ====
    // Describes the latest cleanup run's failures: the flag, the text, whether Full Disk Access
    // would fix them (probed now, only when something survived or complained) and the items kept
    // for a retry.
    void updateCleanupFailureState(const std::vector<std::string>& messages,
                                   const std::vector<CleanableItem>& survivors);
    // Keeps the items and asks the permission coordinator for access; once it is granted the
    // retry starts in a later turn (also when access was there already).
    void startCleanWithAccessCheck(std::vector<CleanableItem> items,
                                   PermissionCoordinator::PromptContext context);
    // The grant's work: the retry, in a later turn, if the container still exists.
    void scheduleCleanupRetry(std::vector<CleanableItem> items,
                              PermissionCoordinator::PromptContext context);
    // Clears the failure state and cleans the items again (related files of an application go
    // back to their own removal); `onDone` runs when a cleanup run it started is complete, or at
    // once when it started none.
    void retryPendingCleanup(std::vector<CleanableItem> items,
                             PermissionCoordinator::PromptContext context,
                             std::function<void()> onDone = {});

    // ==== Scheduler and scheduled scans (AppStateSchedule.cpp) ====
    // The scheduler, built with the container; the Settings window edits its config.
    SchedulerService& scheduler() { return scheduler_; }
    // The scheduler's run: a scan of the configured default categories (selection changes are
    // forgotten first), then, when so configured, an automatic cleanup of a large enough
    // selection and a notification of the bytes found. Nothing when the guard refuses.
    void runScheduledScan();
    // False while other work runs (a scan, a cleanup, a related-file search or removal, a
    // leftover search, an open access request) or while the user may be looking at results.
    bool canRunScheduledScan(bool appIsActive) const;
    // Posts "Found <bytes> of junk files." under the product's name.
    void postScanCompletionNotification(int64_t totalSize);
    // How a scheduled run asks whether the application is the frontmost one (the window layer
    // sets it once); without it the application counts as in the background.
    void setApplicationActiveQuery(std::function<bool()> query) {
        isApplicationActive_ = std::move(query);
    }

    // ==== Installed applications and external uninstall requests ====
    // Sets isLoadingApps and loads the installed applications off the main thread; the list
    // replaces the old one when it arrives (a selected application stays selected).
    void loadInstalledApps();
    // One "Sorvane.ExternalUninstall" notification: its path, or none when it carried no path
    // text (the pending path is taken then). Clears the pending path in every case and presents
    // the request in a later turn.
    void handleExternalUninstallNotification(const std::optional<std::string>& path);
    // Selects the listed application whose standardized path equals the request's, or looks the
    // bundle up off the main thread; a path that names no acceptable application is logged and
    // changes nothing.
    void presentExternalUninstall(const std::string& appPath);
    // Selects the application, marks it for the main window and starts its related-file search.
    void selectExternalApp(const InstalledApp& app);

    // ==== Related-file search runs and removal ====
    // Empties the related-file lists and starts a search for the application; a newer search
    // supersedes it.
    void scanAppFiles(const InstalledApp& app);
    // The search folders while a search runs, else the number of related files found.
    int appFileScanDisplayCount() const;
    // Removes `confirmedURLs`, or the current selection when none is given: credential and shell
    // configuration paths of the home folder are refused, the rest goes to the Trash, what needs
    // administrator rights to the administrator pass. Refused while a removal or an access
    // request is under way.
    void removeSelectedFiles(std::optional<std::set<std::string>> confirmedURLs = std::nullopt);
    // An administrator-pass item for a file: fresh id, its name, allocated size (0 when unknown or
    // a folder), systemJunk, selected, its modification date.
    CleanableItem makeCleanableItem(const std::string& path) const;
    // The user-facing text of a removal's outcome, or none when nothing went wrong.
    static std::optional<std::string> removalErrorMessage(
        bool needsFullDiskAccess, bool attemptedAdmin, const std::vector<std::string>& failed,
        const std::optional<std::string>& adminError);

    // ==== Leftover search ====
    // Lists the leftovers of removed applications off the main thread and publishes them sorted
    // by name; the latest search to end wins.
    void findOrphans();
    // Adds the paths to the ignored list (stored sorted) and takes them off the leftover list.
    void ignoreOrphans(const std::vector<std::string>& paths);

signals:
    void scanStateChanged();
    void categoryResultsChanged();
    void diskInfoChanged();
    void totalJunkSizeChanged();
    void totalFreedSpaceChanged();
    void scanProgressChanged();
    void scanWasCancelledChanged();
    void lastScanDateChanged();
    void cleanProgressChanged();
    void currentScanCategoryChanged();
    void lastCleanedDateChanged();
    void selectedCleanupItemsChanged();
    void deselectedItemsChanged();
    void hasFullDiskAccessChanged();
    void fdaBannerDismissedChanged();
    void cleanErrorChanged();
    void lastCleanupHadFailuresChanged();
    void cleanErrorIsFDAFixableChanged();
    void pendingPermissionRetryItemsChanged();
    void installedAppsChanged();
    void selectedAppChanged();
    void discoveredFilesChanged();
    void selectedFilesChanged();
    void orphanedFilesChanged();
    void isSearchingOrphansChanged();
    void isLoadingAppsChanged();
    void isScanningAppFilesChanged();
    void isRemovingAppFilesChanged();
    void removalErrorChanged();
    void removalNeedsFullDiskAccessChanged();
    void lastFailedRemovalURLsChanged();
    void appFileScanLocationCountChanged();
    void pendingExternalAppChanged();
    // After every published change (once per batch), and when something the container stands
    // for changed without a field of its own (the exclusion list).
    void changed();

private:
    // The published fields, in declaration order.
    enum class Field {
        scanState,
        categoryResults,
        diskInfo,
        totalJunkSize,
        totalFreedSpace,
        scanProgress,
        scanWasCancelled,
        lastScanDate,
        cleanProgress,
        currentScanCategory,
        lastCleanedDate,
        selectedCleanupItems,
        deselectedItems,
        hasFullDiskAccess,
        fdaBannerDismissed,
        cleanError,
        lastCleanupHadFailures,
        cleanErrorIsFDAFixable,
        pendingPermissionRetryItems,
        installedApps,
        selectedApp,
        discoveredFiles,
        selectedFiles,
        orphanedFiles,
        isSearchingOrphans,
        isLoadingApps,
        isScanningAppFiles,
        isRemovingAppFiles,
        removalError,
        removalNeedsFullDiskAccess,
        lastFailedRemovalURLs,
        appFileScanLocationCount,
        pendingExternalApp,
    };
    static constexpr size_t kFieldCount = static_cast<size_t>(Field::pendingExternalApp) + 1;

    // Assigns a published field and publishes the change (now, or at the end of the batch).
    template <class T, class V>
    void assign(T& member, V&& value, Field field) {
        member = std::forward<V>(value);
        published(field);
    }
    // Publishes a change made to a field in place.
    void published(Field field);
    // Emits changed() now, or once at the end of the batch.
    void notifyChanged();
    void flushChanges();
    void emitFieldChanged(Field field);

    // A fresh generation token; tokens are never reused during the container's life.
    uint64_t newToken() { return ++lastToken_; }
    // A guard for work that resumes on the main thread: null once the container is gone.
    QPointer<AppState> weakSelf() { return QPointer<AppState>(this); }
    // Sum of the stored results' totals.
    int64_t sumOfResultTotals() const;

    // ---- Scan runs ----
    struct ScanWalk;
    void performScanStep(const std::shared_ptr<ScanWalk>& walk, size_t index);
    void scanStepFinished(const std::shared_ptr<ScanWalk>& walk, size_t index,
                          CategoryResult result);
    void completeScan();
    // The scheduler's walk over `categories`, its first step taken now.
    void walkScheduledScan(std::vector<CleaningCategory> categories);
    bool isCurrent(const ScanWalk& walk) const;
    // The engine's path report for a run: posts each path to the main thread, where
    // updateScanPath() takes it if the run is still current.
    ScanService::PathReport makeScanPathReport(uint64_t generation);
    void updateScanPath(const std::string& path, uint64_t generation);

    // ---- Selection ----
    void selectWholeCategory(CleaningCategory category, bool selected);
    // The set that holds the user's change of this item's choice, and that set's field.
    std::unordered_set<Uuid>& changesOfChoice(const CleanableItem& item);
    static Field fieldOfChoice(const CleanableItem& item);

    // ---- Cleanup runs ----
    enum class CleanupKind { selectedItems, category, items };
    struct CleanupRun;
    // Takes a token, enters the cleaning state and hands the run's items to the engine.
    std::shared_ptr<CleanupRun> beginCleanup(CleanupKind kind, std::vector<CleanableItem> items);
    void performCleanup(const std::shared_ptr<CleanupRun>& run);
    void firstCleanupPassFinished(const std::shared_ptr<CleanupRun>& run, CleanupOutcome outcome);
    void completeCleanup(const CleanupRun& run, const CleanupOutcome& outcome);
    // Takes the removed items out of one stored result; drops the entry when none remain.
    void rebuildResult(CleaningCategory category, const std::set<std::string>& removedPaths);
    void handleCleanupProgress(double progress, uint64_t generation);
    // The effectively selected items of `results` (only ids in `limitedTo`, when given).
    std::vector<CleanableItem> chosenItems(
        const std::vector<const CategoryResult*>& results,
        const std::optional<std::unordered_set<Uuid>>& limitedTo) const;

    // ---- Cleanup failure state and access retry ----

    // ---- Scheduler and scheduled scans ----
    // Gives the scheduler its trigger and arms it once onboarding is complete.
    void startScheduler();
    void completeScheduledScan();

    // ---- Installed applications and external uninstall requests ----
    // Listens to external uninstall requests and takes one that came before the container.
    void subscribeToExternalUninstallRequests();

    // ---- Related-file search runs and removal ----
    void appFileScanDidFinish(std::set<std::string> found, uint64_t generation);
    // The removal after its Trash step, on the main thread.
    void trashStepFinished(AppFileTrashResult result);
    void adminPassFinished(const AppFileTrashResult& trashed,
                           const std::vector<CleanableItem>& candidates,
                           const CleanupOutcome& outcome);
    void finishRemoval(bool removedAny, bool needsFullDiskAccess, bool attemptedAdmin,
                       const std::vector<std::string>& failed,
                       const std::optional<std::string>& adminError);
    void applyRemovedAppFiles(const std::vector<std::string>& removed);
    void pruneRemovedApps();

    // ---- Leftover search ----

    StateServices services_;

    // Published fields.
    ScanState scanState_ = ScanStateIdle{};
    std::map<CleaningCategory, CategoryResult> categoryResults_;
    DiskInfo diskInfo_;
    int64_t totalJunkSize_ = 0;
    int64_t totalFreedSpace_ = 0;
    double scanProgress_ = 0;
    bool scanWasCancelled_ = false;
    std::optional<Date> lastScanDate_;
    double cleanProgress_ = 0;
    std::string currentScanCategory_;
    std::optional<Date> lastCleanedDate_;
    std::unordered_set<Uuid> selectedCleanupItems_;
    std::unordered_set<Uuid> deselectedItems_;
    // True until the first probe answers, so no warning shows before it has.
    bool hasFullDiskAccess_ = true;
    bool fdaBannerDismissed_ = false;
    std::optional<std::string> cleanError_;
    bool lastCleanupHadFailures_ = false;
    bool cleanErrorIsFDAFixable_ = false;
    std::vector<CleanableItem> pendingPermissionRetryItems_;
    std::vector<InstalledApp> installedApps_;
    std::optional<InstalledApp> selectedApp_;
    std::vector<std::string> discoveredFiles_;
    std::set<std::string> selectedFiles_;
    std::vector<std::string> orphanedFiles_;
    bool isSearchingOrphans_ = false;
    bool isLoadingApps_ = false;
    bool isScanningAppFiles_ = false;
    bool isRemovingAppFiles_ = false;
    std::optional<std::string> removalError_;
    bool removalNeedsFullDiskAccess_ = false;
    std::vector<std::string> lastFailedRemovalURLs_;
    int appFileScanLocationCount_ = 0;
    std::optional<InstalledApp> pendingExternalApp_;

    // Generation tokens: a run's results and reports count only while its token is current.
    uint64_t lastToken_ = 0;
    uint64_t scanGeneration_ = newToken();
    uint64_t cleanupGeneration_ = newToken();
    uint64_t appFileScanGeneration_ = newToken();
    // The running interactive scan's stop source, from its start to its end or cancellation.
    std::optional<std::stop_source> scanTask_;
    ScanProgressTicker scanTicker_;

    // ---- Plain fields of the cleanup runs ----

    // ---- Plain fields of the scheduler ----
    std::function<bool()> isApplicationActive_;
    SchedulerService scheduler_{services_.system.defaults(), services_.system.clock(),
                                services_.timers, services_.mainQueue};

    // ---- Plain fields of installed applications, related files and leftovers ----
    std::unique_ptr<PermissionCoordinator> permissionCoordinator_;

    // Pending change signals of the open batch.
    int batchDepth_ = 0;
    std::bitset<kFieldCount> pendingFields_;
    bool pendingChange_ = false;
};

}  // namespace sorvane
