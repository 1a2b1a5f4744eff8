#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/AppStateStore.h"
#include "state/PermissionRequest.h"
#include "state/StateServices.h"

namespace sorvane {

// Related-file searches and their removal: a search per selected application, superseded by the
// next; a removal that refuses the home folder's credential and shell configuration paths, moves
// the rest to the Trash off the main thread, hands what needs administrator rights to the cleanup
// engine's administrator pass and ends with one text for the user.
// Thread affinity: the main thread. Everything handed in must outlive it.
class RelatedFileRuns {
    // The container's texts keep the container's translation context.
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    RelatedFileRuns(AppStateStore& store, StateServices& services, PermissionRequest& permission)
        : store_(store), services_(services), permission_(permission) {}

    // Empties the related-file lists and starts a search for the application; a newer search
    // supersedes it.
    void scanAppFiles(const InstalledApp& app);
    // The search folders while a search runs, else the number of related files found.
    int appFileScanDisplayCount() const;
    // Removes `confirmedURLs`, or the current selection when none is given. Refused while a
    // removal or an access request is under way.
    void removeSelectedFiles(std::optional<std::set<std::string>> confirmedURLs);
    // An administrator-pass item for a file: fresh id, its name, allocated size (0 when unknown or
    // a folder), systemJunk, selected, its modification date.
    CleanableItem makeCleanableItem(const std::string& path) const;
    // The user-facing text of a removal's outcome, or none when nothing went wrong.
    static std::optional<std::string> removalErrorMessage(
        bool needsFullDiskAccess, bool attemptedAdmin, const std::vector<std::string>& failed,
        const std::optional<std::string>& adminError);

private:
    void searchFinished(std::set<std::string> found, uint64_t generation);
    // The removal after its Trash step, on the main thread.
    void trashStepFinished(AppFileTrashResult result);
    void adminPassFinished(const AppFileTrashResult& trashed,
                           const std::vector<CleanableItem>& candidates,
                           const CleanupOutcome& outcome);
    void finishRemoval(bool removedAny, bool needsFullDiskAccess, bool attemptedAdmin,
                       const std::vector<std::string>& failed,
                       const std::optional<std::string>& adminError);
    void applyRemovedAppFiles(const std::vector<std::string>& removed);
    void pruneRemovedApps();

    AppStateStore& store_;
    StateServices& services_;
    PermissionRequest& permission_;
    // The latest search's token; tokens are never reused during the container's life.
    uint64_t appFileScanGeneration_ = 1;
};

}  // namespace sorvane
