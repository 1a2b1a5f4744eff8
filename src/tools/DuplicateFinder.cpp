#include "tools/DuplicateFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Collation.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileNameRules.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "tools/FileChecks.h"
#include "tools/FileDigest.h"

namespace sorvane {
namespace {

// The walk reports its first regular file and then every 64th.
constexpr int64_t kDiscoveryReportInterval = 64;

// A path with its collation sort key, so that sorting compares bytes instead of converting the
// texts at every comparison.
struct SortablePath {
    std::string path;
    std::string key;
};

// The localized standard order of paths; equal keys (texts the collation cannot tell apart) fall
// back to the bytes, so the order is total and every run gives the same result.
bool pathSortsBefore(const SortablePath& a, const SortablePath& b) {
    if (int order = a.key.compare(b.key)) return order < 0;
    return a.path < b.path;
}

// A regular file waiting to be hashed.
struct Candidate {
    SortablePath url;
    DuplicateFileIdentity identity;
    std::optional<Date> modifiedAt;
};

// A hashed file that passed its identity check, with its path's sort key.
struct HashedFile {
    DuplicateFile file;
    std::string sortKey;
};

// The key under which hashed files are gathered: equal length and equal digest.
struct DigestKey {
    int64_t size = 0;
    std::string digest;
    friend bool operator==(const DigestKey&, const DigestKey&) = default;
};

struct DigestKeyHash {
    size_t operator()(const DigestKey& key) const noexcept {
        return std::hash<std::string>()(key.digest) ^ std::hash<int64_t>()(key.size);
    }
};

// The oldest first, an unknown date counting as the distant past; equal dates by path.
bool fileSortsBefore(const HashedFile& a, const HashedFile& b) {
    if (a.file.modifiedAt != b.file.modifiedAt) {
        if (!a.file.modifiedAt) return true;
        if (!b.file.modifiedAt) return false;
        return *a.file.modifiedAt < *b.file.modifiedAt;
    }
    return pathSortsBefore({a.file.url, a.sortKey}, {b.file.url, b.sortKey});
}

struct SortableGroup {
    DuplicateGroup group;
    int64_t saving = 0;  // (files - 1) x length of the first
    SortablePath firstPath;
};

// The larger saving first; equal savings by the path of the first file.
bool groupSortsBefore(const SortableGroup& a, const SortableGroup& b) {
    if (a.saving != b.saving) return a.saving > b.saving;
    return pathSortsBefore(a.firstPath, b.firstPath);
}

}  // namespace

DuplicateFinder::DuplicateFinder(const SystemContext& context)
    : DuplicateFinder(context, trashItemWithFileManager(context)) {}

DuplicateFinder::DuplicateFinder(const SystemContext& context, TrashHandler trashHandler,
                                 PreTrashHandler preTrashHandler)
    : context_(context),
      trashHandler_(std::move(trashHandler)),
      preTrashHandler_(std::move(preTrashHandler)),
      collator_(std::make_unique<LocalizedStandardCollator>()) {}

DuplicateFinder::~DuplicateFinder() = default;

DuplicateFinder::TrashHandler DuplicateFinder::trashItemWithFileManager(
    const SystemContext& context) {
    auto trash = std::make_shared<const Trash>(context);
    return [trash](const std::string& path) { return trash->moveToTrash(path); };
}

DuplicateFinderOutcome<DuplicateScanResult> DuplicateFinder::scan(const std::string& folder,
                                                                  const ProgressCallback& progress,
                                                                  std::stop_token stop) const {
    const FileSystem& files = context_.files();
    const std::string root = normalizeLexically(folder);
    if (root.empty() || root[0] != '/' || !readFileIdentity(files, root) ||
        !hasFileType(files, root, S_IFDIR) || hasFileType(files, root, S_IFLNK) ||
        isPackageURL(files, root) || isCloudPlaceholder(root)) {
        return DuplicateFinderError::invalidFolder(root);
    }

    auto report = [&](DuplicateScanProgress::Phase phase, int64_t inspected, int64_t toHash,
                      int64_t hashed, int64_t bytes, std::optional<std::string> current) {
        if (progress) progress({phase, inspected, toHash, hashed, bytes, std::move(current)});
    };

    // The walk's working state.
    std::unordered_map<int64_t, std::vector<Candidate>> buckets;
    std::unordered_map<DuplicatePhysicalFileID, std::string> storage;
    std::vector<DuplicateSkippedFile> skipped;
    int64_t filesInspected = 0;

    WalkOptions options;
    options.followRootSymlink = false;
    options.stop = stop;
    options.onError = [&](std::string_view path, int error) {
        skipped.push_back(
            {std::string(path), DuplicateSkipReason::inaccessible, errnoDescription(error)});
    };
    Status walked = walkDirectory(root, options, [&](const WalkEntry& entry) {
        std::string url(entry.path());
        // The name is NUL-terminated: it is the tail of the walk's path buffer.
        FileStatus status;
        const bool haveStatus =
            files.status(entry.parentDescriptor(), entry.name().data(), Follow::no, status) == 0;
        if (haveStatus && status.isSymlink()) {
            skipped.push_back({std::move(url), DuplicateSkipReason::symbolicLink, std::nullopt});
            return WalkAction::skipDescendants;
        }
        if (haveStatus && status.isDirectory() && isPackageName(entry.name())) {
            skipped.push_back({std::move(url), DuplicateSkipReason::package, std::nullopt});
            return WalkAction::skipDescendants;
        }
        if (isCloudPlaceholder(url)) {
            skipped.push_back(
                {std::move(url), DuplicateSkipReason::cloudPlaceholder, std::nullopt});
            return WalkAction::skipDescendants;
        }
        // Folders are entered; devices, sockets and pipes are passed over.
        if (!haveStatus || !status.isRegular()) return WalkAction::proceed;

        ++filesInspected;
        const DuplicateFileIdentity identity = fileIdentity(status);
        auto [first, isNew] = storage.try_emplace({identity.device, identity.inode}, url);
        if (!isNew) {
            skipped.push_back({url, DuplicateSkipReason::hardLink,
                               "Shares storage with " + lastPathComponent(first->second)});
        } else {
            buckets[identity.size].push_back(
                Candidate{{url, {}}, identity, dateFromFileTime(status.modified)});
        }
        if (filesInspected == 1 || filesInspected % kDiscoveryReportInterval == 0) {
            report(DuplicateScanProgress::Phase::discovering, filesInspected, 0, 0, 0,
                   std::move(url));
        }
        return WalkAction::proceed;
    });
    if (walked.code() == StatusCode::cancelled) return DuplicateFinderCancelled{};
    if (!walked.ok()) return DuplicateFinderError::invalidFolder(root);
    if (stop.stop_requested()) return DuplicateFinderCancelled{};

    // Only lengths shared by two or more files can hold duplicates; they are hashed in path
    // order, whatever their lengths.
    std::vector<Candidate> candidates;
    for (auto& [size, bucket] : buckets) {
        if (bucket.size() < 2) continue;
        for (Candidate& candidate : bucket) candidates.push_back(std::move(candidate));
    }
    buckets.clear();
    for (Candidate& candidate : candidates) {
        candidate.url.key = collator_->sortKey(candidate.url.path);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return pathSortsBefore(a.url, b.url); });
    const auto filesToHash = static_cast<int64_t>(candidates.size());
    report(DuplicateScanProgress::Phase::hashing, filesInspected, filesToHash, 0, 0,
           candidates.empty() ? std::nullopt : std::optional(candidates.front().url.path));

