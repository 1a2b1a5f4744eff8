/*
 * Removes leftover paths in two stages. Each path the policy allows is first moved to the Trash
 * through moveToTrash_. Paths refused for lack of permission are collected and sent in one batch
 * to privilegedRemoval_, and the outcome is merged into one result. The policy is asked again
 * right before the Trash move and again before the batch.
 */
#include "uninstall/OrphanRemoval.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/Trash.h"

namespace sorvane {

OrphanRemoval::OrphanRemoval(const SystemContext& context, PrivilegedRemoval privilegedRemoval,
                             MoveToTrash moveToTrash)
    : context_(context),
      policy_(context.home()),
      privilegedRemoval_(std::move(privilegedRemoval)),
      moveToTrash_(std::move(moveToTrash)) {
    if (!moveToTrash_) {
        // With no mover injected, a Trash built from the context is captured by value in the
        // lambda.
        moveToTrash_ = [trash = Trash(context_)](const std::string& path) {
            return trash.moveToTrash(path);
        };
    }
}

OrphanRemovalResult OrphanRemoval::removeOrphans(const std::vector<std::string>& paths) const {
    OrphanRemovalResult result;
    std::vector<std::string> candidates;
    for (const std::string& path : paths) {
        if (!policy_.isOrphanRemovalAllowed(path)) {
            // `true` marks the failure as blocked by the rule, before anything was tried.
            result.failures.push_back({path, true});
            continue;
        }
        switch (trashOrphan(path)) {
            case OrphanRemoveOutcome::removed:
                result.removed.push_back(path);
                break;
            case OrphanRemoveOutcome::needsAdmin:
                candidates.push_back(path);
                break;
            case OrphanRemoveOutcome::failed:
                result.failures.push_back({path, false});
                break;
        }
    }
    // Runs even with no candidates, which then returns an empty set.
    const std::set<std::string> gone = removeOrphansWithAdministratorPrivileges(candidates);
    for (const std::string& path : candidates) {
        if (gone.contains(path)) {
            result.removed.push_back(path);
        } else {
            // A candidate the batch did not remove, or that is still present, ends as an ordinary
            // failure after all Trash failures.
            result.failures.push_back({path, false});
        }
    }
    return result;
}

OrphanRemoveOutcome OrphanRemoval::trashOrphan(const std::string& path) const {
    if (!policy_.isOrphanRemovalAllowed(path)) return OrphanRemoveOutcome::failed;
    const Status moved = moveToTrash_(path);
    if (moved.ok()) return OrphanRemoveOutcome::removed;
    return moved.code() == StatusCode::permission ? OrphanRemoveOutcome::needsAdmin
                                                  : OrphanRemoveOutcome::failed;
}

std::set<std::string> OrphanRemoval::removeOrphansWithAdministratorPrivileges(
    const std::vector<std::string>& paths) const {
    if (paths.empty()) return {};
    for (const std::string& path : paths) {
        // One path refused on this recheck stops the whole batch, so every candidate becomes a
        // failure.
        if (!policy_.isOrphanRemovalAllowed(path)) return {};
    }
    std::set<std::string> gone;
    for (const std::string& path : privilegedRemoval_(paths)) {
        // The pass's word alone is not enough: what is still there was not removed.
        if (!exists(path)) gone.insert(path);
    }
    return gone;
}

bool OrphanRemoval::exists(const std::string& path) const {
    FileStatus status;
    const int error = context_.files().status(AT_FDCWD, path.c_str(), Follow::no, status);
    // Only "no such entry" errors count as gone; any other error, such as EACCES, counts as still
    // present. Follow::no checks a link itself, not its target.
    return error != ENOENT && error != ENOTDIR;
}

}  // namespace sorvane
