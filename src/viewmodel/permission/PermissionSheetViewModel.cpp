/*
 * Rebuilds the permission sheet from the coordinator whenever its access, blocked items or context
 * change. It turns the sheet's buttons into coordinator calls, access-service calls and delayed
 * steps kept by the outliving work. None of those steps captures the view model itself, so each
 * can finish after the sheet is gone.
 */
#include "viewmodel/permission/PermissionSheetViewModel.h"

#include <QUrl>

#include "viewmodel/DelayedStep.h"

namespace sorvane {

QUrl fullDiskAccessSettingsUrl() {
    const std::string_view link = PermissionCoordinator::kFullDiskAccessSettingsLink;
    // The link is a string_view with no guaranteed terminator, so its length is passed explicitly.
    return QUrl(QString::fromLatin1(link.data(), static_cast<qsizetype>(link.size())));
}

PermissionSheetViewModel::PermissionSheetViewModel(Services services,
                                                   std::shared_ptr<FullDiskAccessService> access,
                                                   QObject* parent)
    : QObject(parent),
      services_(services),
      access_(std::move(access)),
      coordinator_(services.coordinator) {
    sheet_ = presentPermissionSheet(inputs());
    for (auto signal :
         {&PermissionCoordinator::hasFullDiskAccessChanged,
          &PermissionCoordinator::failedItemPathsChanged, &PermissionCoordinator::contextChanged}) {
        connect(&coordinator_, signal, this, &PermissionSheetViewModel::present);
    }
}

PermissionSheetInputs PermissionSheetViewModel::inputs() const {
    return {coordinator_.hasFullDiskAccess(), coordinator_.promptHeadline(),
            coordinator_.failedItemPaths(), showAdvanced_};
}

void PermissionSheetViewModel::present() {
    publisher_.assign(sheet_, presentPermissionSheet(inputs()), Field::sheet);
}

void PermissionSheetViewModel::openSettingsAndRevealApp() {
    services_.workspace.openUrl(fullDiskAccessSettingsUrl());
    // The reveal runs kRevealDelay (600 ms) after the settings open, holding its own share of the
    // access service.
    services_.outliving.keep(delayedStep(services_.timers, kRevealDelay,
                                         [access = access_] { access->revealAppInFinder(); }));
}

void PermissionSheetViewModel::toggleAdvancedHelp() {
    showAdvanced_ = !showAdvanced_;
    present();
}

void PermissionSheetViewModel::revealApp() { access_->revealAppInFinder(); }

void PermissionSheetViewModel::resetAndReprompt() {
    // The services are copied because the completion may run after this object is destroyed; the
    // struct holds only references.
    const Services services = services_;
    // The coordinator receives the outcome: it lives as long as the state container, so the
    // steps after the reset still run when the sheet is gone.
    services.outliving.keep(runEngineJob(
        services.pool, services.mainQueue, &coordinator_,
        [access = access_](std::stop_token stop) { return access->resetFullDiskAccess(stop); },
        [access = access_, services](PermissionCoordinator& coordinator, bool) {
            // The reset's result is ignored: the protected reads and the reopening happen whether
            // the tool succeeded or not.
            access->primeProtectedLocations();
            services.outliving.keep(delayedStep(services.timers, kReopenDelay, [&coordinator] {
                coordinator.openFullDiskAccessSettings();
            }));
        }));
}

void PermissionSheetViewModel::confirmGrantAndRetry() {
    PermissionCoordinator& coordinator = coordinator_;
    coordinator.refreshAccessState();
    services_.outliving.keep(delayedStep(services_.timers, kRetryCheckDelay, [&coordinator] {
        // Checked kRetryCheckDelay (200 ms) later; without access by then, the prompt stays open
        // and nothing retries.
        if (coordinator.hasFullDiskAccess()) coordinator.dismissPrompt(true);
    }));
}

// Dismissing with false ends the request without running its operation.
void PermissionSheetViewModel::skip() { coordinator_.dismissPrompt(false); }

}  // namespace sorvane
