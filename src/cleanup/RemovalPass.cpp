/*
 * Removes reviewed cleanup items one at a time and folds every result into one CleanupOutcome. run
 * reads the exclusion list once and hands each item to treat. treat checks exclusions first, then
 * sends category actions and simulator runtimes to the engine. Any other item gets a checked
 * removal target, a path-safety check, a second link resolution to catch a change, and an in-use
 * check for temporary-folder entries before the remover runs. Permission failures are split
 * between system-protected paths and administrator candidates. The set of files in use is cached
 * on the object across items.
 */
#include "cleanup/RemovalPass.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cleanup/CleaningEngine.h"
#include "cleanup/HomeTrashRecords.h"
#include "cleanup/PathSafety.h"
#include "core/TemporaryEntries.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/ProtectionFlags.h"

namespace sorvane {
namespace {

// Both codes send a failed removal to the split between system-protected paths and the
// administrator pass.
bool isPermissionErrno(int err) { return err == EACCES || err == EPERM; }

// An action without a message leaves the message list unchanged.
void appendMessage(const ActionOutcome& action, CleanupOutcome& outcome) {
    if (action.message) outcome.messages.push_back(*action.message);
}

// Purge and prune report a gain; their item counts as treated whenever the action ran.
void foldGainAction(const ActionOutcome& action, const CleanableItem& item, bool passMessage,
                    CleanupOutcome& outcome) {
    // An action that did not run frees nothing and marks nothing removed, but its message is
    // always passed on, whatever passMessage says.
    if (!action.ran) {
        appendMessage(action, outcome);
        return;
    }
    addFreedBytes(outcome, action.bytesFreed);
    // A run that freed zero bytes still puts the path in removedPaths without counting it as
    // cleaned.
    if (action.bytesFreed > 0) ++outcome.cleanedCount;
    outcome.removedPaths.insert(item.path);
    // With passMessage false, as for purgeable space, the message of an action that ran is
    // dropped.
    if (passMessage) appendMessage(action, outcome);
}

// Runtime deletion and the bundle-changing actions say themselves whether they handled the item.
void foldHandledAction(const ActionOutcome& action, const CleanableItem& item,
                       CleanupOutcome& outcome) {
    // Freed bytes are added even when the action did not run or did not handle the item. Only a
    // handled run counts the item and marks its path removed, and any message is appended either
    // way.
    addFreedBytes(outcome, action.bytesFreed);
    if (action.handled && action.ran) {
        ++outcome.cleanedCount;
        outcome.removedPaths.insert(item.path);
    }
    appendMessage(action, outcome);
}

}  // namespace

RemovalPass::RemovalPass(CleaningEngine& engine, const ItemRemover& removeItem)
    : engine_(engine), context_(engine.context()), removeItem_(removeItem) {}

CleanupOutcome RemovalPass::run(const std::vector<CleanableItem>& items,
                                const std::function<void(double)>& progressHandler) {
    CleanupOutcome outcome;
    // An empty list returns a default outcome without reading the settings, and the progress
    // handler is never called.
    if (items.empty()) return outcome;
    // Read once: changes made while the pass runs take effect with the next pass.
    const ExclusionMatcher exclusions(settings::excludedPaths.read(context_.defaults()),
                                      context_.home());
    const size_t count = items.size();
    // With 4 items the handler gets 0.25, 0.5, 0.75 and 1.0, each after its item is treated.
    for (size_t i = 0; i < count; ++i) {
        treat(items[i], exclusions, outcome);
        if (progressHandler) {
            progressHandler(static_cast<double>(i + 1) / static_cast<double>(count));
        }
    }
    return outcome;
}

void RemovalPass::log(const std::string& text, LogLevel level) {
    context_.log().log(text, level, LogSource::cleanItems);
}

void RemovalPass::skip(const std::string& text, CleanupOutcome& outcome) {
    log(text, LogLevel::warning);
    outcome.messages.push_back(text);
}

std::optional<std::string> RemovalPass::temporaryEntryHeld(const std::string& target,
                                                           std::chrono::seconds idleAge) {
    const auto now = context_.clock().monotonicNow();
    // The set is read on the first call and again once the last reading is more than a second old
    // on the monotonic clock. With a reading at 0 s, an entry at 0.8 s reuses it and one at 1.2 s
    // reads again.
    if (!inUseReadAt_ || now - *inUseReadAt_ > std::chrono::seconds(1)) {
        inUse_ = readFilesInUse(context_, LogSource::cleanItems);
        inUseReadAt_ = now;
    }
    // When the files in use cannot be read, every temporary entry is held back rather than
    // removed.
    if (!inUse_) return "cannot tell whether it is in use";
    // Age is judged on the wall clock, and the rule points into inUse_, which stays unchanged for
    // the rest of this call.
    const TemporaryEntryRule rule{idleAge, context_.clock().now(), ::geteuid(), &*inUse_};
    if (!temporaryEntryIsIdleNow(context_.files(), target, rule)) return "in use since the scan";
    return std::nullopt;
}

void RemovalPass::treat(const CleanableItem& item, const ExclusionMatcher& exclusions,
                        CleanupOutcome& outcome) {
    const std::string& path = item.path;
    // Exclusion comes before any category action, so an excluded purge or prune never runs; unlike
    // skip, nothing is logged.
    if (exclusions.covers(path)) {
        outcome.messages.push_back("Excluded from cleanup: " + item.name);
        return;
    }

    switch (item.category) {
        case CleaningCategory::purgeableSpace:
            foldGainAction(engine_.purgePurgeableSpace(), item, false, outcome);
            return;
        case CleaningCategory::dockerCache:
            // An empty path stands for the whole-system prune; a Docker item with a path falls
            // through to ordinary file removal.
            if (path.empty()) {
                foldGainAction(engine_.pruneDockerSystem(), item, true, outcome);
                return;
            }
            break;
        case CleaningCategory::universalBinaries:
            foldHandledAction(engine_.thinUniversalBinaryItem(item), item, outcome);
            return;
        case CleaningCategory::languageFiles:
            foldHandledAction(engine_.removeLanguageFileItem(item), item, outcome);
            return;
        default:
            break;
    }

    // At least one character must follow the prefix, so the identifier is never empty; a path
    // equal to the prefix falls through to the file removal below.
    if (path.starts_with(kSimulatorRuntimePathPrefix) &&
        path.size() > kSimulatorRuntimePathPrefix.size()) {
        std::string identifier = path.substr(kSimulatorRuntimePathPrefix.size());
        foldHandledAction(engine_.deleteSimulatorRuntime(identifier, item.size), item, outcome);
        return;
    }

    // Everything below checks and removes one spelling of the path, so the item judged is the
    // item removed. A relative path would be judged against whatever the working folder is, a
    // NUL byte would cut the path short at the system call, a ".." behind a link leads out of
    // the link's target, and a "/private" path whose shorter twin exists would be judged as the
    // twin: none names a file we may delete.
    const std::optional<std::string> target = removalTarget(path, context_.home());
    if (!target || engine_.pathContainsSymlink(*target) ||
        engine_.liesInLinkedTrashFolder(*target)) {
        skip("Skipped symlink or unsafe path: " + path, outcome);
        return;
    }

    FileStatus status;
    const int statusError = context_.files().status(AT_FDCWD, target->c_str(), Follow::yes, status);
    // Already gone: the path counts as removed, with no bytes and no cleaned count, and its
    // home-trash record is forgotten.
    if (statusError == ENOENT || statusError == ENOTDIR) {
        outcome.removedPaths.insert(path);
        forgetHomeTrashRecord(context_, *target, LogSource::cleanItems);
        return;
    }

    const std::string& home = context_.home();
    const std::string resolved = resolveSymlinks(*target, home);
    // Large files are judged by their own predicate; every other category uses the general
    // deletion check.
    const bool safe = item.category == CleaningCategory::largeFiles
                          ? engine_.isSafeLargeFilePath(resolved)
                          : engine_.isSafeToDelete(resolved);
    if (!safe) {
        skip("Skipped symlink or unsafe path: " + path + " -> " + resolved, outcome);
        return;
    }

    // Resolving again just before removal catches a link that appeared or moved after the safety
    // check, so the path that was judged is the one removed.
    if (resolveSymlinks(*target, home) != resolved || engine_.pathContainsSymlink(*target)) {
        skip("Aborting delete: path resolution changed between check and unlink for " + path,
             outcome);
        return;
    }

    // Only targets that resolve into a temporary-folder listing get the in-use check, with that
    // folder's idle age.
    if (const auto temporary = temporaryFolderListing(resolved, context_.paths(), home)) {
        if (auto reason = temporaryEntryHeld(*target, temporary->idleAge)) {
            skip(item.name + " at " + path + ": " + *reason, outcome);
            return;
        }
    }

    // The unresolved target is removed, the same spelling that was checked for links.
    Status removal = removeItem_(*target);
    if (removal.ok()) {
        // The freed amount is the size recorded at scan time, not a fresh measurement.
        addFreedBytes(outcome, item.size);
        ++outcome.cleanedCount;
        outcome.removedPaths.insert(path);
        forgetHomeTrashRecord(context_, *target, LogSource::cleanItems);
        return;
    }
    if (removal.sysErrno() == ENOENT) {
        // Gone between the check and the removal: nothing was freed by us.
        outcome.removedPaths.insert(path);
        forgetHomeTrashRecord(context_, *target, LogSource::cleanItems);
        return;
    }
    if (isPermissionErrno(removal.sysErrno())) {
        // A protected path is only recorded and logged; other permission failures carry the whole
        // item to the administrator pass.
        if (isSystemProtectedPath(context_.files(), *target)) {
            outcome.protectedPaths.insert(path);
            log("Skipping SIP-protected path: " + path, LogLevel::info);
        } else {
            outcome.adminCandidates.push_back(item);
            log("Deferring to admin pass: " + path, LogLevel::info);
        }
        return;
    }
    // Any other error leaves the item neither removed nor deferred, only reported and logged.
    std::string text = item.name + " at " + path + ": " + removal.message();
    outcome.messages.push_back(text);
    log("Clean failed: " + text, LogLevel::error);
}

}  // namespace sorvane
