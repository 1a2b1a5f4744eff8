#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "viewmodel/ViewModel.h"
#include "viewmodel/performance/InspectionPresenter.h"
#include "viewmodel/performance/InspectionService.h"
#include "viewmodel/performance/LiveResourcesViewModel.h"

namespace sorvane {

// The performance screen: the live resources card over the window's resource monitor, the
// inspection of startup items and local snapshots, and the deletion of one verified Time Machine
// snapshot after a confirmation.
//
// Showing the screen registers the card with the monitor and starts an inspection tied to the
// visit: hiding it deregisters and stops that inspection. "Refresh", "Try Again" and a deletion
// (with the inspection that follows it) are not tied to the visit: they go to the window's keeper
// of outliving work and run to their end, and their outcome is shown if the screen still exists.
// One inspection runs at a time; one deletion runs at a time; results show in the order they
// arrive. Nothing is removed without the confirmation, and the confirmation removes the snapshot
// it named.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services it is given must outlive the view model.
class PerformanceViewModel final : public QObject {
    Q_OBJECT

public:
    enum class LoadState { loaded, failed, idle, loading };
    enum class Field { content };

    struct Content {
        LoadState state = LoadState::idle;
        // The failure's message.
        QString failure;
        // The loaded inspection.
        std::optional<InspectionPresentation> inspection;
        bool refreshEnabled = true;
        friend bool operator==(const Content&, const Content&) = default;
    };

    PerformanceViewModel(SystemMonitor& monitor, DesktopServices desktop, OutlivingWork& outliving,
                         std::unique_ptr<InspectionService> inspector, QObject* parent = nullptr);
    ~PerformanceViewModel() override;

    LiveResourcesViewModel& liveResources() { return liveResources_; }
    const Content& content() const { return content_; }
    const std::optional<PerformanceSnapshot>& snapshotPendingDeletion() const {
        return snapshotPendingDeletion_;
    }
    const std::optional<std::string>& deletingSnapshotID() const { return deletingSnapshotID_; }

    void appeared();
    void disappeared();

    // "Refresh" and "Try Again": an inspection that outlives the visit; nothing while one runs.
    void loadInspection();
    // Asks to confirm the deletion of the listed snapshot with this identifier.
    void requestSnapshotDeletion(const std::string& identifier);
    void revealInFileManager(const std::string& path);
    void openActivityMonitor();
    void openLoginItemsSettings();
    void openTimeMachineSettings();

signals:
    void contentChanged();
    void changed();

private:
    void startInspection(bool tiedToVisit);
    void inspected(InspectionService::Inspected result);
    void confirmSnapshotDeletion();
    void performSnapshotDeletion(const PerformanceSnapshot& snapshot);
    void deletionFailed(const PerformanceFailure& failure);
    void showDeletionError();
    void present();

    DesktopServices desktop_;
    OutlivingWork& outliving_;
    std::unique_ptr<InspectionService> inspector_;
    LiveResourcesViewModel liveResources_;
    FieldPublisher<PerformanceViewModel, Field, 1> publisher_{
        *this, {&PerformanceViewModel::contentChanged}, &PerformanceViewModel::changed};

    LoadState state_ = LoadState::idle;
    std::optional<PerformanceInspection> inspection_;
    QString failure_;
    std::optional<PerformanceSnapshot> snapshotPendingDeletion_;
    std::optional<std::string> deletingSnapshotID_;
    std::optional<QString> deletionError_;
    // The inspection under way, and whether it belongs to the visit (then hiding stops it).
    std::shared_ptr<RunningJob> inspectionJob_;
    bool inspectionTiedToVisit_ = false;
    Content content_;
};

}  // namespace sorvane
