#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "state/AppStateFields.h"
#include "state/AppStateStore.h"
#include "state/BoolBinding.h"
#include "state/CleanupFailure.h"
#include "state/CleanupRuns.h"
#include "state/CleanupSelection.h"
#include "state/InstalledApplications.h"
#include "state/OrphanRuns.h"
#include "state/PermissionCoordinator.h"
#include "state/PermissionRequest.h"
#include "state/RelatedFileRuns.h"
#include "state/ScanProgressTicker.h"
#include "state/ScanRuns.h"
#include "state/ScheduledScans.h"
#include "state/SchedulerService.h"
#include "state/StateServices.h"
#include "state/StatusRefresh.h"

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
// The fields are listed once, in AppStateFields.h.
//
// The operations live in units of their own, each writing the published fields only through the
// store: scan runs (ScanRuns), selection and exclusions (CleanupSelection), cleanup runs with
// their access retry (CleanupRuns) and failure state (CleanupFailure), installed applications and
// external uninstall requests (InstalledApplications), related-file searches and removal
// (RelatedFileRuns), the leftover search (OrphanRuns), scheduled scans (ScheduledScans) and the
// disk and access refreshes (StatusRefresh). The operations below forward to them.
//
// Thread affinity: the main thread only.
class AppState final : public QObject, private AppStateStore::Publisher {
    Q_OBJECT

public:
    // Builds the container. With `startServices` it also refreshes the disk figures and probes
    // access in the background, loads the installed applications and starts the scheduler;
    // without, it starts nothing (tests, previews).
    AppState(StateServices services, bool startServices, QObject* parent = nullptr);
    ~AppState() override;

    // Holds back the change signals of the container until the outermost batch ends.
    class UpdateBatch {
    public:
        explicit UpdateBatch(AppState& state) : batch_(state.store_) {}

    private:
        AppStateStore::Batch batch_;
    };

    // ---- Published fields, in declaration order ----
#define SORVANE_FIELD_GETTER(T, name, start) \
    const T& name() const { return store_.fields().name; }
    SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_GETTER)
