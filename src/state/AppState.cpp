#include "state/AppState.h"

#include <array>

#include "platform/Saturating.h"

namespace sorvane {

AppState::AppState(StateServices services, bool startServices, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    subscribeToExternalUninstallRequests();
    if (!startServices) return;
    services_.mainQueue.post([self = weakSelf()] {
        if (self) self->refreshDiskInfo();
    });
    refreshFullDiskAccess();
    loadInstalledApps();
    startScheduler();
}

AppState::~AppState() = default;

PermissionCoordinator& AppState::permissionCoordinator() {
    if (!permissionCoordinator_) {
        permissionCoordinator_ = std::make_unique<PermissionCoordinator>(
            services_.accessProbe, services_.mainQueue, services_.background, services_.timers,
            services_.feedback, services_.system.log());
    }
    return *permissionCoordinator_;
}

// ---- Publishing ----

AppState::UpdateBatch::UpdateBatch(AppState& state) : state_(state) { ++state_.batchDepth_; }

AppState::UpdateBatch::~UpdateBatch() {
    if (--state_.batchDepth_ == 0) state_.flushChanges();
}

void AppState::published(Field field) {
    if (batchDepth_ > 0) {
        pendingFields_.set(static_cast<size_t>(field));
        pendingChange_ = true;
        return;
    }
    emitFieldChanged(field);
    emit changed();
}

void AppState::notifyChanged() {
    if (batchDepth_ > 0) {
        pendingChange_ = true;
        return;
    }
    emit changed();
}

void AppState::flushChanges() {
    // Taken first: an observer may change the container again while it is told.
    const std::bitset<kFieldCount> fields = pendingFields_;
    const bool change = pendingChange_;
    pendingFields_.reset();
    pendingChange_ = false;
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (fields.test(i)) emitFieldChanged(static_cast<Field>(i));
    }
    if (change) emit changed();
}

void AppState::emitFieldChanged(Field field) {
    // In the order of Field.
    using Signal = void (AppState::*)();
    static constexpr auto kSignals = std::to_array<Signal>({
        &AppState::scanStateChanged,
        &AppState::categoryResultsChanged,
        &AppState::diskInfoChanged,
        &AppState::totalJunkSizeChanged,
        &AppState::totalFreedSpaceChanged,
        &AppState::scanProgressChanged,
        &AppState::scanWasCancelledChanged,
        &AppState::lastScanDateChanged,
        &AppState::cleanProgressChanged,
        &AppState::currentScanCategoryChanged,
        &AppState::lastCleanedDateChanged,
        &AppState::selectedCleanupItemsChanged,
        &AppState::deselectedItemsChanged,
        &AppState::hasFullDiskAccessChanged,
        &AppState::fdaBannerDismissedChanged,
        &AppState::cleanErrorChanged,
        &AppState::lastCleanupHadFailuresChanged,
        &AppState::cleanErrorIsFDAFixableChanged,
        &AppState::pendingPermissionRetryItemsChanged,
        &AppState::installedAppsChanged,
        &AppState::selectedAppChanged,
        &AppState::discoveredFilesChanged,
        &AppState::selectedFilesChanged,
        &AppState::orphanedFilesChanged,
        &AppState::isSearchingOrphansChanged,
        &AppState::isLoadingAppsChanged,
        &AppState::isScanningAppFilesChanged,
        &AppState::isRemovingAppFilesChanged,
        &AppState::removalErrorChanged,
        &AppState::removalNeedsFullDiskAccessChanged,
        &AppState::lastFailedRemovalURLsChanged,
        &AppState::appFileScanLocationCountChanged,
        &AppState::pendingExternalAppChanged,
    });
    static_assert(kSignals.size() == kFieldCount);
    (this->*kSignals[static_cast<size_t>(field)])();
}

// ---- Fields that screens set ----

