#include "tools/DuplicateFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <tuple>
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

// A candidate that was hashed and whose identity after hashing still equals the one the walk
// took (so the candidate's identity is the fresh one).
struct HashedCandidate {
    uint32_t candidate;  // index in the candidate list
    Sha256Digest digest;
};

// A file of a group, with its path's sort key.
struct HashedFile {
    DuplicateFile file;
    std::string sortKey;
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

    // The walk's working state: every regular file in the order met (hard links are told apart
    // after the walk), the skipped entries and the count.
    std::vector<Candidate> walkedFiles;
    std::vector<DuplicateSkippedFile> skipped;
    int64_t filesInspected = 0;

    WalkOptions options;
    options.followRootSymlink = false;
    options.stop = stop;
    options.onError = [&](std::string_view path, int error) {
        skipped.push_back(
            {std::string(path), DuplicateSkipReason::inaccessible, errnoDescription(error)});
    };
    Status walked = walkDirectory(files, root, options, [&](const WalkEntry& entry) {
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
        walkedFiles.push_back(Candidate{
            {std::move(url), {}}, fileIdentity(status), dateFromFileTime(status.modified)});
        if (filesInspected == 1 || filesInspected % kDiscoveryReportInterval == 0) {
            report(DuplicateScanProgress::Phase::discovering, filesInspected, 0, 0, 0,
                   walkedFiles.back().url.path);
        }
        return WalkAction::proceed;
    });
    if (walked.code() == StatusCode::cancelled) return DuplicateFinderCancelled{};
    if (!walked.ok()) return DuplicateFinderError::invalidFolder(root);
    if (stop.stop_requested()) return DuplicateFinderCancelled{};

    // Files sharing their storage: the name met first stays, the others are hard links of it.
    // Sorting by (device, inode, order met) finds them without a map entry per file.
    std::vector<size_t> order(walkedFiles.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto storageOf = [&](size_t i) {
        return std::tie(walkedFiles[i].identity.device, walkedFiles[i].identity.inode);
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tuple_cat(storageOf(a), std::tie(a)) <
               std::tuple_cat(storageOf(b), std::tie(b));
    });
    std::vector<bool> isLink(walkedFiles.size(), false);
    for (size_t k = 1; k < order.size(); ++k) {
        size_t first = order[k - 1];
        while (k < order.size() && storageOf(order[k]) == storageOf(first)) {
            const size_t link = order[k++];
            isLink[link] = true;
            skipped.push_back(
                {std::move(walkedFiles[link].url.path), DuplicateSkipReason::hardLink,
                 "Shares storage with " + lastPathComponent(walkedFiles[first].url.path)});
        }
    }

    // Only lengths shared by two or more files can hold duplicates; they are hashed in path
    // order, whatever their lengths. Keys are taken of the path below the root, which all
    // candidates share and which therefore cannot change their order.
    std::erase_if(order, [&](size_t i) { return isLink[i]; });
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return walkedFiles[a].identity.size < walkedFiles[b].identity.size;
    });
    std::vector<bool> isCandidate(walkedFiles.size(), false);
    for (size_t start = 0, end = 0; start < order.size(); start = end) {
        end = start + 1;
        const int64_t length = walkedFiles[order[start]].identity.size;
        while (end < order.size() && walkedFiles[order[end]].identity.size == length) ++end;
        for (size_t k = start; end - start >= 2 && k < end; ++k) isCandidate[order[k]] = true;
    }
    order = {};
    // The walk's list becomes the candidate list in place: memory is touched once.
    std::vector<Candidate> candidates = std::move(walkedFiles);
    size_t kept = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!isCandidate[i]) continue;
        Candidate& file = candidates[i];
        file.url.key = collator_->sortKey(std::string_view(file.url.path).substr(root.size()));
        file.url.key.shrink_to_fit();  // the key's working buffer is larger than the key
        if (kept != i) candidates[kept] = std::move(file);
        ++kept;
    }
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end());
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return pathSortsBefore(a.url, b.url); });
    const auto filesToHash = static_cast<int64_t>(candidates.size());
    report(DuplicateScanProgress::Phase::hashing, filesInspected, filesToHash, 0, 0,
           candidates.empty() ? std::nullopt : std::optional(candidates.front().url.path));

    Sha256FileHasher hasher(files);
    std::vector<HashedCandidate> hashed;
    hashed.reserve(candidates.size());
    int64_t bytesHashed = 0;
    int64_t filesHashed = 0;
    for (size_t index = 0; index < candidates.size(); ++index) {
        if (stop.stop_requested()) return DuplicateFinderCancelled{};
        const Candidate& candidate = candidates[index];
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
            hashed.push_back({static_cast<uint32_t>(index), digest.digest});
            bytesHashed += fresh->size;
        }
        ++filesHashed;
        report(DuplicateScanProgress::Phase::hashing, filesInspected, filesToHash, filesHashed,
               bytesHashed, url);
    }

    // Equal length and equal digest make a group; a key with one file leaves no trace.
    auto keyOrder = [&](const HashedCandidate& a, const HashedCandidate& b) {
        const int64_t lengthA = candidates[a.candidate].identity.size;
        const int64_t lengthB = candidates[b.candidate].identity.size;
        if (lengthA != lengthB) return lengthA < lengthB;
        return a.digest < b.digest;
    };
    std::sort(hashed.begin(), hashed.end(), keyOrder);
    std::vector<SortableGroup> groups;
    for (size_t start = 0, end = 0; start < hashed.size(); start = end) {
        end = start + 1;
        while (end < hashed.size() && !keyOrder(hashed[start], hashed[end])) ++end;
        if (end - start < 2) continue;
        const std::string digest = hexDigestString(hashed[start].digest);
        std::vector<HashedFile> list;
        for (size_t i = start; i < end; ++i) {
            Candidate& candidate = candidates[hashed[i].candidate];
            list.push_back({DuplicateFile{std::move(candidate.url.path), candidate.identity.size,
                                          candidate.modifiedAt, digest, candidate.identity},
                            std::move(candidate.url.key)});
        }
        std::sort(list.begin(), list.end(), fileSortsBefore);
        SortableGroup entry;
        entry.firstPath = {list.front().file.url, list.front().sortKey};
        entry.group.digest = digest;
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
        SortablePath path{entry.url,
                          collator_->sortKey(std::string_view(entry.url).substr(root.size()))};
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