#undef SORVANE_FIELD_GETTER

    // ---- Published fields that screens set directly ----
    // The dashboard's Done control returns to idle.
    void setScanState(ScanState state) { store_.assign<Field::scanState>(std::move(state)); }
    void setFdaBannerDismissed(bool dismissed) {
        store_.assign<Field::fdaBannerDismissed>(dismissed);
    }
    void setCleanError(std::optional<std::string> error) {
        store_.assign<Field::cleanError>(std::move(error));
    }
    void setCleanErrorIsFDAFixable(bool fixable) {
        store_.assign<Field::cleanErrorIsFDAFixable>(fixable);
    }
    void setSelectedApp(std::optional<InstalledApp> app) {
        store_.assign<Field::selectedApp>(std::move(app));
    }
    void setSelectedFiles(std::set<std::string> files) {
        store_.assign<Field::selectedFiles>(std::move(files));
    }
    void setOrphanedFiles(std::vector<std::string> files) {
        store_.assign<Field::orphanedFiles>(std::move(files));
    }
    void setRemovalError(std::optional<std::string> error) {
        store_.assign<Field::removalError>(std::move(error));
    }
    void setRemovalNeedsFullDiskAccess(bool needed) {
        store_.assign<Field::removalNeedsFullDiskAccess>(needed);
    }
    void setLastFailedRemovalURLs(std::vector<std::string> paths) {
        store_.assign<Field::lastFailedRemovalURLs>(std::move(paths));
    }
    void setPendingExternalApp(std::optional<InstalledApp> app) {
        store_.assign<Field::pendingExternalApp>(std::move(app));
    }

    // The scan-path companion; lives as long as the container.
    ScanProgressTicker& scanTicker() { return scanTicker_; }
    const ScanProgressTicker& scanTicker() const { return scanTicker_; }

    // The application's one Full Disk Access request; created, with its first probe, on first
    // use, and kept as long as the container.
    PermissionCoordinator& permissionCoordinator() { return permission_.coordinator(); }

    // ---- Refreshes ----
    // Reads the disk figures off the main thread and publishes them (also an equal value);
    // `onDone` runs after publishing. Nothing happens once the container is gone.
    void refreshDiskInfo(std::function<void()> onDone = {}) {
        refresh_.refreshDiskInfo(std::move(onDone));
    }
    // Probes Full Disk Access off the main thread and publishes the answer.
    void refreshFullDiskAccess() { refresh_.refreshFullDiskAccess(); }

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

    // ---- Scan runs ----
    // Starts a walk over the categories in a later turn; the caller checks that nothing is busy.
    // With `resetResults` the earlier results and every selection change are dropped first.
    void startScan(std::vector<CleaningCategory> categories, bool resetResults) {
        scans_.startScan(std::move(categories), resetResults);
    }
    // Rescans one default category, keeping the other results; nothing while busy.
    void rescanCategory(CleaningCategory category) { scans_.rescanCategory(category); }
    // Stops the running scan; the results stored so far stay. Nothing unless scanning.
    void cancelScan() { scans_.cancelScan(); }

    // ---- Selection and exclusions ----
    // Brings each item's effective selection to `selected`; nothing while busy.
    void setSelection(bool selected, const std::vector<CleanableItem>& items) {
        selection_.setSelection(selected, items);
    }
    void toggleItemSelection(const CleanableItem& item) { selection_.toggleItemSelection(item); }
    void selectAllItems(CleaningCategory category) { selection_.selectAllItems(category); }
    void deselectAllItems(CleaningCategory category) { selection_.deselectAllItems(category); }
    // Effectively selected items of the category's stored result (0 without one).
    int selectedItemCount(CleaningCategory category) const {
        return selection_.selectedItemCount(category);
    }
    // Checkbox bindings; they hold the container weakly and read false once it is gone.
    BoolBinding categorySelectionBinding(CleaningCategory category);
    BoolBinding itemSelectionBinding(const CleanableItem& item);
    // Forgets the selection changes of the category's stored items.
    void clearSelection(CleaningCategory category) { selection_.clearSelection(category); }
    // Adds the item's path to the exclusion list and drops what it covers from every result.
    void excludeItem(const CleanableItem& item) { selection_.excludeItem(item); }
    // The result without the items the exclusion list covers (fresh id), or the result itself
    // when the list is empty.
    CategoryResult applyExcludedPaths(const CategoryResult& result) const {
        return selection_.applyExcludedPaths(result);
    }
    // Removes the exact text from the exclusion list, always rewriting it, and publishes the
    // list.
    void removeExcludedPath(const std::string& path) { selection_.removeExcludedPath(path); }

    // ---- Cleanup runs ----
    // A run over the effectively selected items of visibleResults() (with `limitedTo`, only those
    // whose id it holds); it goes on in later turns. Nothing while busy or when no item is chosen.
    // A run of this kind that removed something ends with the completion feedback.
    void cleanSelectedItems(std::optional<std::unordered_set<Uuid>> limitedTo = std::nullopt) {
        cleanups_.cleanSelectedItems(std::move(limitedTo));
    }
    // The same for the stored result of one category; other categories stay as they are.
    void cleanCategory(CleaningCategory category,
                       std::optional<std::unordered_set<Uuid>> limitedTo = std::nullopt) {
        cleanups_.cleanCategory(category, std::move(limitedTo));
    }
    // A run over exactly `items`, started now; `onDone` runs once the run is complete (at once,
    // when the call is ignored because something is busy).
    void clean(std::vector<CleanableItem> items, std::function<void()> onDone = {}) {
        cleanups_.clean(std::move(items), std::move(onDone));
    }

    // ---- Cleanup failure state and access retry ----
    // Keeps the items and asks the permission coordinator for access; once it is granted the
    // retry starts in a later turn (also when access was there already).
    void startCleanWithAccessCheck(std::vector<CleanableItem> items,
                                   PermissionCoordinator::PromptContext context) {
        cleanups_.startCleanWithAccessCheck(std::move(items), std::move(context));
    }
    // Clears the failure state and cleans the items again (related files of an application go
    // back to their own removal); `onDone` runs when a cleanup run it started is complete, or at
    // once when it started none.
    void retryPendingCleanup(std::vector<CleanableItem> items,
                             PermissionCoordinator::PromptContext context,
                             std::function<void()> onDone = {}) {
        cleanups_.retryPendingCleanup(std::move(items), std::move(context), std::move(onDone));
    }

    // ---- Scheduler and scheduled scans ----
    // The scheduler, built with the container; the Settings window edits its config.
    SchedulerService& scheduler() { return scheduled_.scheduler(); }
    // The scheduler's run: a scan of the configured default categories (selection changes are
    // forgotten first), then, when so configured, an automatic cleanup of a large enough
    // selection and a notification of the bytes found. Nothing when the guard refuses.
    void runScheduledScan() { scheduled_.runScheduledScan(); }
    // False while other work runs (a scan, a cleanup, a related-file search or removal, a
    // leftover search, an open access request) or while the user may be looking at results.
    bool canRunScheduledScan(bool appIsActive) const {
        return scheduled_.canRunScheduledScan(appIsActive);
    }
    // How a scheduled run asks whether the application is the frontmost one (the window layer
    // sets it once); without it the application counts as in the background.
    void setApplicationActiveQuery(std::function<bool()> query) {
        scheduled_.setApplicationActiveQuery(std::move(query));
    }

    // ---- Installed applications and external uninstall requests ----
    // Sets isLoadingApps and loads the installed applications off the main thread; the list
    // replaces the old one when it arrives (a selected application stays selected).
    void loadInstalledApps() { apps_.loadInstalledApps(); }
    // Selects the listed application whose standardized path equals the request's, or looks the
    // bundle up off the main thread; a path that names no acceptable application is logged and
    // changes nothing.
    void presentExternalUninstall(const std::string& appPath) {
        apps_.presentExternalUninstall(appPath);
    }
    // Selects the application, marks it for the main window and starts its related-file search.
    void selectExternalApp(const InstalledApp& app) { apps_.selectExternalApp(app); }

    // ---- Related-file search runs and removal ----
    // Empties the related-file lists and starts a search for the application; a newer search
    // supersedes it.
    void scanAppFiles(const InstalledApp& app) { relatedFiles_.scanAppFiles(app); }
    // The search folders while a search runs, else the number of related files found.
    int appFileScanDisplayCount() const { return relatedFiles_.appFileScanDisplayCount(); }
    // Removes `confirmedURLs`, or the current selection when none is given: credential and shell
    // configuration paths of the home folder are refused, the rest goes to the Trash, what needs
    // administrator rights to the administrator pass. Refused while a removal or an access
    // request is under way.
    void removeSelectedFiles(std::optional<std::set<std::string>> confirmedURLs = std::nullopt) {
        relatedFiles_.removeSelectedFiles(std::move(confirmedURLs));
    }
    // An administrator-pass item for a file: fresh id, its name, allocated size (0 when unknown or
    // a folder), systemJunk, selected, its modification date.
    CleanableItem makeCleanableItem(const std::string& path) const {
        return relatedFiles_.makeCleanableItem(path);
    }

    // ---- Orphan search ----
    // Lists the leftovers of removed applications off the main thread and publishes them sorted
    // by name; a newer search supersedes it, so an older one never overwrites a newer list.
    void findOrphans() { orphans_.findOrphans(); }
    // Adds the paths to the ignored list (stored sorted) and takes them off the leftover list.
    void ignoreOrphans(const std::vector<std::string>& paths) { orphans_.ignoreOrphans(paths); }
    // Removes the ignored list from the settings and publishes it empty. The current leftover
    // list stays; the next search shows what was ignored.
    void forgetIgnoredOrphans() { orphans_.forgetIgnoredOrphans(); }

