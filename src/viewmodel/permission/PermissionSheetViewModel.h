#pragma once

#include <QObject>
#include <chrono>
#include <memory>

#include "state/PermissionCoordinator.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/permission/FullDiskAccessService.h"
#include "viewmodel/permission/PermissionSheetPresenter.h"

namespace sorvane {

// The permission sheet over the application's one Full Disk Access request: it shows the
// coordinator's state (why access is asked, which items wait, whether access arrived), keeps the
// sheet's one flag of its own (the advanced help panel, closed whenever a sheet is built), and
// ends the request only through the coordinator.
//
// Delayed steps (the reveal after opening the settings, the reopening after a reset, the check
// after "retry") belong to the window's outliving work: like blocks put on the main queue, they
// still run after the sheet has gone. The reset waits for the privacy tool on the pool, not on
// the main thread; what follows it runs on the main thread once it is over.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services must outlive the view model.
class PermissionSheetViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { sheet };
    // After the settings open, the application's location is shown this much later.
    static constexpr std::chrono::milliseconds kRevealDelay{600};
    // After a reset, the settings open again this much later.
    static constexpr std::chrono::milliseconds kReopenDelay{800};
    // After "retry", the sheet checks the fresh answer this much later.
    static constexpr std::chrono::milliseconds kRetryCheckDelay{200};

    // What the sheet reaches beside the access service: the request it answers, the settings
    // address, and what runs the reset and the delayed steps after the sheet is gone.
    struct Services {
        PermissionCoordinator& coordinator;
        DesktopWorkspace& workspace;
        TimerService& timers;
        Executor& pool;
        Executor& mainQueue;
        OutlivingWork& outliving;
    };

    PermissionSheetViewModel(Services services, std::shared_ptr<FullDiskAccessService> access,
                             QObject* parent = nullptr);

    const PermissionSheetPresentation& sheet() const { return sheet_; }
    PermissionCoordinator& coordinator() const { return coordinator_; }

    // "Open Settings & reveal Velvoro" (and Return in the guide): the settings address, then
    // the application's location 0.6 s later.
    void openSettingsAndRevealApp();
    // "Velvoro not in the list?" / "Hide help".
    void toggleAdvancedHelp();
    // "Reveal app".
    void revealApp();
    // "Reset + reprompt": clears the privacy entry, reads the protected locations again and
    // reopens the settings 0.8 s later.
    void resetAndReprompt();
    // "I granted it — retry": a fresh probe, and 0.2 s later, when access is there, the request
    // ends and its operation runs once.
    void confirmGrantAndRetry();
    // "Skip for now", and a sheet closed by hand: the request ends, its operation never runs.
    void skip();

signals:
    void sheetChanged();
    void changed();

private:
    PermissionSheetInputs inputs() const;
    void present();

    Services services_;
    std::shared_ptr<FullDiskAccessService> access_;
    PermissionCoordinator& coordinator_;
    FieldPublisher<PermissionSheetViewModel, Field, 1> publisher_{
        *this, {&PermissionSheetViewModel::sheetChanged}, &PermissionSheetViewModel::changed};
    bool showAdvanced_ = false;
    PermissionSheetPresentation sheet_;
};

// The settings address that opens the Full Disk Access list, for the desktop's workspace.
QUrl fullDiskAccessSettingsUrl();

}  // namespace sorvane
