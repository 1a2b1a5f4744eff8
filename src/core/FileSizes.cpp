#include "core/FileSizes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <fcntl.h>

#include <limits>

#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

constexpr std::string_view kRootlessAttribute = "user.com.apple.rootless";

int64_t allocatedBytes(const struct stat& st) {
    int64_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(st.st_blocks), int64_t{512}, &bytes)) {
        return std::numeric_limits<int64_t>::max();
    }
    return bytes;
}

bool hasProtectionAttributes(const std::string& path) {
    struct statx stx {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, 0, &stx) !=
        0) {
        return false;
    }
    const uint64_t protective = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (stx.stx_attributes & stx.stx_attributes_mask & protective) != 0;
}

bool hasRootlessAttribute(const std::string& path) {
    ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
    if (size < 1) return false;
    std::string names(static_cast<size_t>(size), '\0');
    ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
    if (got < 1) return false;
    names.resize(static_cast<size_t>(got));
    size_t pos = 0;
    while (pos < names.size()) {
        size_t end = names.find('\0', pos);
        if (end == std::string::npos) end = names.size();
        if (std::string_view(names).substr(pos, end - pos) == kRootlessAttribute) return true;
        pos = end + 1;
    }
    return false;
}

bool matchesCloudRoots(const std::string& candidate, const std::vector<std::string>& roots) {
    if (candidate.find("com~apple~") != std::string::npos) return true;
    for (const std::string& root : roots) {
        if (isPathEqualOrBelow(candidate, root)) return true;
    }
    return false;
}

}  // namespace

bool isSystemProtectedPath(const std::string& path) {
    return hasProtectionAttributes(path) || hasRootlessAttribute(path);
}

std::optional<int64_t> allocatedSizeOfFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return allocatedBytes(st);
}

int64_t measureAllocatedBytes(const std::string& path, std::stop_token stop, bool followRootLink,
                              const std::function<void(std::string_view path)>& onVisit) {
    WalkOptions options;
    options.skipHidden = true;
    options.followRootSymlink = followRootLink;
    options.stop = std::move(stop);
    int64_t total = 0;
    // The result of the walk does not matter: an unreadable folder adds nothing, a cancelled one
    // keeps what was summed.
    (void)walkDirectory(path, options, [&](const WalkEntry& entry) {
        if (onVisit) onVisit(entry.path());
        if (entry.isRegularFile()) {
            if (const struct stat* st = entry.status()) {
                if (__builtin_add_overflow(total, allocatedBytes(*st), &total)) {
                    total = std::numeric_limits<int64_t>::max();
                }
            }
        }
        return WalkAction::proceed;
    });
    return total;
}

int64_t allocatedSizeOfDirectory(const std::string& path, std::stop_token stop) {
    return measureAllocatedBytes(path, std::move(stop), true, nullptr);
}

std::optional<int64_t> allocatedSize(const std::string& path, std::stop_token stop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return allocatedSizeOfDirectory(path, std::move(stop));
    }
    return allocatedSizeOfFile(path);
}

std::vector<std::string> cloudProviderStateRoots(std::string_view home) {
    static constexpr std::string_view kSuffixes[] = {
        "/Library/Mobile Documents",
        "/Library/CloudStorage",
        "/Library/Application Support/FileProvider",
        "/Library/Application Support/CloudDocs",
        "/Library/Daemon Containers",
        "/Library/Caches/CloudKit",
        "/Library/Caches/com.apple.bird",
        "/Library/Caches/com.apple.cloudkit",
        "/Library/Caches/com.apple.cloudd",
        "/Library/Caches/com.apple.FileProvider",
    };
    std::vector<std::string> roots;
    roots.reserve(std::size(kSuffixes));
    for (std::string_view suffix : kSuffixes) {
        std::string root(home);
        root += suffix;
        roots.push_back(std::move(root));
    }
    return roots;
}

std::vector<std::string> cloudProviderStateRoots() {
    return cloudProviderStateRoots(currentHomeDirectory());
}

bool isCloudProviderStatePath(const std::string& path, std::string_view home) {
    std::vector<std::string> roots = cloudProviderStateRoots(home);
    std::string resolvedHome = resolveSymlinks(home, home);
    if (resolvedHome != home) {
        std::vector<std::string> more = cloudProviderStateRoots(resolvedHome);
        roots.insert(roots.end(), more.begin(), more.end());
    }
    return matchesCloudRoots(standardize(path, home), roots) ||
           matchesCloudRoots(resolveSymlinks(path, home), roots);
}

bool isCloudProviderStatePath(const std::string& path) {
    return isCloudProviderStatePath(path, currentHomeDirectory());
}

}  // namespace sorvane
