/*
 * Turns the outcome of a cleanup into the store's error fields: whether anything failed, the
 * message to show, whether Full Disk Access could help, and the items to retry. All of them change
 * inside one batch, so observers never see them mixed.
 */
#include "state/CleanupFailure.h"

#include <algorithm>

#include "platform/Paths.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {
namespace {

using Field = AppStateField;

// Survivors of these categories are refused for reasons access cannot change.
bool accessCanHelp(const CleanableItem& item) {
    return item.category != CleaningCategory::universalBinaries &&
           item.category != CleaningCategory::languageFiles;
}

}  // namespace

void CleanupFailure::update(const std::vector<std::string>& messages,
                            const std::vector<CleanableItem>& survivors) {
    AppStateStore::Batch batch(store_);
    store_.assign<Field::lastCleanupHadFailures>(!messages.empty() || !survivors.empty());
    // No messages and no survivors is a clean run, which clears the previous error.
    if (messages.empty() && survivors.empty()) {
        store_.assign<Field::cleanError>(std::nullopt);
        store_.assign<Field::cleanErrorIsFDAFixable>(false);
        store_.assign<Field::pendingPermissionRetryItems>({});
        return;
    }
    const bool hasAccess = probe_.hasFullDiskAccess();
    const auto fixableCount = std::count_if(survivors.begin(), survivors.end(), accessCanHelp);
    // Access only helps when it is missing and at least one survivor is of a category it can
    // affect.
    const bool isFixable = !hasAccess && fixableCount > 0;
    store_.assign<Field::cleanErrorIsFDAFixable>(isFixable);
    store_.assign<Field::pendingPermissionRetryItems>(survivors);

    std::string text;
    if (isFixable) {
        text = fillPlaceholders(tr("%lld item(s) need Full Disk Access to remove. Tap Grant Access "
                                   "to fix in one step.",
                                   nullptr, static_cast<int>(fixableCount))
                                    .toStdString(),
                                {std::to_string(fixableCount)});
    } else if (!survivors.empty()) {
        // With survivors a, b, c and d the names are "a, b" and the suffix " and 2 more".
        std::string names = lastPathComponent(survivors[0].path);
        if (survivors.size() > 1) names += ", " + lastPathComponent(survivors[1].path);
        std::string suffix;
        if (survivors.size() >= 3) {
            suffix = fillPlaceholders(tr(" and %lld more").toStdString(),
                                      {std::to_string(survivors.size() - 2)});
        }
        text = fillPlaceholders(
            tr("Couldn't remove %@%@. They may be in use or protected by the system.")
                .toStdString(),
            {names, suffix});
    } else {
        // Reached only with messages but no survivors; only the first message is shown.
        text = messages.front();
    }
    store_.assign<Field::cleanError>(std::move(text));
}

}  // namespace sorvane
