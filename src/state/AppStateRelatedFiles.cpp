// Related-file searches and their removal: a search per selected application, superseded by the
// next; a removal that refuses the home folder's credential and shell configuration paths, moves
// the rest to the Trash off the main thread, hands what needs administrator rights to the cleanup
// engine's administrator pass and ends with one text for the user.

#include <fcntl.h>

#include <algorithm>
#include <unordered_set>

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "state/AppState.h"
#include "uninstall/UninstallRules.h"

namespace sorvane {
namespace {

// Source tags for the removal, finish and apply log entries.
constexpr std::string_view kRemoveSource = "removeSelectedFiles(confirmedURLs:)";
constexpr std::string_view kFinishSource =
    "finishRemoval(removedAny:needsFullDiskAccess:attemptedAdmin:failed:adminError:)";
constexpr std::string_view kApplySource = "applyRemovedAppFiles(_:)";

// The home folder's credential and shell configuration paths, each as written and with its links
// resolved: a home folder reached through a link must not open a way past the test.
std::vector<std::string> sensitivePathForms(std::string_view home) {
    // Each path is followed by its resolved form when that differs, so the list can hold up to
    // twice as many entries.
    std::vector<std::string> forms;
    for (const std::string& path : makeSensitiveHomePaths(home)) {
        forms.push_back(path);
        std::string resolved = resolveSymlinks(path, home);
        if (resolved != path) forms.push_back(std::move(resolved));
    }
    return forms;
}

}  // namespace

// The previous files and selection are cleared. The location count is recorded for display during
// the scan, and a new token makes a result from an earlier application's search stale.
void AppState::scanAppFiles(const InstalledApp& app) {
    UpdateBatch batch(*this);
    assign(discoveredFiles_, std::vector<std::string>{}, Field::discoveredFiles);
    assign(selectedFiles_, std::set<std::string>{}, Field::selectedFiles);
    assign(isScanningAppFiles_, true, Field::isScanningAppFiles);
    // Read once and passed to the search, so the shown count matches the locations actually
    // searched.
    const Locations locations = services_.locations();
    assign(appFileScanLocationCount_, static_cast<int>(locations.appSearch.paths.size()),
           Field::appFileScanLocationCount);
    appFileScanGeneration_ = newToken();
    services_.relatedFiles.findRelatedFiles(
        app, locations,
        [self = weakSelf(), generation = appFileScanGeneration_](std::set<std::string> found) {
            if (self) self->appFileScanDidFinish(std::move(found), generation);
        });
}

// A stale search's result is dropped. Every found file starts out selected.
void AppState::appFileScanDidFinish(std::set<std::string> found, uint64_t generation) {
    if (generation != appFileScanGeneration_) return;
    UpdateBatch batch(*this);
    // A std::set is already in ascending byte order.
    assign(discoveredFiles_, std::vector<std::string>(found.begin(), found.end()),
           Field::discoveredFiles);
    assign(selectedFiles_, std::move(found), Field::selectedFiles);
    assign(isScanningAppFiles_, false, Field::isScanningAppFiles);
    assign(appFileScanLocationCount_, 0, Field::appFileScanLocationCount);
}

// During a scan this shows the location count when it is positive, for example 12 while nothing
// has been found yet. Otherwise it shows the number of discovered files.
int AppState::appFileScanDisplayCount() const {
    if (isScanningAppFiles_ && appFileScanLocationCount_ > 0) return appFileScanLocationCount_;
    return static_cast<int>(discoveredFiles_.size());
}

// Refused while a removal is running, while a Full Disk Access failure is outstanding, or while
// access is being requested. The confirmed set is used when given; otherwise the current selection
// is used.
void AppState::removeSelectedFiles(std::optional<std::set<std::string>> confirmedURLs) {
    LogSink& log = services_.system.log();
    if (isRemovingAppFiles_ || removalNeedsFullDiskAccess_ ||
        (permissionCoordinator_ && permissionCoordinator_->isRequesting())) {
        log.log("Refused duplicate removeSelectedFiles while FDA flow is active", LogLevel::info,
                kRemoveSource);
        return;
    }
    const std::set<std::string>& chosen = confirmedURLs ? *confirmedURLs : selectedFiles_;
    const std::string& home = services_.system.home();
    const std::vector<std::string> sensitive = sensitivePathForms(home);
    std::vector<std::string> blocked;
    std::vector<std::string> allowed;
    for (const std::string& path : chosen) {
        // Judged by where the path really leads: a link to a credential file is that file.
        if (isPathEqualOrBelowAny(resolveSymlinks(path, home), sensitive)) {
            blocked.push_back(path);
        } else {
            allowed.push_back(path);
        }
    }

    // The previous error state is cleared before this removal's outcome is known.
    UpdateBatch batch(*this);
    assign(removalError_, std::nullopt, Field::removalError);
    assign(removalNeedsFullDiskAccess_, false, Field::removalNeedsFullDiskAccess);
    // Blocked paths are logged and dropped from the selection. When nothing else is left, only the
    // refusal error remains and the removal flag is never set.
    if (!blocked.empty()) {
        const std::string count = std::to_string(blocked.size());
        log.log("Refused to delete " + count +
                    " high-risk home dotpath(s): " + joinedText(blocked, ", "),
                LogLevel::warning, kRemoveSource);
        std::set<std::string> selected = selectedFiles_;
        for (const std::string& path : blocked) selected.erase(path);
        assign(selectedFiles_, std::move(selected), Field::selectedFiles);
        if (allowed.empty()) {
            assign(removalError_,
                   tr("Refused to delete %1 protected item(s) (home credential directory or "
                      "similar).")
                       .arg(QString::fromStdString(count))
                       .toStdString(),
                   Field::removalError);
            return;
        }
    }
    // Nothing chosen at all: returns quietly, with the error state already cleared.
    if (allowed.empty()) return;
    assign(isRemovingAppFiles_, true, Field::isRemovingAppFiles);
    // The trasher's callback posts the result to the main queue before the container touches it.
    services_.trasher.trash(std::move(allowed), [&mainQueue = services_.mainQueue,
                                                 self = weakSelf()](AppFileTrashResult result) {
        mainQueue.post([self, result = std::move(result)]() mutable {
            if (self) self->trashStepFinished(std::move(result));
        });
    });
}

// Trashed paths leave the lists at once, before any administrator pass. With no administrator
// candidates, the removal finishes with no administrator attempt and no administrator error.
void AppState::trashStepFinished(AppFileTrashResult result) {
    applyRemovedAppFiles(result.removed);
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
        candidates,
        [self = weakSelf(), result = std::move(result), candidates](CleanupOutcome outcome) {
            if (self) self->adminPassFinished(result, candidates, outcome);
        });
}

