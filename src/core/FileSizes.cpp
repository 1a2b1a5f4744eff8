#include "core/FileSizes.h"

#include <sys/stat.h>

#include <fcntl.h>

#include <limits>

#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

int64_t allocatedBytes(const struct stat& st) {
    int64_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(st.st_blocks), int64_t{512}, &bytes)) {
        return std::numeric_limits<int64_t>::max();
    }
    return bytes;
}

}  // namespace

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

}  // namespace sorvane
