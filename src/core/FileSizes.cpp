#include "core/FileSizes.h"

#include "platform/UniqueFd.h"

namespace sorvane {

std::optional<int64_t> allocatedSizeOfFile(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return status.allocatedBytes;
}

int64_t measureAllocatedBytes(const FileSystem& files, const std::string& path,
                              std::stop_token stop, bool followRootLink,
                              const std::function<void(const SizeWalkVisit& entry)>& onVisit) {
    UniqueFd folder;
    const Follow follow = followRootLink ? Follow::yes : Follow::no;
    if (files.openDirectory(AT_FDCWD, path.c_str(), follow, folder) != 0) return 0;
    SizeWalkOptions options;
    options.skipHidden = true;
    options.stop = std::move(stop);
    options.visit = onVisit;
    // Unreadable parts add nothing and a cancelled walk keeps what was summed; the folders' own
    // blocks are not part of the measure.
    return measureFolderContents(files, folder.get(), path, options).totals.fileBytes;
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

std::unordered_map<std::string, int64_t> allocatedSizes(const FileSystem& files,
                                                        const std::vector<std::string>& paths,
                                                        std::stop_token stop) {
    std::unordered_map<std::string, int64_t> sizes;
    for (const std::string& path : paths) {
        if (stop.stop_requested()) break;
        sizes[path] = allocatedSize(files, path, stop).value_or(0);
    }
    return sizes;
}

}  // namespace sorvane
