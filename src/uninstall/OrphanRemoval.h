#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/SystemContext.h"
#include "uninstall/OrphanRemovalPolicy.h"

namespace sorvane {

// How one leftover's move to the Trash ended.
enum class OrphanRemoveOutcome {
    // The entry is in the Trash.
    removed,
    // The move was refused for lack of permission: the administrator pass is to remove it.
    needsAdmin,
    // The entry was not removed.
    failed,
};

// One leftover that a removal left in place.
struct OrphanRemovalFailure {
    std::string path;
    // Refused by the leftover rule before anything was tried.
    bool blockedBySafetyPolicy = false;

    friend bool operator==(const OrphanRemovalFailure&, const OrphanRemovalFailure&) = default;
};

// What one removal did: the entries that are gone, and the others, each in the order handed in
// (the administrator pass's failures after those of the Trash).
struct OrphanRemovalResult {
    std::vector<std::string> removed;
    std::vector<OrphanRemovalFailure> failures;
};

// Removes leftovers of applications that are no longer installed: every entry passes the leftover
// rule (OrphanRemovalPolicy) and is moved to the Trash; the entries the user may not move are
// handed together to one administrator pass, which never runs a shell and deletes them for good.
// The rule is asked again right before each step that changes anything, on exactly the path that
// step acts on, and nothing it refuses is touched.
//
// Blocking; one entry at a time. Any thread; the context's services must outlive the object.
class OrphanRemoval {
public:
    // Moves the item at a path to the Trash (the item itself: a link is moved, not its target).
    using MoveToTrash = std::function<Status(const std::string& path)>;
    // Deletes the paths with one request for administrator rights and returns those it removed
    // (none when the user cancelled or the pass could not run).
    using PrivilegedRemoval =
        std::function<std::set<std::string>(const std::vector<std::string>& paths)>;

    // `moveToTrash` empty: the freedesktop.org Trash of the context's data folder.
    OrphanRemoval(const SystemContext& context, PrivilegedRemoval privilegedRemoval,
                  MoveToTrash moveToTrash = {});

    // Removes the entries in order; a run is never cancelled.
    OrphanRemovalResult removeOrphans(const std::vector<std::string>& paths) const;

    // One entry to the Trash: failed when the rule refuses it; needsAdmin when the move was
    // refused for lack of permission; failed for any other error.
    OrphanRemoveOutcome trashOrphan(const std::string& path) const;

    // The administrator pass over `paths`, which runs only when the rule allows every one of them
    // (nothing runs otherwise); an empty list does nothing. Returns the paths that are gone
    // afterwards: reported removed by the pass and no longer there.
    std::set<std::string> removeOrphansWithAdministratorPrivileges(
        const std::vector<std::string>& paths) const;

    const OrphanRemovalPolicy& policy() const { return policy_; }

private:
    bool exists(const std::string& path) const;

    SystemContext context_;
    OrphanRemovalPolicy policy_;
    PrivilegedRemoval privilegedRemoval_;
    MoveToTrash moveToTrash_;
};

}  // namespace sorvane