void AppState::setScanState(ScanState state) {
    assign(scanState_, std::move(state), Field::scanState);
}
void AppState::setFdaBannerDismissed(bool dismissed) {
    assign(fdaBannerDismissed_, dismissed, Field::fdaBannerDismissed);
}
void AppState::setCleanError(std::optional<std::string> error) {
    assign(cleanError_, std::move(error), Field::cleanError);
}
void AppState::setCleanErrorIsFDAFixable(bool fixable) {
    assign(cleanErrorIsFDAFixable_, fixable, Field::cleanErrorIsFDAFixable);
}
void AppState::setSelectedApp(std::optional<InstalledApp> app) {
    assign(selectedApp_, std::move(app), Field::selectedApp);
}
void AppState::setSelectedFiles(std::set<std::string> files) {
    assign(selectedFiles_, std::move(files), Field::selectedFiles);
}
void AppState::setOrphanedFiles(std::vector<std::string> files) {
    assign(orphanedFiles_, std::move(files), Field::orphanedFiles);
}
void AppState::setRemovalError(std::optional<std::string> error) {
    assign(removalError_, std::move(error), Field::removalError);
}
void AppState::setRemovalNeedsFullDiskAccess(bool needed) {
    assign(removalNeedsFullDiskAccess_, needed, Field::removalNeedsFullDiskAccess);
}
void AppState::setLastFailedRemovalURLs(std::vector<std::string> paths) {
    assign(lastFailedRemovalURLs_, std::move(paths), Field::lastFailedRemovalURLs);
}
void AppState::setPendingExternalApp(std::optional<InstalledApp> app) {
    assign(pendingExternalApp_, std::move(app), Field::pendingExternalApp);
}

// ---- Refreshes ----

void AppState::refreshDiskInfo(std::function<void()> onDone) {
    services_.scanner.readDiskInfo([self = weakSelf(), onDone = std::move(onDone)](DiskInfo info) {
        if (!self) return;
        self->assign(self->diskInfo_, info, Field::diskInfo);
        if (onDone) onDone();
    });
}

void AppState::refreshFullDiskAccess() {
    const FullDiskAccessProbe& probe = services_.accessProbe;
    Executor& mainQueue = services_.mainQueue;
    services_.background.post([&probe, &mainQueue, self = weakSelf()] {
        const bool granted = probe.hasFullDiskAccess();
        mainQueue.post([self, granted] {
            if (self) self->assign(self->hasFullDiskAccess_, granted, Field::hasFullDiskAccess);
        });
    });
}

// ---- Derived values ----

int64_t AppState::totalItemCount() const {
    int64_t count = 0;
    for (const auto& [category, result] : categoryResults_) {
        count += static_cast<int64_t>(result.items.size());
    }
    return count;
}

std::vector<const CategoryResult*> AppState::visibleResultsInPlace() const {
    std::vector<const CategoryResult*> visible;
    for (CleaningCategory category : defaultScanCategories()) {
        auto found = categoryResults_.find(category);
        if (found != categoryResults_.end() && found->second.totalSize > 0) {
            visible.push_back(&found->second);
        }
    }
    return visible;
}

std::vector<CategoryResult> AppState::visibleResults() const {
    std::vector<CategoryResult> visible;
    for (const CategoryResult* result : visibleResultsInPlace()) visible.push_back(*result);
    return visible;
}

int64_t AppState::selectedCleanupSize() const {
    int64_t size = 0;
    for (const CategoryResult* result : visibleResultsInPlace()) {
        for (const CleanableItem& item : result->items) {
            if (isItemSelected(item)) size = saturatingAdd(size, item.size);
        }
    }
    return size;
}

bool AppState::isItemSelected(const CleanableItem& item) const {
    return item.isSelected ? !deselectedItems_.contains(item.id)
                           : selectedCleanupItems_.contains(item.id);
}

int64_t AppState::sumOfResultTotals() const {
    int64_t total = 0;
    for (const auto& [category, result] : categoryResults_) {
        total = saturatingAdd(total, result.totalSize);
    }
    return total;
}

}  // namespace sorvane
