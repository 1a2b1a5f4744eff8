#include "core/FileSizes.h"

#include "platform/UniqueFd.h"

namespace sorvane {

std::optional<int64_t> allocatedSizeOfFile(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return status.allocatedBytes;
}

namespace {

// The folder measure with the caller's choice of extra gathering; none when the folder cannot be
// opened.
std::optional<SizeWalkResult> measureFolder(const FileSystem& files, const std::string& path,
                                            Follow follow, SizeWalkOptions options) {
    UniqueFd folder;
    if (files.openDirectory(AT_FDCWD, path.c_str(), follow, folder) != 0) return std::nullopt;
    options.skipHidden = true;
    return measureFolderContents(files, folder.get(), path, options);
}

}  // namespace

int64_t measureAllocatedBytes(const FileSystem& files, const std::string& path,
                              std::stop_token stop, bool followRootLink,
                              const std::function<void(const SizeWalkVisit& entry)>& onVisit) {
    SizeWalkOptions options;
    options.stop = std::move(stop);
    options.visit = onVisit;
    // Unreadable parts add nothing and a cancelled walk keeps what was summed; the folders' own
    // blocks are not part of the measure.
    const std::optional<SizeWalkResult> walk =
        measureFolder(files, path, followRootLink ? Follow::yes : Follow::no, std::move(options));
    return walk ? walk->totals.fileBytes : 0;
}

FolderUse measureFolderUse(const FileSystem& files, const std::string& path, std::stop_token stop,
                           const DeviceInodeSet* inUse,
                           const std::function<void(const SizeWalkVisit& entry)>& onVisit) {
    SizeWalkOptions options;
    options.stop = std::move(stop);
    options.visit = onVisit;
    options.gatherActivity = true;
    options.marked = inUse;
    const std::optional<SizeWalkResult> walk =
        measureFolder(files, path, Follow::no, std::move(options));
    FolderUse use;
    if (!walk) {
        use.activity.incomplete = true;
        return use;
    }
    use.allocatedBytes = walk->totals.fileBytes;
    use.activity = walk->activities.at(0);
    if (walk->cancelled) use.activity.incomplete = true;
    return use;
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
