/*
 * Holds the rules for entries directly inside the system temporary folders: which folders count
 * and how long their entries must lie idle, which folder a path is a direct entry of, the set of
 * files running processes hold, and the idleness test itself. The set from readFilesInUse is what
 * a TemporaryEntryRule points at through inUse. temporaryEntryIsIdleNow reads the entry and, for a
 * folder, walks everything below it. It then hands both results to isIdleTemporaryEntry, so the
 * scan and the cleanup pass judge an entry the same way.
 */
#include "core/TemporaryEntries.h"

#include "core/FileSizes.h"
#include "platform/FilesInUse.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "platform/Status.h"

namespace sorvane {
namespace {

using Days = std::chrono::duration<int64_t, std::ratio<86400>>;

// systemd-tmpfiles' defaults for /tmp and /var/tmp.
constexpr Days kTmpIdleAge{10};
constexpr Days kVarTmpIdleAge{30};

}  // namespace

std::vector<TemporaryFolder> temporaryFolders(const DirectoryScanRoots& roots) {
    // The tmp folder comes first, so a path that somehow matches both roots gets the 10-day age.
    return {{roots.tmp, kTmpIdleAge}, {roots.privateVarTmp, kVarTmpIdleAge}};
}

std::optional<TemporaryFolder> temporaryFolderListing(const std::string& path,
                                                      const SystemPaths& paths,
                                                      std::string_view home) {
    // Both the path and each root are resolved with every link followed, so a link in either path
    // still compares equal to the resolved form of the other.
    const std::string resolved = canonicalPath(path, home);
    const std::string parent = deletingLastPathComponent(resolved);
    for (TemporaryFolder& folder : temporaryFolders(paths.directoryRoots)) {
        const std::string root = canonicalPath(folder.path, home);
        // The first test rejects the folder itself; the second rejects anything deeper, e.g.
        // /tmp/a/b has parent /tmp/a, which is no root.
        if (resolved != root && parent == root) return std::move(folder);
    }
    return std::nullopt;
}

std::optional<DeviceInodeSet> readFilesInUse(const SystemContext& system, std::string_view source) {
    const std::string& procRoot = system.paths().resources.procRoot;
    int error = 0;
    // On failure the error number is filled in for the warning and none is returned; a rule built
    // from that has a null inUse, and isIdleTemporaryEntry then skips the in-use test.
    std::optional<DeviceInodeSet> inUse = gatherFilesInUse(system.files(), procRoot, &error);
    if (!inUse) {
        system.log().log(
            "Cannot read the running processes at " + procRoot + ": " + errnoDescription(error),
            LogLevel::warning, source);
    }
    return inUse;
}

bool isIdleTemporaryEntry(const FileStatus& own, const TreeActivity& below,
                          const TemporaryEntryRule& rule) {
    if (own.owner != rule.user) return false;
    if (!own.isRegular() && !own.isDirectory()) return false;
    if (own.mountRoot) return false;
    if (below.holdsMarked || below.holdsSpecial || below.incomplete) return false;
    if (rule.inUse && rule.inUse->contains(own.identity())) return false;
    // The entry is only as idle as its most recently used part, so one fresh file deep below makes
    // the whole folder recent.
    const int64_t newest = std::max(lastUseNanos(own), below.newestUseNanos);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(rule.now.time_since_epoch()).count();
    const int64_t idleAge =
        std::chrono::duration_cast<std::chrono::nanoseconds>(rule.idleAge).count();
    // A time ahead of the clock is recent use, never idleness.
    return newest < saturatingAdd(now, -idleAge);
}

bool temporaryEntryIsIdleNow(const FileSystem& files, const std::string& path,
                             const TemporaryEntryRule& rule) {
    FileStatus own;
    // An entry that cannot be read (gone since the scan, or no permission) is never judged idle.
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, own) != 0) return false;
    TreeActivity below;
    // Only folders are walked; a file is judged with a default-constructed TreeActivity.
    if (own.isDirectory()) {
        FolderMeasureOptions options;
        options.gatherActivity = true;
        options.inUse = rule.inUse;
        // The walk gets the same in-use set, so the entries below the folder are checked against
        // it as well.
        below = measureFolder(files, path, options).activity;
    }
    return isIdleTemporaryEntry(own, below, rule);
}

}  // namespace sorvane
