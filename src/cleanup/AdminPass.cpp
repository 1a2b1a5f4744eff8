#include "cleanup/AdminPass.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "cleanup/CleaningEngine.h"
#include "cleanup/PrivilegedHelper.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/ProtectionFlags.h"
#include "platform/UniqueFd.h"
#include "platform/Uuid.h"

namespace sorvane {
namespace {

// Identity of a file. Linux hands out a freed inode number again at once, so a file deleted and
// recreated under the same path is told apart by its birth time as well, where the file system
// records one.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    std::optional<timespec> birth;

    bool differsFrom(const FileIdentity& other) const {
        if (device != other.device || inode != other.inode) return true;
        return birth && other.birth &&
               (birth->tv_sec != other.birth->tv_sec || birth->tv_nsec != other.birth->tv_nsec);
    }
};

std::optional<FileIdentity> identityOf(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return FileIdentity{status.device, status.inode, status.born};
}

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
    // Neither a relative path nor one cut short by a NUL byte names a file to delete.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    if (engine_.pathContainsSymlink(path)) {
        log("Refusing admin escalation for symlinked path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    std::string resolved = resolveSymlinks(path, context_.home());
    bool allowed = item.category == CleaningCategory::largeFiles
                       ? engine_.isSafeLargeFilePath(resolved)
                       : engine_.isSafeToDelete(resolved) || engine_.isAllowedAdminTarget(resolved);
    if (!allowed) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    return resolved;
}

CleanupOutcome AdminPass::run(const std::vector<CleanableItem>& items,
                              std::unique_lock<std::recursive_mutex>& lock) {
    log("Admin pass starting with " + std::to_string(items.size()) + " item(s)", LogLevel::info);
    const ExclusionMatcher exclusions(readExcludedPaths(context_.defaults()), context_.home());

    struct Entry {
        const CleanableItem* item;
        std::string resolved;
    };
    std::vector<Entry> entries;
    for (const CleanableItem& item : items) {
        std::optional<std::string> resolved = validateAdminItem(item, exclusions);
        if (!resolved) continue;
        // The same file handed in twice is removed and counted once.
        bool seen = false;
        for (const Entry& entry : entries) seen = seen || entry.resolved == *resolved;
        if (!seen) entries.push_back({&item, std::move(*resolved)});
    }
    if (entries.empty()) {
        log("Admin pass: no items survived validation", LogLevel::warning);
        return {};
    }

    // Paths are bytes on this system: they travel unchanged, whatever their encoding.
    std::string content;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) content += '\0';
        content += entries[i].resolved;
    }

    std::map<std::string, FileIdentity> identities;
    for (const Entry& entry : entries) {
        if (auto identity = identityOf(context_.files(), entry.resolved)) {
            identities[entry.resolved] = *identity;
        }
    }

    std::string stagingError;
    std::optional<StagingFile> staging =
        StagingFile::create(context_.folders().temporary, content, stagingError);
    if (!staging) {
        log("Couldn't stage admin path list: " + stagingError, LogLevel::error);
        return {};
    }

    // The engine keeps no state of its own, so other calls may be served while the user
    // authenticates; every accumulator of this pass lives in this call.
    lock.unlock();
    PrivilegedRunResult result =
        runPrivilegedHelper(context_.processes(), context_.paths().administrator, staging->path());
    lock.lock();

    if (result.kind == PrivilegedRunResult::Kind::cancelled) return {};
    if (result.kind == PrivilegedRunResult::Kind::failed) {
        log("Admin clean incomplete: " + result.errorText, LogLevel::error);
    }

    CleanupOutcome outcome;
    for (const Entry& entry : entries) {
        const CleanableItem& item = *entry.item;
        bool gone = false;
        FileStatus status;
        const int statusError =
            context_.files().status(AT_FDCWD, entry.resolved.c_str(), Follow::no, status);
        if (statusError == ENOENT || statusError == ENOTDIR) {
            gone = true;
        } else if (isSystemProtectedPath(context_.files(), entry.resolved)) {
            outcome.protectedPaths.insert(item.path);
            log("Admin pass skipped SIP-protected path: " + item.path, LogLevel::info);
            continue;
        } else {
            auto before = identities.find(entry.resolved);
            std::optional<FileIdentity> now = identityOf(context_.files(), entry.resolved);
            if (before != identities.end() && now && before->second.differsFrom(*now)) {
                gone = true;
                log("Deleted and recreated by its daemon (live log): " + item.path, LogLevel::info);
            }
        }
        if (gone) {
            outcome.removedPaths.insert(item.path);
            ++outcome.cleanedCount;
            addFreedBytes(outcome, item.size);
        } else {
            std::string text = item.name + " at " + item.path + " survived admin removal";
            outcome.messages.push_back(text);
            log("Admin pass survivor: " + text, LogLevel::error);
        }
    }
    log("Admin pass complete: " + std::to_string(outcome.cleanedCount) + " deleted, " +
            std::to_string(outcome.messages.size()) + " survived, " +
            std::to_string(outcome.protectedPaths.size()) + " protected",
        LogLevel::info);
    return outcome;
}

}  // namespace sorvane
