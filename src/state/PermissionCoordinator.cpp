/*
 * Implements the request's states. requestAccess either runs the callback at once or opens the
 * sheet and starts polling. A poll tick, the first check or refreshAccessState that sees access
 * appear calls handleAccessGranted, which moves the callback to grantedCallback_ and schedules
 * finishGrant after kGrantDelay. Each deferred step captures request_ and a QPointer, so a newer
 * request, a dismissal or destruction makes it do nothing.
 */
#include "state/PermissionCoordinator.h"

#include <QCoreApplication>

namespace sorvane {
namespace {

// Empties the holder before the value is used, so a callback taken here cannot be taken and run
// twice, even if it calls back into the coordinator.
template <class F>
F take(F& held) {
    F taken = std::move(held);
    held = nullptr;
    return taken;
}

// The prompt's headline for each context. The state's messages share one translation context.
struct PromptHeadline {
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    QString operator()(const PermissionCoordinator::PromptContext::General&) const {
        return tr("Grant Full Disk Access");
    }
    QString operator()(const PermissionCoordinator::PromptContext::Cleanup& c) const {
        // failedCount is both tr's plural number and the %1 text; for example 3 picks the plural
        // form and shows 3.
        return tr("%1 item(s) need Full Disk Access", nullptr, static_cast<int>(c.failedCount))
            .arg(c.failedCount);
    }
    QString operator()(const PermissionCoordinator::PromptContext::Uninstall& u) const {
        return tr("Uninstalling %1: %2 file(s) need Full Disk Access", nullptr,
                  static_cast<int>(u.failedCount))
            .arg(QString::fromStdString(u.appName))
            .arg(u.failedCount);
    }
};

}  // namespace

PermissionCoordinator::PermissionCoordinator(const FullDiskAccessProbe& probe, Executor& mainQueue,
                                             Executor& background, TimerService& timers,
                                             CompletionFeedback& feedback,
                                             AddressOpener openAddress, QObject* parent)
    : QObject(parent),
      probe_(probe),
      mainQueue_(mainQueue),
      background_(background),
      timers_(timers),
      feedback_(feedback),
      openAddress_(std::move(openAddress)) {
    // Set directly, without a change signal, so the value is right before any request.
    hasFullDiskAccess_ = probe_.hasFullDiskAccess();
}

PermissionCoordinator::~PermissionCoordinator() = default;

void PermissionCoordinator::requestAccess(PromptContext context,
                                          std::vector<std::string> failedItemPaths,
                                          std::function<void()> onGrant) {
    // Bumping request_ first makes any tick, check or finishing step of an earlier request stale;
    // the three lines below then drop its callbacks and its pending finishing step.
    ++request_;
    onGrantCallback_ = nullptr;
    grantedCallback_ = nullptr;
    pendingGrantWork_.reset();
    setContext(std::move(context));
    setFailedItemPaths(std::move(failedItemPaths));
    onGrantCallback_ = std::move(onGrant);
    setHasFullDiskAccess(probe_.hasFullDiskAccess());
    if (hasFullDiskAccess_) {
        // An older request may still be open: it ends here, or its sheet would never close.
        pollTimer_.reset();
        if (isRequesting_) setIsRequesting(false);
        // take() empties onGrantCallback_ before the call, so a callback that requests access
        // again does not find itself still held.
        if (std::function<void()> callback = take(onGrantCallback_)) callback();
        return;
    }
    setIsRequesting(true);
    startPolling();
}

void PermissionCoordinator::startPolling() {
    pollTimer_.reset();
    const uint64_t request = request_;
    QPointer<PermissionCoordinator> weak(this);
    // The timer's task only posts; the probe and every state change happen in the posted task,
    // which holds the coordinator weakly.
    pollTimer_ = timers_.scheduleRepeating(kPollInterval, [&mainQueue = mainQueue_, weak, request] {
        mainQueue.post([weak, request] {
            if (!weak || !weak->isCurrentRequest(request)) return;
            const bool granted = weak->probe_.hasFullDiskAccess();
            // Only a change from no access to access finishes the request; otherwise the value is
            // republished, so a revoked access shows too.
            if (granted && !weak->hasFullDiskAccess_) {
                weak->setHasFullDiskAccess(true);
                weak->handleAccessGranted();
            } else {
                weak->setHasFullDiskAccess(granted);
            }
        });
    });
    // One check in the next main-queue turn, so a grant made before the first tick is seen without
    // waiting kPollInterval.
    mainQueue_.post([weak, request] {
        if (!weak || !weak->isCurrentRequest(request)) return;
        // A grant already seen (by a refresh) keeps its finishing step.
        if (weak->pendingGrantWork_) return;
        if (weak->probe_.hasFullDiskAccess()) {
            weak->setHasFullDiskAccess(true);
            weak->handleAccessGranted();
        }
    });
}

void PermissionCoordinator::refreshAccessState(std::function<void()> onDone) {
    QPointer<PermissionCoordinator> weak(this);
    // The probe and the queue outlive the coordinator (see the class comment).
    background_.post(
        [&probe = probe_, &mainQueue = mainQueue_, weak, onDone = std::move(onDone)]() mutable {
            const bool granted = probe.hasFullDiskAccess();
            mainQueue.post([weak, granted, onDone = std::move(onDone)] {
                if (!weak) return;
                const bool had = weak->hasFullDiskAccess_;
                weak->setHasFullDiskAccess(granted);
                // Finishes only when this refresh sees access appear while a request is open; the
                // request number is not checked here.
                if (granted && !had && weak->isRequesting_) weak->handleAccessGranted();
                if (onDone) onDone();
            });
        });
}

void PermissionCoordinator::handleAccessGranted() {
    std::function<void()> callback = take(onGrantCallback_);
    // Seen twice for one request: the callback the first finishing step holds stays the one.
    if (!callback) callback = take(grantedCallback_);
    pollTimer_.reset();
    feedback_.performHapticFeedback();
    // Cancels a finishing step already scheduled for this grant, so only the one scheduled below
    // reaches finishGrant.
    pendingGrantWork_.reset();
    grantedCallback_ = std::move(callback);
    QPointer<PermissionCoordinator> weak(this);
    const uint64_t request = request_;
    // A dismissal or new request within kGrantDelay makes this step do nothing.
    pendingGrantWork_ = timers_.scheduleOnce(kGrantDelay, [weak, request] {
        if (weak && weak->isCurrentRequest(request)) weak->finishGrant();
    });
}

void PermissionCoordinator::finishGrant() {
    std::function<void()> callback = take(grantedCallback_);
    pollTimer_.reset();
    // The fields go back to idle before the callback runs, so a callback that opens a new request
    // is not overwritten.
    setIsRequesting(false);
    setFailedItemPaths({});
    setContext(PromptContext::general());
    // Released after the fields: the handle may be the one running this step.
    pendingGrantWork_.reset();
    if (callback) callback();
}

void PermissionCoordinator::dismissPrompt(bool runCallback) {
    // Counting the dismissal as a request makes ticks and checks already queued return early.
    ++request_;
    pollTimer_.reset();
    pendingGrantWork_.reset();
    std::function<void()> callback = take(onGrantCallback_);
    // A grant's finishing step is cancelled; the callback it held is the one to run.
    std::function<void()> granted = take(grantedCallback_);
    if (!callback) callback = std::move(granted);
    setIsRequesting(false);
    setFailedItemPaths({});
    setContext(PromptContext::general());
    // Runs last, after every field is reset, so the operation sees the request closed.
    if (runCallback && callback) callback();
}

std::string PermissionCoordinator::promptHeadline() const {
    // std::visit picks the PromptHeadline overload for the context's current alternative.
    return std::visit(PromptHeadline{}, context_.value()).toStdString();
}

void PermissionCoordinator::openFullDiskAccessSettings() {
    openAddress_(std::string(kFullDiskAccessSettingsLink));
}

void PermissionCoordinator::setIsRequesting(bool value) {
    // Like each setter, emits even when the value is unchanged.
    isRequesting_ = value;
    emit isRequestingChanged();
}

void PermissionCoordinator::setHasFullDiskAccess(bool value) {
    hasFullDiskAccess_ = value;
    emit hasFullDiskAccessChanged();
}

void PermissionCoordinator::setFailedItemPaths(std::vector<std::string> value) {
    failedItemPaths_ = std::move(value);
    emit failedItemPathsChanged();
}

void PermissionCoordinator::setContext(PromptContext value) {
    context_ = std::move(value);
    emit contextChanged();
}

}  // namespace sorvane
