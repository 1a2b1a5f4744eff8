// The failure state of a cleanup run and the retry once Full Disk Access has been granted.

#include <algorithm>

#include "platform/Paths.h"
#include "state/AppState.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {
namespace {

// Survivors of these categories are refused for reasons access cannot change.
bool accessCanHelp(const CleanableItem& item) {
    return item.category != CleaningCategory::universalBinaries &&
           item.category != CleaningCategory::languageFiles;
}

}  // namespace

// A run has failed when there is any message or any survivor. With neither, the error, the fixable
// flag and the retry list are all cleared. Otherwise the text is chosen in order: a Full Disk
// Access prompt, then the survivors' names, then the engine's first message.
void AppState::updateCleanupFailureState(const std::vector<std::string>& messages,
                                         const std::vector<CleanableItem>& survivors) {
    UpdateBatch batch(*this);
    assign(lastCleanupHadFailures_, !messages.empty() || !survivors.empty(),
           Field::lastCleanupHadFailures);
    if (messages.empty() && survivors.empty()) {
        assign(cleanError_, std::optional<std::string>(), Field::cleanError);
        assign(cleanErrorIsFDAFixable_, false, Field::cleanErrorIsFDAFixable);
        assign(pendingPermissionRetryItems_, std::vector<CleanableItem>{},
               Field::pendingPermissionRetryItems);
        return;
    }
    // The probe is asked only on the failure path.
    const bool hasAccess = services_.accessProbe.hasFullDiskAccess();
    const auto fixableCount = std::count_if(survivors.begin(), survivors.end(), accessCanHelp);
    // Fixable only when access is missing and at least one survivor's category can be helped by
    // access.
    const bool isFixable = !hasAccess && fixableCount > 0;
    assign(cleanErrorIsFDAFixable_, isFixable, Field::cleanErrorIsFDAFixable);
    // The retry list holds every survivor, including those that access cannot help.
    assign(pendingPermissionRetryItems_, survivors, Field::pendingPermissionRetryItems);

    std::string text;
    if (isFixable) {
        text = fillPlaceholders(tr("%lld item(s) need Full Disk Access to remove. Tap Grant Access "
                                   "to fix in one step.")
                                    .toStdString(),
                                {std::to_string(fixableCount)});
    } else if (!survivors.empty()) {
        std::string names = lastPathComponent(survivors[0].path);
        // Up to two names are shown. With five survivors, the text reads "Couldn't remove a, b and
        // 3 more."
        if (survivors.size() > 1) names += ", " + lastPathComponent(survivors[1].path);
        std::string suffix;
        if (survivors.size() >= 3) {
            suffix = fillPlaceholders(tr(" and %lld more").toStdString(),
                                      {std::to_string(survivors.size() - 2)});
        }
        text = fillPlaceholders(
            tr("Couldn't remove %@%@. They may be in use or protected by macOS.").toStdString(),
            {names, suffix});
    } else {
        // Survivors are empty here, and both cannot be empty, so at least one message exists.
        text = messages.front();
    }
    assign(cleanError_, std::optional<std::string>(std::move(text)), Field::cleanError);
}

// The items are published as pending before access is requested, so they stay visible while the
// prompt is open. Granting access schedules the retry with the same items and context.
void AppState::startCleanWithAccessCheck(std::vector<CleanableItem> items,
                                         PermissionCoordinator::PromptContext context) {
    assign(pendingPermissionRetryItems_, items, Field::pendingPermissionRetryItems);
    std::vector<std::string> paths;
    paths.reserve(items.size());
    for (const CleanableItem& item : items) paths.push_back(item.path);
    permissionCoordinator().requestAccess(context, std::move(paths),
                                          [self = weakSelf(), items = std::move(items), context]() {
                                              if (self) self->scheduleCleanupRetry(items, context);
                                          });
}

// Posting makes the retry run on a later main-queue turn instead of inside the coordinator's
// callback.
void AppState::scheduleCleanupRetry(std::vector<CleanableItem> items,
                                    PermissionCoordinator::PromptContext context) {
    services_.mainQueue.post(
        [self = weakSelf(), items = std::move(items), context = std::move(context)]() mutable {
            if (self) self->retryPendingCleanup(std::move(items), std::move(context));
        });
}

// The retry list and error are cleared in their own batch, which closes before any work starts.
// For an uninstall context, the paths go to removeSelectedFiles as the confirmed set, and `onDone`
// runs right after the removal starts, not when it ends. Every other context goes through clean(),
// which calls `onDone` itself.
void AppState::retryPendingCleanup(std::vector<CleanableItem> items,
                                   PermissionCoordinator::PromptContext context,
                                   std::function<void()> onDone) {
    {
        UpdateBatch batch(*this);
        assign(pendingPermissionRetryItems_, std::vector<CleanableItem>{},
               Field::pendingPermissionRetryItems);
        assign(cleanError_, std::optional<std::string>(), Field::cleanError);
        assign(cleanErrorIsFDAFixable_, false, Field::cleanErrorIsFDAFixable);
    }
    if (items.empty()) {
        if (onDone) onDone();
        return;
    }
    if (std::holds_alternative<PermissionCoordinator::PromptContext::Uninstall>(context.value())) {
        std::set<std::string> paths;
        for (const CleanableItem& item : items) paths.insert(item.path);
        removeSelectedFiles(std::move(paths));
        if (onDone) onDone();
        return;
    }
    clean(std::move(items), std::move(onDone));
}

}  // namespace sorvane