    Sha256FileHasher hasher(files);
    std::unordered_map<DigestKey, std::vector<HashedFile>, DigestKeyHash> hashed;
    int64_t bytesHashed = 0;
    int64_t filesHashed = 0;
    for (Candidate& candidate : candidates) {
        if (stop.stop_requested()) return DuplicateFinderCancelled{};
        const std::string& url = candidate.url.path;
        auto digest = hasher.sha256FileDigest(
            url, {candidate.identity.device, candidate.identity.inode}, stop);
        using Outcome = Sha256FileHasher::Result::Outcome;
        if (digest.outcome == Outcome::cancelled) return DuplicateFinderCancelled{};
        std::optional<DuplicateFileIdentity> fresh;
        if (digest.outcome == Outcome::digest) fresh = readFileIdentity(files, url);
        if (digest.outcome == Outcome::unreadable) {
            skipped.push_back(
                {url, DuplicateSkipReason::unreadable, errnoDescription(digest.error)});
        } else if (!fresh || *fresh != candidate.identity) {
            skipped.push_back({url, DuplicateSkipReason::changedDuringScan, std::nullopt});
        } else {
            DuplicateFile file{url, fresh->size, candidate.modifiedAt, std::move(digest.digest),
                               *fresh};
            DigestKey key{fresh->size, file.digest};
            hashed[std::move(key)].push_back({std::move(file), std::move(candidate.url.key)});
            bytesHashed += fresh->size;
        }
        ++filesHashed;
        report(DuplicateScanProgress::Phase::hashing, filesInspected, filesToHash, filesHashed,
               bytesHashed, url);
    }

    std::vector<SortableGroup> groups;
    for (auto& [key, list] : hashed) {
        if (list.size() < 2) continue;
        std::sort(list.begin(), list.end(), fileSortsBefore);
        SortableGroup entry;
        entry.firstPath = {list.front().file.url, list.front().sortKey};
        entry.group.digest = list.front().file.digest;
        entry.saving = static_cast<int64_t>(list.size() - 1) * list.front().file.size;
        for (HashedFile& file : list) entry.group.files.push_back(std::move(file.file));
        groups.push_back(std::move(entry));
    }
    std::sort(groups.begin(), groups.end(), groupSortsBefore);

    // One entry per reason and path, the first recorded, then in path order.
    std::unordered_set<std::string> seen;
    std::vector<std::pair<SortablePath, DuplicateSkippedFile>> unique;
    for (DuplicateSkippedFile& entry : skipped) {
        if (!seen.insert(entry.id()).second) continue;
        SortablePath path{entry.url, collator_->sortKey(entry.url)};
        unique.emplace_back(std::move(path), std::move(entry));
    }
    std::stable_sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) {
        return pathSortsBefore(a.first, b.first);
    });

    DuplicateScanResult result;
    result.folder = root;
    for (SortableGroup& entry : groups) result.groups.push_back(std::move(entry.group));
    for (auto& entry : unique) result.skippedFiles.push_back(std::move(entry.second));
    result.filesInspected = filesInspected;
    result.bytesHashed = bytesHashed;
    return result;
}

}  // namespace sorvane
