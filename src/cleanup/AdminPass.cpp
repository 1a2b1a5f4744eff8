#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "cleanup/CleaningEngine.h"
#include "cleanup/ExclusionList.h"
#include "cleanup/PrivilegedRunner.h"
#include "core/Logger.h"
#include "platform/Paths.h"
#include "platform/Uuid.h"

namespace sorvane {
namespace {

constexpr std::string_view kSource = "cleanWithAdminPrivileges(items:)";

void log(const std::string& message, LogLevel level) {
    Logger::shared().log(message, level, kSource);
}

// Identity of a file. Linux hands out a freed inode number again at once, so a file deleted and
// recreated under the same path is told apart by its birth time as well, where the file system
// records one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<std::pair<int64_t, uint32_t>> birth;

    bool differsFrom(const FileIdentity& other) const {
        if (device != other.device || inode != other.inode) return true;
        return birth && other.birth && *birth != *other.birth;
    }
};

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct statx stx;
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &stx) != 0 ||
        !(stx.stx_mask & STATX_INO)) {
        return std::nullopt;
    }
    FileIdentity identity;
    identity.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    identity.inode = static_cast<ino_t>(stx.stx_ino);
    if (stx.stx_mask & STATX_BTIME) identity.birth = {stx.stx_btime.tv_sec, stx.stx_btime.tv_nsec};
    return identity;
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
        int fd = ::open(staging.path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0600);
        if (fd < 0) {
            error = statusFromErrno(errno, "Cannot create file", staging.path_).message();
            return staging.failed();
        }
        size_t written = 0;
        while (written < content.size()) {
            ssize_t n = ::write(fd, content.data() + written, content.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error =
                    statusFromErrno(n < 0 ? errno : EIO, "Cannot write", staging.path_).message();
                ::close(fd);
                return staging.failed();
            }
            written += static_cast<size_t>(n);
        }
        if (::close(fd) != 0) {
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

std::string defaultStagingParent() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

}  // namespace

std::optional<std::string> CleaningEngine::validateAdminItem(
    const CleanableItem& item, const ExclusionMatcher& exclusions) const {
    const std::string& path = item.path;
    if (exclusions.covers(path)) return std::nullopt;
    // Neither a relative path nor one cut short by a NUL byte names a file to delete.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    if (pathContainsSymlink(path)) {
        log("Refusing admin escalation for symlinked path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    const std::string home = homeFolder();
    std::string resolved = resolveSymlinks(path, home);
    bool allowed = item.category == CleaningCategory::largeFiles
                       ? sorvane::isSafeLargeFilePath(resolved, home)
                       : sorvane::isSafeToDelete(resolved, home, options_.roots) ||
                             sorvane::isAllowedAdminTarget(resolved, home, options_.roots);
    if (!allowed) {
        log("Refusing admin escalation for unsafe path: " + path, LogLevel::warning);
        return std::nullopt;
    }
    return resolved;
}

CleanupOutcome CleaningEngine::cleanWithAdminPrivileges(const std::vector<CleanableItem>& items) {
    std::unique_lock lock(mutex_);
    log("Admin pass starting with " + std::to_string(items.size()) + " item(s)", LogLevel::info);
    const ExclusionMatcher exclusions(readExcludedPaths(defaults()));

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
        if (auto identity = identityOf(entry.resolved)) identities[entry.resolved] = *identity;
    }

    std::string stagingError;
    std::optional<StagingFile> staging = StagingFile::create(
        options_.stagingParent.empty() ? defaultStagingParent() : options_.stagingParent, content,
        stagingError);
    if (!staging) {
        log("Couldn't stage admin path list: " + stagingError, LogLevel::error);
        return {};
    }

    std::shared_ptr<PrivilegedRunner> runner = options_.privilegedRunner;
    if (!runner) runner = std::make_shared<PkexecRunner>();
    // The engine keeps no state of its own, so other calls may be served while the user
    // authenticates; every accumulator of this pass lives in this call.
    lock.unlock();
    PrivilegedRunResult result = runner->run(staging->path());
    lock.lock();

    if (result.kind == PrivilegedRunResult::Kind::cancelled) return {};
    if (result.kind == PrivilegedRunResult::Kind::failed) {
        log("Admin clean incomplete: " + result.errorText, LogLevel::error);
    }

    CleanupOutcome outcome;
    for (const Entry& entry : entries) {
        const CleanableItem& item = *entry.item;
        bool gone = false;
        struct stat st;
        if (::lstat(entry.resolved.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
            gone = true;
        } else if (isProtected(entry.resolved)) {
            outcome.protectedPaths.insert(item.path);
            log("Admin pass skipped SIP-protected path: " + item.path, LogLevel::info);
            continue;
        } else {
            auto before = identities.find(entry.resolved);
            std::optional<FileIdentity> now = identityOf(entry.resolved);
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