// A candidate counts as removed only when its path is in the outcome's removed set; otherwise it
// joins the trash failures. Administrator messages are joined with "; ", and an empty list gives
// an empty text, which removalErrorMessage ignores.
void AppState::adminPassFinished(const AppFileTrashResult& trashed,
                                 const std::vector<CleanableItem>& candidates,
                                 const CleanupOutcome& outcome) {
    std::vector<std::string> removed;
    std::vector<std::string> failed = trashed.failed;
    for (const CleanableItem& item : candidates) {
        if (outcome.removedPaths.contains(item.path)) {
            removed.push_back(item.path);
        } else {
            failed.push_back(item.path);
        }
    }
    UpdateBatch batch(*this);
    applyRemovedAppFiles(removed);
    for (const std::string& path : removed) {
        services_.system.log().log("Removed " + path + " with administrator privileges",
                                   LogLevel::info, kRemoveSource);
    }
    finishRemoval(!trashed.removed.empty() || !removed.empty(), trashed.needsFullDiskAccess, true,
                  failed, joinedText(outcome.messages, "; "));
}

// Failed paths are kept only when Full Disk Access is needed. An error is assigned only when a
// message results; otherwise the error stays cleared from the start of the removal. Applications
// are pruned only after something was removed.
void AppState::finishRemoval(bool removedAny, bool needsFullDiskAccess, bool attemptedAdmin,
                             const std::vector<std::string>& failed,
                             const std::optional<std::string>& adminError) {
    UpdateBatch batch(*this);
    assign(isRemovingAppFiles_, false, Field::isRemovingAppFiles);
    assign(lastFailedRemovalURLs_, needsFullDiskAccess ? failed : std::vector<std::string>{},
           Field::lastFailedRemovalURLs);
    assign(removalNeedsFullDiskAccess_, needsFullDiskAccess, Field::removalNeedsFullDiskAccess);
    if (std::optional<std::string> message =
            removalErrorMessage(needsFullDiskAccess, attemptedAdmin, failed, adminError)) {
        services_.system.log().log(*message, LogLevel::error, kFinishSource);
        assign(removalError_, std::move(message), Field::removalError);
    }
    if (removedAny) pruneRemovedApps();
}

