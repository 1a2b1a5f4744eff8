/*
 * Holds the introduction's state: the current page and move direction, the latest Full Disk Access
 * probe and whether the settings were opened, each published through one FieldPublisher.
 * appeared() starts the single repeating poll. pollAccessOnTimer probes only on the permission
 * page, and a granted probe there schedules one delayed advance through later_. Completion writes
 * the setting once and emits completed(). resetPermissions runs the reset on the pool, then primes
 * the locations again on the main queue.
 */
#include "viewmodel/onboarding/OnboardingViewModel.h"

#include <algorithm>

#include "platform/Settings.h"
#include "viewmodel/permission/PermissionSheetViewModel.h"

namespace sorvane {

OnboardingViewModel::OnboardingViewModel(Services services,
                                         std::shared_ptr<FullDiskAccessService> access,
                                         QObject* parent)
    : QObject(parent), services_(services), access_(std::move(access)), later_(services.timers) {}

OnboardingViewModel::~OnboardingViewModel() = default;

const std::string& OnboardingViewModel::applicationPath() const {
    return services_.system.program().executablePath;
}

void OnboardingViewModel::appeared() {
    if (appeared_) return;
    appeared_ = true;
    // Priming comes before the first probe so that the system can list the application.
    access_->primeProtectedLocations();
    checkFullDiskAccess();
    pollTimer_ = services_.timers.scheduleRepeating(kPollInterval, [this] { pollAccessOnTimer(); });
}

void OnboardingViewModel::advance(int step) {
    const int current = static_cast<int>(page_);
    const int last = static_cast<int>(kOnboardingPages.size()) - 1;
    // Clamping keeps the target within 0 to 3; for example, +1 on ready stays at 3, so nothing is
    // published.
    const int target = std::clamp(current + step, 0, last);
    if (target == current) return;
    // The batch groups the direction and page assignments into one publication.
    FieldPublisher<OnboardingViewModel, Field, 4>::Batch batch(publisher_);
    publisher_.assign(direction_, step < 0 ? -1 : 1, Field::direction);
    setPage(target);
}

void OnboardingViewModel::setPage(int rawValue) {
    if (const std::optional<OnboardingPage> page = onboardingPage(rawValue)) {
        publisher_.assign(page_, *page, Field::page);
    }
}

void OnboardingViewModel::perform(BarAction action) {
    switch (action) {
        case BarAction::complete:
            completeOnboarding();
            break;
        case BarAction::back:
            advance(-1);
            break;
        case BarAction::forward:
            advance(+1);
            break;
    }
}

void OnboardingViewModel::completeOnboarding() {
    if (isComplete_) return;
    isComplete_ = true;
    settings::onboardingComplete.write(services_.system.defaults(), true);
    emit completed();
}

void OnboardingViewModel::pollAccessOnTimer() {
    if (page_ == OnboardingPage::permission) checkFullDiskAccess();
}

void OnboardingViewModel::checkFullDiskAccess() {
    const bool granted = access_->hasFullDiskAccess();
    // The comparison skips the assign when the answer has not changed since the last probe.
    if (granted != hasFda_) publisher_.assign(hasFda_, granted, Field::hasFda);
    if (!granted) return;
    // autoAdvanceScheduled_ keeps one pending move at a time. It clears when the move fires, so a
    // later grant can schedule again.
    if (page_ == OnboardingPage::permission && !autoAdvanceScheduled_) {
        autoAdvanceScheduled_ = true;
        later_.schedule(kAutoAdvanceDelay, [this] { autoAdvanceFromPermission(); });
    }
}

void OnboardingViewModel::autoAdvanceFromPermission() {
    // The page may have changed in the 0.8 s since scheduling; in that case the move is dropped.
    if (page_ == OnboardingPage::permission) advance(+1);
    autoAdvanceScheduled_ = false;
}

void OnboardingViewModel::openSettingsFromOnboarding() {
    services_.workspace.openUrl(fullDiskAccessSettingsUrl());
    // The lambda captures the shared service rather than this, so the delayed reveal holds its own
    // reference.
    later_.schedule(kRevealDelay, [access = access_] { access->revealAppInFinder(); });
    publisher_.assign(hasOpenedSettings_, true, Field::hasOpenedSettings);
}

void OnboardingViewModel::revealAppInFinder() { access_->revealAppInFinder(); }

void OnboardingViewModel::resetPermissions() {
    runEngineJob(
        services_.pool, services_.mainQueue, this,
        [access = access_](std::stop_token stop) { return access->resetFullDiskAccess(stop); },
        [](OnboardingViewModel& self, bool) { self.access_->primeProtectedLocations(); });
}

std::unique_ptr<FullDiskAccessDemo> OnboardingViewModel::makeDemo() {
    return std::make_unique<FullDiskAccessDemo>(services_.timers);
}

std::unique_ptr<ReadySceneModel> OnboardingViewModel::makeReadyScene() {
    return std::make_unique<ReadySceneModel>(services_.system.defaults(), services_.timers);
}

}  // namespace sorvane
