#include "core/FileSizes.h"

#include "platform/DirectoryWalker.h"
#include "platform/Saturating.h"

namespace sorvane {

std::optional<int64_t> allocatedSizeOfFile(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return status.allocatedBytes;
}

int64_t measureAllocatedBytes(const FileSystem& files, const std::string& path,
                              std::stop_token stop, bool followRootLink,
                              const std::function<void(std::string_view path)>& onVisit) {
    WalkOptions options;
    options.skipHidden = true;
    options.followRootSymlink = followRootLink;
    options.stop = std::move(stop);
    int64_t total = 0;
    // The result of the walk does not matter: an unreadable folder adds nothing, a cancelled one
    // keeps what was summed.
    (void)walkDirectory(files, path, options, [&](const WalkEntry& entry) {
        if (onVisit) onVisit(entry.path());
        if (entry.isRegularFile()) {
            if (const FileStatus* status = entry.status()) {
                total = saturatingAdd(total, status->allocatedBytes);
            }
        }
        return WalkAction::proceed;
    });
    return total;
}

int64_t allocatedSizeOfDirectory(const FileSystem& files, const std::string& path,
                                 std::stop_token stop) {
    return measureAllocatedBytes(files, path, std::move(stop), true, nullptr);
}

std::optional<int64_t> allocatedSize(const FileSystem& files, const std::string& path,
                                     std::stop_token stop) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isDirectory()) {
        return allocatedSizeOfDirectory(files, path, std::move(stop));
    }
    return allocatedSizeOfFile(files, path);
}

}  // namespace sorvane
