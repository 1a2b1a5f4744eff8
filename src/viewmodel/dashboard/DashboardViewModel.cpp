/*
 * Turns the state container's values into the dashboard's published fields and sends the screen's
 * actions to the container's operations. present() runs at construction and on every
 * AppState::changed: within one publisher batch it refreshes the header, the last-activity line,
 * the disk card and clean progress, then only the block for the current content, then the content
 * itself. A repeating timer, alive between appeared() and disappeared(), refreshes only the
 * last-activity line. A clean goes through a confirmation that first captures the selected items.
 */
#include "viewmodel/dashboard/DashboardViewModel.h"

#include <QPointer>
#include <unordered_set>

namespace sorvane {

DashboardViewModel::DashboardViewModel(AppState& state, DesktopAlerts& alerts, const Clock& clock,
                                       TimerService& timers, Navigate navigate, QObject* parent)
    : QObject(parent),
      state_(state),
      alerts_(alerts),
      clock_(clock),
      timers_(timers),
      navigate_(std::move(navigate)) {
    // Presenting before connecting means the getters hold the container's values from the start
    // rather than the members' defaults.
    present();
    connect(&state_, &AppState::changed, this, &DashboardViewModel::present);
}

DashboardViewModel::~DashboardViewModel() = default;

bool DashboardViewModel::isBusy() const { return sorvane::isBusy(state_.scanState()); }

void DashboardViewModel::present() {
    Publisher::Batch batch(publisher_);
    const DashboardContent content = dashboardContent(state_.scanState());
    publish(header_,
            presentHeader({state_.scanState(), state_.scanWasCancelled(),
                           state_.hasFullDiskAccess(), state_.lastCleanupHadFailures()}),
            Field::header);
    presentLastActivity();
    publish(diskCard_, presentDiskCard(state_.diskInfo()), Field::diskCard);
    publish(cleanProgress_, state_.cleanProgress(), Field::cleanProgress);
    // The presenters below call this only during this pass; it reads the container's selected
    // count for the row's category.
    const SelectedCount selectedCount = [this](const CategoryResult& result) {
        return state_.selectedItemCount(result.category);
    };
    // Only the block in view: the others are presented when they come into view.
    switch (content) {
        case DashboardContent::scanning:
            publish(scanning_,
                    presentScanning(state_.scanProgress(), state_.currentScanCategory(),
                                    state_.visibleResultsInPlace(), state_.totalItemCount(),
                                    selectedCount),
                    Field::scanning);
            break;
        case DashboardContent::completed:
            publish(
                results_,
                presentResults(state_.visibleResultsInPlace(), state_.scanWasCancelled(),
                               state_.totalJunkSize(), state_.selectedCleanupSize(), selectedCount),
                Field::results);
            break;
        case DashboardContent::cleaned:
            publish(completion_,
                    presentCompletion(state_.lastCleanupHadFailures(), state_.totalFreedSpace(),
                                      state_.cleanError()),
                    Field::completion);
            break;
        // Nothing extra here: the idle block reads the header and disk card, and the cleaning
        // block reads clean progress, all published above.
        case DashboardContent::idle:
        case DashboardContent::cleaning:
            break;
    }
    // The batch tells of the new content only once its block is presented.
    publish(content_, content, Field::content);
}

void DashboardViewModel::presentLastActivity() {
    publish(lastActivity_,
            lastActivityText(state_.lastCleanedDate(), state_.lastScanDate(), clock_.now()),
            Field::lastActivity);
}

void DashboardViewModel::appeared() {
    // A second appeared() while the timer lives does nothing, so only one timer runs; the line is
    // refreshed at once rather than a minute later.
    if (lastActivityTimer_) return;
    presentLastActivity();
    lastActivityTimer_ = timers_.scheduleRepeating(kLastActivityInterval,
                                                   [self = QPointer<DashboardViewModel>(this)] {
                                                       if (self) self->presentLastActivity();
                                                   });
}

// Clearing the handle lets the next appeared() refresh and schedule again instead of returning
// early.
void DashboardViewModel::disappeared() { lastActivityTimer_.reset(); }

void DashboardViewModel::startFullScan() {
    if (isBusy()) return;
    state_.startScan(defaultScanCategories(), true);
}

void DashboardViewModel::stopScan() { state_.cancelScan(); }

void DashboardViewModel::refreshDiskInfo() { state_.refreshDiskInfo(); }

void DashboardViewModel::requestClean() {
    // While a confirmation is open, a second request is ignored; only confirmClean() or
    // cancelClean() clears confirming_.
    if (confirming_) return;
    std::vector<CleanableItem> chosen;
    // Copies the selected items in the order of the visible results and of their items.
    for (const CategoryResult* result : state_.visibleResultsInPlace()) {
        for (const CleanableItem& item : result->items) {
            if (state_.isItemSelected(item)) chosen.push_back(item);
        }
    }
    pendingCleanItems_ = std::move(chosen);
    // With nothing selected, no dialog opens, confirming_ stays false and pendingCleanItems_ stays
    // empty.
    if (pendingCleanItems_.empty()) return;
    confirming_ = true;
    alerts_.open(cleanConfirmation(pendingCleanItems_),
                 [self = QPointer<DashboardViewModel>(this)](int button) {
                     // The QPointer check keeps a late answer from reaching a destroyed view
                     // model; button 0 confirms, and any other index cancels.
                     if (!self) return;
                     if (button == kConfirmCleanButton) {
                         self->confirmClean();
                     } else {
                         self->cancelClean();
                     }
                 });
}

void DashboardViewModel::confirmClean() {
    // Only ids go to the container. They are gathered before the captured list is cleared, so
    // pendingCleanItems() is already empty when the container is called.
    std::unordered_set<Uuid> ids;
    for (const CleanableItem& item : pendingCleanItems_) ids.insert(item.id);
    confirming_ = false;
    pendingCleanItems_.clear();
    // The container cleans only those of these items that are still selected, and nothing
    // while it is busy.
    state_.cleanSelectedItems(std::move(ids));
}

void DashboardViewModel::cancelClean() {
    confirming_ = false;
    pendingCleanItems_.clear();
}

void DashboardViewModel::dismissCompletion() { state_.setScanState(ScanStateIdle{}); }

void DashboardViewModel::setCategorySelected(CleaningCategory category, bool selected) {
    if (isBusy()) return;
    state_.categorySelectionBinding(category).write(selected);
}

void DashboardViewModel::openCategory(CleaningCategory category) {
    navigate_(AppSection::cleaning(category));
}

void DashboardViewModel::openTool(const AppSection& destination) { navigate_(destination); }

void DashboardViewModel::setHoveredSegment(std::optional<QString> segment) {
    publisher_.assign(hoveredSegment_, std::move(segment), Field::hoveredSegment);
}

}  // namespace sorvane
