#include "tools/StorageExplorer.h"

#include <fcntl.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/FileNameRules.h"
#include "platform/ParallelSizeWalk.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

using ErrorKind = StorageExplorerError::Kind;

StorageScanProgress progressOf(const std::string& root, std::string current,
                               const SizeTally& totals) {
    return StorageScanProgress{root,
                               std::move(current),
                               totals.allocatedBytes(),
                               totals.countedItems(),
                               totals.inaccessible,
                               totals.skipped};
}

// The chosen folder itself: its link, package and placeholder tests in this order.
std::optional<StorageExplorerError> folderError(const FileSystem& files, const std::string& root) {
    FileStatus status;
    if (files.status(AT_FDCWD, root.c_str(), Follow::no, status) != 0) {
        return StorageExplorerError(ErrorKind::unavailable, root);
    }
    const std::string name = lastPathComponent(root);
    if (status.isSymlink()) return StorageExplorerError(ErrorKind::symbolicLink, root);
    if (status.isDirectory() && isPackageName(name)) {
        return StorageExplorerError(ErrorKind::package, root);
    }
    if (!status.isDirectory()) return StorageExplorerError(ErrorKind::notDirectory, root);
    if (isCloudPlaceholderName(name)) return StorageExplorerError(ErrorKind::cloudOnly, root);
    return std::nullopt;
}

// The names in the open folder, or the errno of a failed listing.
int listNames(const FileSystem& files, int folderFd, std::vector<std::string>& names) {
    DirectoryReader reader(files, folderFd);
    DirectoryReader::Entry entry;
    while (reader.next(entry)) names.emplace_back(entry.name);
    return reader.error();
}

// Children in name order; equal names under the collation keep their byte order.
void sortByName(std::vector<std::string>& names, const LocalizedStandardCollator& collator) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& n : names) keys.push_back(collator.sortKey(n));
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (keys[a] != keys[b]) return keys[a] < keys[b];
        return names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (size_t i : order) sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

// The result of a finished walk of the children `names` of `root`.
StorageScanResult resultOf(const std::string& root, const std::vector<std::string>& names,
                           const SizeWalkResult& walked) {
    StorageScanResult result;
    result.rootURL = root;
    for (size_t i = 0; i < names.size(); ++i) {
        const MeasuredChild& child = walked.children[i];
        // A child that is not itself counted, or that counted nothing (a further link to a file
        // counted under an earlier child), is left out; its skipped and unreadable items stay in
        // the totals.
        if (child.kind == MeasuredKind::none || child.tally.countedItems() == 0) continue;
        StorageEntry entry;
        entry.url = appendingPathComponent(root, names[i]);
        if (child.kind == MeasuredKind::regularFile) {
            entry.kind = StorageEntry::Kind::file;
        } else {
            entry.kind = isPackageName(names[i]) ? StorageEntry::Kind::package
                                                 : StorageEntry::Kind::directory;
        }
        entry.allocatedSize = child.tally.allocatedBytes();
        entry.fileCount = child.tally.files;
        entry.directoryCount = child.tally.directories;
        entry.inaccessibleCount = child.tally.inaccessible;
        entry.skippedCount = child.tally.skipped;
        result.entries.push_back(std::move(entry));
    }
    // Largest first; the stable sort keeps equal sizes in name order.
    std::stable_sort(result.entries.begin(), result.entries.end(),
                     [](const StorageEntry& a, const StorageEntry& b) {
                         return a.allocatedSize > b.allocatedSize;
                     });
    const SizeTally& totals = walked.totals;
    result.totalAllocatedSize = totals.allocatedBytes();
    result.fileCount = totals.files;
    result.directoryCount = totals.directories;
    result.inaccessibleCount = totals.inaccessible;
    result.skippedCount = totals.skipped;
    return result;
}

}  // namespace

StorageExplorer::StorageExplorer(const SystemContext& context, unsigned threads)
    : context_(context), threads_(threads) {}

StorageScanOutcome StorageExplorer::scan(const std::string& folder,
                                         const ProgressCallback& progress, std::stop_token stop) {
    std::lock_guard lock(scanning_);
    if (stop.stop_requested()) return StorageScanOutcome::cancelled();
    const FileSystem& files = context_.files();
    const std::string root = standardize(folder, context_.home());
    if (std::optional<StorageExplorerError> error = folderError(files, root)) return *error;

    // Never through a link: one that replaced the folder since it was looked at is unreadable.
    UniqueFd fd;
    std::vector<std::string> names;
    int err = files.openDirectory(AT_FDCWD, root.c_str(), Follow::no, fd);
    if (err == 0) err = listNames(files, fd.get(), names);
    if (err != 0) return StorageExplorerError(ErrorKind::unavailable, root);
    sortByName(names, collator_);

    SizeWalkOptions options;
    options.creditHardLinksOnce = true;
    options.skipCloudPlaceholders = true;
    options.maxThreads = threads_;
    options.stop = stop;
    if (progress) {
        options.progress = [&](const SizeWalkProgress& report) {
            progress(progressOf(root, report.path, report.totals));
        };
    }
    SizeWalkResult walked = measureChildren(files, fd.get(), root, names, options);
    if (walked.cancelled || stop.stop_requested()) return StorageScanOutcome::cancelled();
    StorageScanResult result = resultOf(root, names, walked);
    if (progress) progress(progressOf(root, root, walked.totals));
    return result;
}

}  // namespace sorvane
