/*
 * Measures disk usage through the FileSystem abstraction. A single file is measured by the
 * allocated bytes in its status; a folder is opened as a directory descriptor and handed to the
 * parallel size walk. measureFolder and measureFolders share walkOptions and convert walk entries
 * into FolderMeasure values with measureOf. They fall back to unmeasured when a folder cannot be
 * opened or an entry is not a folder. allocatedSize chooses between the file and folder measures
 * by a status that does not follow links.
 */
#include "core/FileSizes.h"

#include "platform/UniqueFd.h"

namespace sorvane {

std::optional<int64_t> allocatedSizeOfFile(const FileSystem& files, const std::string& path) {
    FileStatus status;
    // With Follow::no, a link reports its own blocks, not those of its target.
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) != 0) return std::nullopt;
    return status.allocatedBytes;
}

namespace {

SizeWalkOptions walkOptions(const FolderMeasureOptions& options) {
    SizeWalkOptions walk;
    // Hidden entries are always skipped for the byte count, whatever the caller's options.
    walk.skipHidden = true;
    walk.stop = options.stop;
    walk.visit = options.onVisit;
    walk.pool = options.pool;
    walk.gatherActivity = options.gatherActivity;
    walk.marked = options.inUse;
    return walk;
}

// The figures of one measured entry of a walk.
FolderMeasure measureOf(const SizeWalkResult& walked, size_t entry,
                        const FolderMeasureOptions& options) {
    FolderMeasure measure;
    // The entry index matches the walk's children: 0 for the single folder of measureFolder, and i
    // for the i-th name of measureFolders.
    measure.allocatedBytes = walked.children[entry].tally.fileBytes;
    if (options.gatherActivity) {
        measure.activity = walked.activities.at(entry);
        // A stopped walk marks the activity incomplete, since the unvisited part may hold more
        // recent use or in-use entries.
        if (walked.cancelled) measure.activity.incomplete = true;
    }
    return measure;
}

// What is known of a folder that cannot be measured.
FolderMeasure unmeasured(const FolderMeasureOptions& options) {
    FolderMeasure measure;
    // The flag is set only when activity was requested; otherwise it stays false, and the bytes
    // are zero either way.
    measure.activity.incomplete = options.gatherActivity;
    return measure;
}

}  // namespace

// Unreadable parts add nothing and a stopped walk keeps what it summed; the folders' own blocks
// are not part of the measure.
FolderMeasure measureFolder(const FileSystem& files, const std::string& path,
                            const FolderMeasureOptions& options) {
    UniqueFd folder;
    const Follow follow = options.followRootLink ? Follow::yes : Follow::no;
    if (files.openDirectory(AT_FDCWD, path.c_str(), follow, folder) != 0) {
        return unmeasured(options);
    }
    const SizeWalkResult walked =
        measureFolderContents(files, folder.get(), path, walkOptions(options));
    return measureOf(walked, 0, options);
}

std::vector<FolderMeasure> measureFolders(const FileSystem& files, const std::string& parent,
                                          const std::vector<std::string>& names,
                                          const FolderMeasureOptions& options) {
    UniqueFd folder;
    // An empty name list returns an empty vector without opening the parent. A parent that cannot
    // be opened gives one unmeasured result per name. The parent itself is opened following links,
    // unlike the names below it.
    if (names.empty() || files.openDirectory(AT_FDCWD, parent.c_str(), Follow::yes, folder) != 0) {
        return std::vector<FolderMeasure>(names.size(), unmeasured(options));
    }
    const SizeWalkResult walked =
        measureChildren(files, folder.get(), parent, names, walkOptions(options));
    std::vector<FolderMeasure> measures;
    measures.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // A name that turns out to be a file, a link or missing gets zeros rather than its walk
        // tally.
        const bool isFolder = walked.children[i].kind == MeasuredKind::directory;
        measures.push_back(isFolder ? measureOf(walked, i, options) : unmeasured(options));
    }
    return measures;
}

int64_t allocatedSizeOfDirectory(const FileSystem& files, const std::string& path,
                                 std::stop_token stop) {
    FolderMeasureOptions options;
    options.stop = std::move(stop);
    // Following the root link lets a caller pass a link to a folder; nothing below it is followed.
    options.followRootLink = true;
    return measureFolder(files, path, options).allocatedBytes;
}

std::optional<int64_t> allocatedSize(const FileSystem& files, const std::string& path,
                                     std::stop_token stop) {
    FileStatus status;
    // A failed status falls through to allocatedSizeOfFile, which repeats it and returns none. A
    // link, even one to a folder, is measured as a file.
    if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isDirectory()) {
        return allocatedSizeOfDirectory(files, path, std::move(stop));
    }
    return allocatedSizeOfFile(files, path);
}

}  // namespace sorvane