signals:
    // One per published field, in declaration order (generated from the field list).
#define SORVANE_FIELD_SIGNAL(T, name, start) void name##Changed();
    SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_SIGNAL)
#undef SORVANE_FIELD_SIGNAL
    // After every published change (once per batch).
    void changed();

private:
    using Field = AppStateField;

    void publishField(Field field) override;
    void publishChange() override { emit changed(); }
    // Listens to external uninstall requests and takes one that came before the container.
    void subscribeToExternalUninstallRequests();

    StateServices services_;
    AppStateStore store_{this};
    ScanProgressTicker scanTicker_;
    PermissionRequest permission_{services_};
    StatusRefresh refresh_{store_, services_};
    CleanupSelection selection_{store_, services_.context};
    ScanRuns scans_{store_, services_, selection_, refresh_, scanTicker_};
    CleanupFailure failure_{store_, services_.accessProbe};
    RelatedFileRuns relatedFiles_{store_, services_, permission_};
    CleanupRuns cleanups_{store_, services_, failure_, refresh_, relatedFiles_, permission_};
    InstalledApplications apps_{store_, services_, relatedFiles_};
    OrphanRuns orphans_{store_, services_};
    ScheduledScans scheduled_{store_, services_, scans_, cleanups_, permission_};
};

}  // namespace sorvane
