#include "cleanup/AdminPass.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cleanup/CleaningEngine.h"
#include "cleanup/HomeTrashRecords.h"
#include "cleanup/PathSafety.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/ProtectionFlags.h"
#include "platform/UniqueFd.h"
#include "platform/Uuid.h"

namespace sorvane {
namespace {

// The staging file: the NUL-separated path list, in a folder of its own that only this user can
// enter, created new (never through a link, never over an existing file). Removed, with its
// folder, when the object dies, whatever the outcome of the pass.
class StagingFile {
public:
    static std::optional<StagingFile> create(const std::string& parent, std::string_view content,
                                             std::string& error) {
        std::string pattern = appendingPathComponent(parent, "sorvane-admin-XXXXXX");
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) {
            error = statusFromErrno(errno, "Cannot create folder", pattern).message();
            return std::nullopt;
        }
        StagingFile staging;
        staging.folder_ = buffer.data();
        staging.path_ =
            appendingPathComponent(staging.folder_, "sorvane-" + Uuid::generate().toString());
        UniqueFd fd(::open(staging.path_.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd) {
            error = statusFromErrno(errno, "Cannot create file", staging.path_).message();
            return staging.failed();
        }
        size_t written = 0;
        while (written < content.size()) {
            ssize_t n = ::write(fd.get(), content.data() + written, content.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error =
                    statusFromErrno(n < 0 ? errno : EIO, "Cannot write", staging.path_).message();
                return staging.failed();
            }
            written += static_cast<size_t>(n);
        }
        if (::close(fd.release()) != 0) {
            error = statusFromErrno(errno, "Cannot write", staging.path_).message();
            return staging.failed();
        }
        return staging;
    }

    StagingFile(StagingFile&& other) noexcept
        : folder_(std::exchange(other.folder_, {})), path_(std::exchange(other.path_, {})) {}
    StagingFile& operator=(StagingFile&&) = delete;
    ~StagingFile() { remove(); }

    const std::string& path() const { return path_; }

    // Failures are ignored: the folder is private and holds nothing else.
    void remove() {
        if (!path_.empty()) ::unlink(path_.c_str());
        if (!folder_.empty()) ::rmdir(folder_.c_str());
        path_.clear();
        folder_.clear();
    }

private:
    StagingFile() = default;
    std::optional<StagingFile> failed() {
        remove();
        return std::nullopt;
    }

    std::string folder_;
    std::string path_;
};

}  // namespace

AdminPass::AdminPass(const CleaningEngine& engine) : engine_(engine), context_(engine.context()) {}

void AdminPass::log(const std::string& message, LogLevel level) const {
    context_.log().log(message, level, LogSource::cleanWithAdminPrivileges);
}

std::optional<std::string> AdminPass::validateAdminItem(const CleanableItem& item,
                                                        const ExclusionMatcher& exclusions) const {
    const std::string& path = item.path;
    if (exclusions.covers(path)) return std::nullopt;
    // The one spelling that is checked here is the one staged (and checked again by the helper):
    // a relative path, one cut short by a NUL byte, one whose ".." leads out of a link's target,
    // or a "/private" twin of an existing path would be judged as one file and remove another.
    const std::optional<std::string> target = removalTarget(path, context_.home());
    if (!target) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    if (engine_.pathContainsSymlink(*target) || engine_.liesInLinkedTrashFolder(*target)) {
        log("Refusing admin escalation for symlinked path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    std::string resolved = resolveSymlinks(*target, context_.home());
    bool allowed = item.category == CleaningCategory::largeFiles
                       ? engine_.isSafeLargeFilePath(resolved)
                       : engine_.isSafeToDelete(resolved) || engine_.isAllowedAdminTarget(resolved);
    if (!allowed) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    return resolved;
}

bool AdminPass::FileIdentity::differsFrom(const FileIdentity& other) const {
    if (device != other.device || inode != other.inode) return true;
    return birth && other.birth &&
           (birth->tv_sec != other.birth->tv_sec || birth->tv_nsec != other.birth->tv_nsec);
}

std::optional<AdminPass::FileIdentity> AdminPass::identityOf(const std::string& path) const {
    FileStatus status;
    if (context_.files().status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.device, status.inode, status.born};
}

AdminPass::Identities AdminPass::identitiesOf(const std::vector<Entry>& entries) const {
    Identities identities;
    for (const Entry& entry : entries) {
        if (auto identity = identityOf(entry.resolved)) identities[entry.resolved] = *identity;
    }
    return identities;
}

std::vector<AdminPass::Entry> AdminPass::validatedEntries(
    const std::vector<CleanableItem>& items) const {
    const ExclusionMatcher exclusions(settings::excludedPaths.read(context_.defaults()),
                                      context_.home());
    // One entry per file: the same file handed in under several spellings is staged, removed
    // and counted once, and every spelling is reported with it.
    std::vector<Entry> entries;
    for (const CleanableItem& item : items) {
        std::optional<std::string> resolved = validateAdminItem(item, exclusions);
        if (!resolved) continue;
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) { return entry.resolved == *resolved; });
        if (same != entries.end()) {
            same->items.push_back(&item);
        } else {
            entries.push_back({{&item}, std::move(*resolved)});
        }
    }
    return entries;
}

std::string AdminPass::stagedContent(const std::vector<Entry>& entries) {
    // Paths are bytes on this system: they travel unchanged, whatever their encoding.
    std::string content;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) content += '\0';
        content += entries[i].resolved;
    }
    return content;
}

