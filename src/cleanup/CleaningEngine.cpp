#include "cleanup/CleaningEngine.h"

#include <sys/stat.h>

#include <cerrno>

#include "cleanup/ExclusionList.h"
#include "core/FileSizes.h"
#include "core/Logger.h"
#include "platform/Paths.h"
#include "platform/SafeRemove.h"

namespace sorvane {
namespace {

constexpr std::string_view kSource = "cleanItems(_:progressHandler:)";

bool isPermissionErrno(int err) { return err == EACCES || err == EPERM; }

void skip(const std::string& text, CleanupOutcome& outcome) {
    Logger::shared().log(text, LogLevel::warning, kSource);
    outcome.messages.push_back(text);
}

void appendMessage(const ActionOutcome& action, CleanupOutcome& outcome) {
    if (action.message) outcome.messages.push_back(*action.message);
}

// Purge and prune report a gain; their item counts as treated whenever the action ran.
void foldGainAction(const ActionOutcome& action, const CleanableItem& item, bool passMessage,
                    CleanupOutcome& outcome) {
    if (!action.ran) {
        appendMessage(action, outcome);
        return;
    }
    addFreedBytes(outcome, action.bytesFreed);
    if (action.bytesFreed > 0) ++outcome.cleanedCount;
    outcome.removedPaths.insert(item.path);
    if (passMessage) appendMessage(action, outcome);
}

// Runtime deletion and the bundle-changing actions say themselves whether they handled the item.
void foldHandledAction(const ActionOutcome& action, const CleanableItem& item,
                       CleanupOutcome& outcome) {
    addFreedBytes(outcome, action.bytesFreed);
    if (action.handled && action.ran) {
        ++outcome.cleanedCount;
        outcome.removedPaths.insert(item.path);
    }
    appendMessage(action, outcome);
}

}  // namespace

CleaningEngine::CleaningEngine(CleaningEngineOptions options) : options_(std::move(options)) {}

CleaningEngine::~CleaningEngine() = default;

std::string CleaningEngine::homeFolder() const {
    return options_.home.empty() ? currentHomeDirectory() : options_.home;
}

UserDefaults& CleaningEngine::defaults() const {
    return options_.defaults ? *options_.defaults : standardUserDefaults();
}

Status CleaningEngine::removeItem(const std::string& path) const {
    return options_.removeItem ? options_.removeItem(path) : removeItemNoFollow(path);
}

bool CleaningEngine::isProtected(const std::string& path) const {
    return options_.isProtected ? options_.isProtected(path) : isSystemProtectedPath(path);
}

bool CleaningEngine::isSafeToDelete(const std::string& resolvedPath) const {
    return sorvane::isSafeToDelete(resolvedPath, homeFolder(), options_.roots);
}

bool CleaningEngine::isAllowedAdminTarget(const std::string& resolvedPath) const {
    return sorvane::isAllowedAdminTarget(resolvedPath, homeFolder(), options_.roots);
}

bool CleaningEngine::pathContainsSymlink(const std::string& path) const {
    return sorvane::pathContainsSymlink(path, homeFolder());
}

bool CleaningEngine::isSafeLargeFilePath(const std::string& resolvedPath) const {
    return sorvane::isSafeLargeFilePath(resolvedPath, homeFolder());
}

int64_t CleaningEngine::getCurrentFreeSpace() const {
    return currentFreeSpace(options_.freeSpaceVolume);
}

CleanupOutcome CleaningEngine::cleanItems(const std::vector<CleanableItem>& items,
                                          const std::function<void(double)>& progressHandler) {
    std::lock_guard lock(mutex_);
    CleanupOutcome outcome;
    if (items.empty()) return outcome;
    // Read once: changes made while the pass runs take effect with the next pass.
    const ExclusionMatcher exclusions(readExcludedPaths(defaults()));
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        cleanOneItem(items[i], exclusions, outcome);
        if (progressHandler) {
            progressHandler(static_cast<double>(i + 1) / static_cast<double>(count));
        }
    }
    return outcome;
}

void CleaningEngine::cleanOneItem(const CleanableItem& item, const ExclusionMatcher& exclusions,
                                  CleanupOutcome& outcome) {
    const std::string& path = item.path;
    if (exclusions.covers(path)) {
        outcome.messages.push_back("Excluded from cleanup: " + item.name);
        return;
    }

    switch (item.category) {
        case CleaningCategory::purgeableSpace:
            foldGainAction(purgePurgeableSpace(), item, false, outcome);
            return;
        case CleaningCategory::dockerCache:
            if (path.empty()) {
                foldGainAction(pruneDockerSystem(), item, true, outcome);
                return;
            }
            break;
        case CleaningCategory::universalBinaries:
            foldHandledAction(thinUniversalBinaryItem(item), item, outcome);
            return;
        case CleaningCategory::languageFiles:
            foldHandledAction(removeLanguageFileItem(item), item, outcome);
            return;
        default:
            break;
    }

    if (path.starts_with(kSimulatorRuntimePathPrefix) &&
        path.size() > kSimulatorRuntimePathPrefix.size()) {
        std::string identifier = path.substr(kSimulatorRuntimePathPrefix.size());
        foldHandledAction(deleteSimulatorRuntime(identifier, item.size), item, outcome);
        return;
    }

    // A relative path would be judged against whatever the working folder is, and a NUL byte
    // would cut the path short at the system call: neither names a file we may delete.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos ||
        pathContainsSymlink(path)) {
        skip("Skipped symlink or unsafe path: " + path, outcome);
        return;
    }

    struct stat st;
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        outcome.removedPaths.insert(path);
        return;
    }

    const std::string home = homeFolder();
    const std::string resolved = resolveSymlinks(path, home);
    const bool safe = item.category == CleaningCategory::largeFiles
                          ? sorvane::isSafeLargeFilePath(resolved, home)
                          : sorvane::isSafeToDelete(resolved, home, options_.roots);
    if (!safe) {
        skip("Skipped symlink or unsafe path: " + path + " -> " + resolved, outcome);
        return;
    }

    if (resolveSymlinks(path, home) != resolved || pathContainsSymlink(path)) {
        skip("Aborting delete: path resolution changed between check and unlink for " + path,
             outcome);
        return;
    }

    Status status = removeItem(path);
    if (status.ok()) {
        addFreedBytes(outcome, item.size);
        ++outcome.cleanedCount;
        outcome.removedPaths.insert(path);
        return;
    }
    if (status.sysErrno() == ENOENT) {
        // Gone between the check and the removal: nothing was freed by us.
        outcome.removedPaths.insert(path);
        return;
    }
    if (isPermissionErrno(status.sysErrno())) {
        if (isProtected(path)) {
            outcome.protectedPaths.insert(path);
            Logger::shared().log("Skipping SIP-protected path: " + path, LogLevel::info, kSource);
        } else {
            outcome.adminCandidates.push_back(item);
            Logger::shared().log("Deferring to admin pass: " + path, LogLevel::info, kSource);
        }
        return;
    }
    std::string text = item.name + " at " + path + ": " + status.message();
    outcome.messages.push_back(text);
    Logger::shared().log("Clean failed: " + text, LogLevel::error, kSource);
}

}  // namespace sorvane
