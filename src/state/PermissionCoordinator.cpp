#include "state/PermissionCoordinator.h"

#include <utility>

namespace sorvane {

PermissionCoordinator::PermissionCoordinator(const FullDiskAccessProbe& probe, Executor&, Executor&,
                                             TimerService&, CompletionFeedback&, LogSink&,
                                             QObject* parent)
    : QObject(parent), probe_(probe), hasFullDiskAccess_(probe.hasFullDiskAccess()) {}

void PermissionCoordinator::requestAccess(PromptContext context,
                                          std::vector<std::string> failedItemPaths,
                                          std::function<void()> onGrant) {
    context_ = std::move(context);
    emit contextChanged();
    failedItemPaths_ = std::move(failedItemPaths);
    emit failedItemPathsChanged();
    onGrantCallback_ = std::move(onGrant);
    hasFullDiskAccess_ = probe_.hasFullDiskAccess();
    emit hasFullDiskAccessChanged();
    if (hasFullDiskAccess_) {
        std::function<void()> callback = std::exchange(onGrantCallback_, nullptr);
        if (callback) callback();
        return;
    }
    isRequesting_ = true;
    emit isRequestingChanged();
}

}  // namespace sorvane