std::optional<PrivilegedRunResult> AdminPass::runHelper(
    const std::string& stagingFile, std::unique_lock<std::recursive_mutex>& lock) const {
    // The engine keeps no state of its own, so other calls may be served while the user
    // authenticates; every accumulator of this pass lives in this call.
    lock.unlock();
    PrivilegedRunResult result = runPrivilegedHelper(context_.processes(), context_.files(),
                                                     context_.paths().administrator, stagingFile);
    lock.lock();

    if (result.kind == PrivilegedRunResult::Kind::cancelled) return std::nullopt;
    if (result.kind == PrivilegedRunResult::Kind::failed) {
        log("Admin clean incomplete: " + result.errorText, LogLevel::error);
    }
    return result;
}

AdminPass::Fate AdminPass::fateOf(const Entry& entry, const Identities& before,
                                  const PrivilegedRunResult& result) const {
    FileStatus status;
    const int statusError =
        context_.files().status(AT_FDCWD, entry.resolved.c_str(), Follow::no, status);
    if (statusError == ENOENT || statusError == ENOTDIR) return Fate::gone;
    if (statusError != 0) {
        // Out of the user's sight (inside a folder only an administrator may enter): what the
        // helper reports it removed is all there is to go by.
        return result.removedEntries.contains(entry.resolved) ? Fate::gone : Fate::survivor;
    }
    if (isSystemProtectedPath(context_.files(), entry.resolved)) return Fate::protectedBySystem;
    auto recorded = before.find(entry.resolved);
    std::optional<FileIdentity> now = identityOf(entry.resolved);
    if (recorded != before.end() && now && recorded->second.differsFrom(*now)) {
        log("Deleted and recreated by its daemon (live log): " + entry.items.front()->path,
            LogLevel::info);
        return Fate::gone;
    }
    return Fate::survivor;
}

CleanupOutcome AdminPass::survivorCheck(const std::vector<Entry>& entries, const Identities& before,
                                        const PrivilegedRunResult& result) const {
    CleanupOutcome outcome;
    for (const Entry& entry : entries) {
        const CleanableItem& item = *entry.items.front();
        switch (fateOf(entry, before, result)) {
            case Fate::gone:
                for (const CleanableItem* spelling : entry.items) {
                    outcome.removedPaths.insert(spelling->path);
                }
                forgetHomeTrashRecord(context_, entry.resolved,
                                      LogSource::cleanWithAdminPrivileges);
                ++outcome.cleanedCount;
                addFreedBytes(outcome, item.size);
                break;
            case Fate::protectedBySystem:
                for (const CleanableItem* spelling : entry.items) {
                    outcome.protectedPaths.insert(spelling->path);
                }
                log("Admin pass skipped SIP-protected path: " + item.path, LogLevel::info);
                break;
            case Fate::survivor: {
                std::string text = item.name + " at " + item.path + " survived admin removal";
                outcome.messages.push_back(text);
                log("Admin pass survivor: " + text, LogLevel::error);
                break;
            }
        }
    }
    return outcome;
}

CleanupOutcome AdminPass::run(const std::vector<CleanableItem>& items,
                              std::unique_lock<std::recursive_mutex>& lock) {
    log("Admin pass starting with " + std::to_string(items.size()) + " item(s)", LogLevel::info);
    const std::vector<Entry> entries = validatedEntries(items);
    if (entries.empty()) {
        log("Admin pass: no items survived validation", LogLevel::warning);
        return {};
    }
    const Identities before = identitiesOf(entries);

    // Removed, with its folder, when the pass returns: after the survivor check, or at once on
    // a cancel.
    std::string stagingError;
    const std::optional<StagingFile> staging =
        StagingFile::create(context_.folders().temporary, stagedContent(entries), stagingError);
    if (!staging) {
        log("Couldn't stage admin path list: " + stagingError, LogLevel::error);
        return {};
    }
    const std::optional<PrivilegedRunResult> result = runHelper(staging->path(), lock);
    if (!result) return {};

    CleanupOutcome outcome = survivorCheck(entries, before, *result);
    log("Admin pass complete: " + std::to_string(outcome.cleanedCount) + " deleted, " +
            std::to_string(outcome.messages.size()) + " survived, " +
            std::to_string(outcome.protectedPaths.size()) + " protected",
        LogLevel::info);
    return outcome;
}

}  // namespace sorvane
