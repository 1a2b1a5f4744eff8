/*
 * Drives an application's related files: scanning for them and removing them in up to two passes.
 * searchFinished publishes a scan only if it is the latest. removeSelectedFiles refuses sensitive
 * home paths and sends the rest to the trasher; its result comes back on the main queue, and its
 * admin candidates go through the cleaner's privileged pass. Both routes end in finishRemoval.
 * Each service callback is dropped once the store's guard has expired.
 */
#include "state/RelatedFileRuns.h"

#include <fcntl.h>

#include <algorithm>
#include <unordered_set>

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "uninstall/RemovalRefusal.h"

namespace sorvane {
namespace {

using Field = AppStateField;
using Paths = std::vector<std::string>;
using PathSet = std::set<std::string>;

constexpr std::string_view kRemoveSource = "removeSelectedFiles(confirmedURLs:)";
constexpr std::string_view kFinishSource =
    "finishRemoval(removedAny:needsFullDiskAccess:attemptedAdmin:failed:adminError:)";
constexpr std::string_view kApplySource = "applyRemovedAppFiles(_:)";

}  // namespace

void RelatedFileRuns::scanAppFiles(const InstalledApp& app) {
    AppStateStore::Batch batch(store_);
    store_.assign<Field::discoveredFiles>({});
    store_.assign<Field::selectedFiles>({});
    store_.assign<Field::isScanningAppFiles>(true);
    // Read once; the same locations go to the search, and their appSearch count is what
    // appFileScanDisplayCount shows while scanning.
    const Locations locations = services_.locations();
    store_.assign<Field::appFileScanLocationCount>(
        static_cast<int>(locations.appSearch.paths.size()));
    // The scan's token. Example: scans 4 and 5 start and 4 ends last, so searchFinished sees 4,
    // not 5, and drops it, and the previous application's files never replace the current ones.
    const uint64_t generation = ++appFileScanGeneration_;
    services_.relatedFiles.findRelatedFiles(
        app, locations, [this, guard = store_.guard(), generation](PathSet found) {
            if (!guard.expired()) searchFinished(std::move(found), generation);
        });
}

void RelatedFileRuns::searchFinished(PathSet found, uint64_t generation) {
    if (generation != appFileScanGeneration_) return;
    AppStateStore::Batch batch(store_);
    // A std::set is already in ascending byte order.
    store_.assign<Field::discoveredFiles>(Paths(found.begin(), found.end()));
    store_.assign<Field::selectedFiles>(std::move(found));
    store_.assign<Field::isScanningAppFiles>(false);
    store_.assign<Field::appFileScanLocationCount>(0);
}

int RelatedFileRuns::appFileScanDisplayCount() const {
    const AppStateFields& fields = store_.fields();
    // While scanning with a known count, the number of search locations is shown; otherwise the
    // number of discovered files, which also covers a scan over zero locations.
    if (fields.isScanningAppFiles && fields.appFileScanLocationCount > 0) {
        return fields.appFileScanLocationCount;
    }
    return static_cast<int>(fields.discoveredFiles.size());
}

void RelatedFileRuns::removeSelectedFiles(std::optional<PathSet> confirmedURLs) {
    LogSink& log = services_.context.log();
    const AppStateFields& fields = store_.fields();
    // A running removal, a removal waiting for Full Disk Access or an open permission sheet blocks
    // a second start, so the same files are not sent twice.
    if (fields.isRemovingAppFiles || fields.removalNeedsFullDiskAccess ||
        permission_.isRequesting()) {
        log.log("Refused duplicate removeSelectedFiles while FDA flow is active", LogLevel::info,
                kRemoveSource);
        return;
    }
    // confirmedURLs, when given, replaces the selection as the set to remove; the call splits it
    // into refused and allowed paths.
    RemovalChoice choice = refuseSensitiveHomePaths(
        confirmedURLs ? *confirmedURLs : fields.selectedFiles, services_.context.home());

    AppStateStore::Batch batch(store_);
    store_.assign<Field::removalError>(std::nullopt);
    store_.assign<Field::removalNeedsFullDiskAccess>(false);
    if (!choice.refused.empty()) {
        const std::string count = std::to_string(choice.refused.size());
        log.log("Refused to delete " + count +
                    " high-risk home dotpath(s): " + joinedText(choice.refused, ", "),
                LogLevel::warning, kRemoveSource);
        // Refused paths leave the selection so a retry does not pick them again.
        store_.edit<Field::selectedFiles>([&choice](PathSet& selected) {
            for (const std::string& path : choice.refused) selected.erase(path);
        });
        // With nothing left to remove, the refusal is the whole outcome and becomes the error;
        // isRemovingAppFiles stays false.
        if (choice.allowed.empty()) {
            store_.assign<Field::removalError>(
                tr("Refused to delete %1 protected item(s) (home credential directory or "
                   "similar).",
                   nullptr, static_cast<int>(choice.refused.size()))
                    .arg(QString::fromStdString(count))
                    .toStdString());
            return;
        }
    }
    // Reached with nothing refused and nothing allowed, such as an empty selection: only the
    // cleared error flags are published.
    if (choice.allowed.empty()) return;
    store_.assign<Field::isRemovingAppFiles>(true);
    // The result is handed to the main queue before any state is touched, and the guard is checked
    // there.
    services_.trasher.trash(std::move(choice.allowed),
                            [this, &mainQueue = services_.mainQueue,
                             guard = store_.guard()](AppFileTrashResult result) {
                                mainQueue.post([this, guard, result = std::move(result)]() mutable {
                                    if (!guard.expired()) trashStepFinished(std::move(result));
                                });
                            });
}

void RelatedFileRuns::trashStepFinished(AppFileTrashResult result) {
    // Paths the trash did remove leave the lists at once, before any admin pass, so they show as
    // gone even if that pass fails.
    applyRemovedAppFiles(result.removed);
    // No admin candidates: the trash pass is the whole removal, so attemptedAdmin is false.
    if (result.adminCandidates.empty()) {
        finishRemoval(!result.removed.empty(), result.needsFullDiskAccess, false, result.failed,
                      std::nullopt);
        return;
    }
    std::vector<CleanableItem> candidates;
    for (const std::string& path : result.adminCandidates) {
        candidates.push_back(makeCleanableItem(path));
    }
    services_.cleaner.cleanWithAdminPrivileges(
        candidates, [this, guard = store_.guard(), result = std::move(result),
                     candidates](CleanupOutcome outcome) {
            if (!guard.expired()) adminPassFinished(result, candidates, outcome);
        });
}

void RelatedFileRuns::adminPassFinished(const AppFileTrashResult& trashed,
                                        const std::vector<CleanableItem>& candidates,
                                        const CleanupOutcome& outcome) {
    Paths removed;
    Paths failed = trashed.failed;
    for (const CleanableItem& item : candidates) {
        // A candidate counts as removed only if the outcome lists its exact path; any other is
        // added to the trash failures. Example: trash failed [a], candidates b and c, outcome
        // removed {b}: removed [b], failed [a, c].
        if (outcome.removedPaths.contains(item.path)) {
            removed.push_back(item.path);
        } else {
            failed.push_back(item.path);
        }
    }
    AppStateStore::Batch batch(store_);
    applyRemovedAppFiles(removed);
    for (const std::string& path : removed) {
        services_.context.log().log("Removed " + path + " with administrator privileges",
                                    LogLevel::info, kRemoveSource);
    }
    // removedAny covers both passes; the cleaner's messages, joined with "; ", become the admin
    // error, which is used only when no path failed.
    finishRemoval(!trashed.removed.empty() || !removed.empty(), trashed.needsFullDiskAccess, true,
                  failed, joinedText(outcome.messages, "; "));
}

void RelatedFileRuns::finishRemoval(bool removedAny, bool needsFullDiskAccess, bool attemptedAdmin,
                                    const Paths& failed,
                                    const std::optional<std::string>& adminError) {
    AppStateStore::Batch batch(store_);
    store_.assign<Field::isRemovingAppFiles>(false);
    // Failed paths are published only when Full Disk Access is the cause; otherwise the list is
    // emptied.
    store_.assign<Field::lastFailedRemovalURLs>(needsFullDiskAccess ? failed : Paths{});
    store_.assign<Field::removalNeedsFullDiskAccess>(needsFullDiskAccess);
    // Only a message replaces removalError; with none, the value cleared by removeSelectedFiles
    // stays.
    if (std::optional<std::string> message =
            removalErrorMessage(needsFullDiskAccess, attemptedAdmin, failed, adminError)) {
        services_.context.log().log(*message, LogLevel::error, kFinishSource);
        store_.assign<Field::removalError>(std::move(message));
    }
    // Checks every listed application's path on disk, so it is skipped when nothing was removed.
    if (removedAny) pruneRemovedApps();
}

std::optional<std::string> RelatedFileRuns::removalErrorMessage(
    bool needsFullDiskAccess, bool attemptedAdmin, const Paths& failed,
    const std::optional<std::string>& adminError) {
    const size_t n = failed.size();
    // One item takes the singular string; any other count takes tr's plural form, with n also
    // filled into %1.
    const QString subject =
        n == 1 ? tr("%1 file").arg(n) : tr("%1 files", nullptr, static_cast<int>(n)).arg(n);
    // Tried in order: missing access, then failures after an admin pass, then plain failures, then
    // an admin error only when no path failed. Example: needsFullDiskAccess with no failed paths
    // names "Some selected files".
    if (needsFullDiskAccess) {
        const QString who = n > 0 ? subject : tr("Some selected files");
        return tr("%1 could not be removed because Velvoro does not have Full Disk Access. Grant "
                  "Full Disk Access in System Settings, then try again.")
            .arg(who)
            .toStdString();
    }
    if (n > 0 && attemptedAdmin) {
        return tr("%1 could not be removed with administrator privileges. The items may have "
                  "changed or macOS denied access.")
            .arg(subject)
            .toStdString();
    }
    if (n > 0) {
        return tr("%1 could not be removed. Check that the items still exist and are not in use.")
            .arg(subject)
            .toStdString();
    }
    if (adminError && !adminError->empty()) {
        return tr("Administrator removal failed: %1")
            .arg(QString::fromStdString(*adminError))
            .toStdString();
    }
    return std::nullopt;
}

void RelatedFileRuns::applyRemovedAppFiles(const Paths& removed) {
    // Empty input returns before any batch or log, so a pass that removed nothing publishes no
    // change.
    if (removed.empty()) return;
    const std::unordered_set<std::string> gone(removed.begin(), removed.end());
    AppStateStore::Batch batch(store_);
    store_.edit<Field::discoveredFiles>([&gone](Paths& discovered) {
        std::erase_if(discovered, [&gone](const std::string& path) { return gone.contains(path); });
    });
    store_.edit<Field::selectedFiles>([&removed](PathSet& selected) {
        for (const std::string& path : removed) selected.erase(path);
    });
    const size_t n = removed.size();
    services_.context.log().log("Removed " + std::to_string(n) + " file" + (n == 1 ? "" : "s"),
                                LogLevel::info, kApplySource);
}

void RelatedFileRuns::pruneRemovedApps() {
    const FileSystem& files = services_.context.files();
    auto exists = [&files](const std::string& path) {
        FileStatus status;
        // An application counts as present when status() returns 0 following symlinks; any
        // failure, not only absence, prunes it.
        return files.status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0;
    };
    AppStateStore::Batch batch(store_);
    store_.edit<Field::installedApps>([&exists](std::vector<InstalledApp>& apps) {
        std::erase_if(apps, [&exists](const InstalledApp& app) { return !exists(app.path); });
    });
    const std::optional<InstalledApp>& selected = store_.fields().selectedApp;
    // A selected application that is gone clears the selection and both file lists.
    if (selected && !exists(selected->path)) {
        store_.assign<Field::selectedApp>(std::nullopt);
        store_.assign<Field::discoveredFiles>({});
        store_.assign<Field::selectedFiles>({});
    }
}

CleanableItem RelatedFileRuns::makeCleanableItem(const std::string& path) const {
    int64_t size = 0;
    std::optional<Date> modified;
    FileStatus status;
    // Follow::no describes a link itself rather than its target; when status fails, the item keeps
    // size 0 and no date.
    if (services_.context.files().status(AT_FDCWD, path.c_str(), Follow::no, status) == 0) {
        // A folder has no allocated size of its own to report.
        if (!status.isDirectory()) size = status.allocatedBytes;
        modified = dateFromFileTime(status.modified);
    }
    return CleanableItem::make(lastPathComponent(path), path, size, CleaningCategory::systemJunk,
                               true, modified);
}

}  // namespace sorvane
