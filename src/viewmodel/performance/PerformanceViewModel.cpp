/*
 * Runs the performance screen. It forwards appearance to the live resources card, starts
 * inspections through the InspectionService, and republishes Content from state_, inspection_,
 * failure_ and deletingSnapshotID_ after each change. An inspection started by appearance is tied
 * to the visit and is cancelled when the screen disappears or is destroyed. A user-requested
 * inspection, and each deletion with its follow-up inspection, is handed to outliving_ to finish
 * even if no one observes it. Deleting goes confirmation alert, then delete, then a fresh
 * inspection, and failures surface in a second alert.
 */
#include "viewmodel/performance/PerformanceViewModel.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

#include "viewmodel/UserText.h"

namespace sorvane {

PerformanceViewModel::PerformanceViewModel(SystemMonitor& monitor, DesktopServices desktop,
                                           OutlivingWork& outliving,
                                           std::unique_ptr<InspectionService> inspector,
                                           QObject* parent)
    : QObject(parent),
      desktop_(desktop),
      outliving_(outliving),
      inspector_(std::move(inspector)),
      liveResources_(monitor) {
    // Publishes content at once, so the view has something to show before any inspection starts.
    present();
}

PerformanceViewModel::~PerformanceViewModel() {
    // The visit's inspection stops with the screen; outliving work ends unobserved.
    if (inspectionJob_ && inspectionTiedToVisit_) inspectionJob_->cancel();
}

void PerformanceViewModel::appeared() {
    liveResources_.appeared();
    startInspection(true);
}

void PerformanceViewModel::disappeared() {
    liveResources_.disappeared();
    if (inspectionJob_ && inspectionTiedToVisit_) inspectionJob_->cancel();
}

void PerformanceViewModel::loadInspection() { startInspection(false); }

void PerformanceViewModel::startInspection(bool tiedToVisit) {
    // A second request while one runs does nothing.
    if (state_ == LoadState::loading && inspectionJob_) return;
    state_ = LoadState::loading;
    present();
    // Recorded per job: the destructor and disappeared() cancel only visit-tied inspections.
    inspectionTiedToVisit_ = tiedToVisit;
    inspectionJob_ = inspector_->inspect(
        this, [this](InspectionService::Inspected result) { inspected(std::move(result)); });
    // A user-requested inspection is also held by outliving_, so leaving the screen does not stop
    // it.
    if (!tiedToVisit) outliving_.keep(inspectionJob_);
}

void PerformanceViewModel::inspected(InspectionService::Inspected result) {
    // Cleared before anything else, so even the early return below lets a new inspection start.
    inspectionJob_.reset();
    if (auto* inspection = std::get_if<PerformanceInspection>(&result)) {
        state_ = LoadState::loaded;
        inspection_ = std::move(*inspection);
    } else {
        const auto& failure = std::get<PerformanceFailure>(result);
        // A stopped inspection leaves the state as it was.
        if (failure.isCancellation()) return;
        state_ = LoadState::failed;
        // The description quotes the tool's own error output.
        failure_ = displayText(failure.description());
    }
    present();
}

void PerformanceViewModel::requestSnapshotDeletion(const std::string& identifier) {
    if (!inspection_) return;
    const auto& snapshots = inspection_->snapshots;
    const auto found = std::find_if(snapshots.begin(), snapshots.end(),
                                    [&](const auto& s) { return s.identifier == identifier; });
    if (found == snapshots.end()) return;
    // A copy, not a reference, because inspection_ may be replaced by a refresh before the alert
    // is answered.
    snapshotPendingDeletion_ = *found;
    desktop_.alerts.open(snapshotDeletionConfirmation(snapshotPendingDeletion_),
                         [self = QPointer(this)](int button) {
                             if (!self) return;
                             if (button == kConfirmSnapshotDeletionButton) {
                                 self->confirmSnapshotDeletion();
                             } else {
                                 // Any other button clears the pending snapshot, so a later
                                 // confirmation finds nothing to delete.
                                 self->snapshotPendingDeletion_.reset();
                             }
                         });
}

void PerformanceViewModel::confirmSnapshotDeletion() {
    if (!snapshotPendingDeletion_) return;
    // Moved out and cleared before starting, so a second confirmation for the same alert does
    // nothing.
    const PerformanceSnapshot snapshot = std::move(*snapshotPendingDeletion_);
    snapshotPendingDeletion_.reset();
    performSnapshotDeletion(snapshot);
}

void PerformanceViewModel::performSnapshotDeletion(const PerformanceSnapshot& snapshot) {
    // One deletion at a time.
    if (deletingSnapshotID_) return;
    deletingSnapshotID_ = snapshot.identifier;
    present();
    outliving_.keep(
        inspector_->deleteSnapshot(this, snapshot, [this](InspectionService::Deleted failure) {
            if (failure) return deletionFailed(*failure);
            // The lists stay as they are until the new inspection is in.
            outliving_.keep(inspector_->inspect(this, [this](InspectionService::Inspected result) {
                // A failure of the follow-up inspection is reported as a deletion failure, and the
                // old lists stay.
                if (auto* failure = std::get_if<PerformanceFailure>(&result))
                    return deletionFailed(*failure);
                state_ = LoadState::loaded;
                inspection_ = std::move(std::get<PerformanceInspection>(result));
                deletingSnapshotID_.reset();
                present();
            }));
        }));
}

void PerformanceViewModel::deletionFailed(const PerformanceFailure& failure) {
    // A cancellation sets no error, so it only clears the busy row, unless an earlier error is
    // still held.
    if (!failure.isCancellation()) deletionError_ = displayText(failure.description());
    deletingSnapshotID_.reset();
    present();
    if (deletionError_) showDeletionError();
}

void PerformanceViewModel::showDeletionError() {
    desktop_.alerts.open(snapshotDeletionFailure(deletionError_), [self = QPointer(this)](int) {
        // Answering the alert clears the error, whichever button is pressed.
        if (self) self->deletionError_.reset();
    });
}

void PerformanceViewModel::revealInFileManager(const std::string& path) {
    desktop_.workspace.revealInFileManager(path);
}

void PerformanceViewModel::openActivityMonitor() {
    desktop_.workspace.openUrl(
        QUrl::fromLocalFile(QStringLiteral("/System/Applications/Utilities/Activity Monitor.app")));
}

void PerformanceViewModel::openLoginItemsSettings() {
    const QUrl url(
        QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"));
    // The URL is opened only if QUrl parses it as valid.
    if (url.isValid()) desktop_.workspace.openUrl(url);
}

void PerformanceViewModel::openTimeMachineSettings() {
    const QUrl url(
        QStringLiteral("x-apple.systempreferences:com.apple.TimeMachine-Settings.extension"));
    if (url.isValid()) desktop_.workspace.openUrl(url);
}

void PerformanceViewModel::present() {
    Content content;
    content.state = state_;
    content.failure = failure_;
    // Lists are presented only in the loaded state, so while an inspection loads the content
    // carries none.
    if (state_ == LoadState::loaded && inspection_)
        content.inspection = presentInspection(*inspection_, deletingSnapshotID_);
    // Only an inspection that sets state_ to loading disables Refresh; a deletion's follow-up
    // inspection leaves it enabled.
    content.refreshEnabled = state_ != LoadState::loading;
    publisher_.assign(content_, std::move(content), Field::content);
}

}  // namespace sorvane