// The first case that applies wins: missing access, then administrator failure, then plain
// failure, then the administrator's error text, and otherwise no message. For example, three
// failures after an administrator attempt produce "3 files could not be removed with administrator
// privileges…".
std::optional<std::string> AppState::removalErrorMessage(
    bool needsFullDiskAccess, bool attemptedAdmin, const std::vector<std::string>& failed,
    const std::optional<std::string>& adminError) {
    const size_t n = failed.size();
    const QString subject = n == 1 ? tr("%1 file").arg(n) : tr("%1 files").arg(n);
    if (needsFullDiskAccess) {
        // With no failed paths listed, the access message names "Some selected files" instead of a
        // count.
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

// An empty list returns before the batch starts, with no log entry. Discovered files keep their
// order.
void AppState::applyRemovedAppFiles(const std::vector<std::string>& removed) {
    if (removed.empty()) return;
    const std::unordered_set<std::string> gone(removed.begin(), removed.end());
    UpdateBatch batch(*this);
    std::vector<std::string> discovered;
    for (const std::string& path : discoveredFiles_) {
        if (!gone.contains(path)) discovered.push_back(path);
    }
    assign(discoveredFiles_, std::move(discovered), Field::discoveredFiles);
    std::set<std::string> selected = selectedFiles_;
    for (const std::string& path : removed) selected.erase(path);
    assign(selectedFiles_, std::move(selected), Field::selectedFiles);
    const size_t n = removed.size();
    services_.system.log().log("Removed " + std::to_string(n) + " file" + (n == 1 ? "" : "s"),
                               LogLevel::info, kApplySource);
}

// An application counts as gone when its path no longer resolves. The check follows links, so a
// dangling link is gone too. A vanished selected application is cleared together with its files.
void AppState::pruneRemovedApps() {
    const FileSystem& files = services_.system.files();
    auto exists = [&files](const std::string& path) {
        FileStatus status;
        return files.status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0;
    };
    UpdateBatch batch(*this);
    std::vector<InstalledApp> kept;
    for (const InstalledApp& app : installedApps_) {
        if (exists(app.path)) kept.push_back(app);
    }
    assign(installedApps_, std::move(kept), Field::installedApps);
    if (selectedApp_ && !exists(selectedApp_->path)) {
        assign(selectedApp_, std::nullopt, Field::selectedApp);
        assign(discoveredFiles_, std::vector<std::string>{}, Field::discoveredFiles);
        assign(selectedFiles_, std::set<std::string>{}, Field::selectedFiles);
    }
}

// The status call does not follow links, so a link describes itself. If the call fails, the size
// is 0 and there is no date.
CleanableItem AppState::makeCleanableItem(const std::string& path) const {
    int64_t size = 0;
    std::optional<Date> modified;
    FileStatus status;
    if (services_.system.files().status(AT_FDCWD, path.c_str(), Follow::no, status) == 0) {
        // A folder has no allocated size of its own to report.
        if (!status.isDirectory()) size = status.allocatedBytes;
        modified = dateFromFileTime(status.modified);
    }
    return CleanableItem::make(lastPathComponent(path), path, size, CleaningCategory::systemJunk,
                               true, modified);
}

}  // namespace sorvane
